#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/render/RenderFrame.h"
#include "engine/scene/Transform.h"
#include "engine/serialize/JsonFields.h"
#include "engine/time/Time.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(ParticleSystem)

void ParticleSystem::Fields(JsonFields& f) {
  f("duration", duration)("loop", loop)("playOnAwake", playOnAwake)("count", count)("radius", radius)("rise", rise)(
      "size", size)("colour", colour);
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

// Playing again restarts the burst, as a second spray of cocoa dust would.
void ParticleSystem::Play() {
  playing_ = true;
  elapsed_ = 0.0f;
  ++timesPlayed_;
}

void ParticleSystem::Stop() {
  playing_ = false;
  elapsed_ = 0.0f;
}

void ParticleSystem::Update() {
  if (!playing_) return;
  elapsed_ += Time::deltaTime();
  if (!loop && elapsed_ >= duration) Stop();
}

// Particles spread on a ring that widens and rises over the burst; the angles follow the
// golden angle so no random numbers are drawn per frame.
void ParticleSystem::Draw(RenderFrame& frame, const Camera&) {
  if (!playing_ || count <= 0) return;
  const float phase = duration > 0.0f ? std::fmod(elapsed_, duration) / duration : 0.0f;
  const glm::vec3 centre = transform().position();
  for (int i = 0; i < count; ++i) {
    const float angle = 2.39996323f * static_cast<float>(i);
    const float r = radius * (0.3f + 0.7f * phase) * (0.5f + 0.5f * static_cast<float>(i % 3) / 2.0f);
    const glm::vec3 at = centre + glm::vec3(std::cos(angle) * r, rise * phase * duration, std::sin(angle) * r);
    glm::vec4 c = colour;
    c.a *= 1.0f - phase;
    frame.AddParticle(at, size, c);
  }
}

}  // namespace cacao
