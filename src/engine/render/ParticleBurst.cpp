/*
 * Runs a particle effect on a fixed pool of slots. Update ages and moves the live particles, then
 * emits new ones while playing, and Draw turns the live slots into frame particles. `alive_` must
 * match the number of live slots, since both Update and Draw use it to skip work.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/GameObject.h"
#include "engine/serialize/JsonFields.h"
#include "engine/time/Time.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(ParticleBurst)

void ParticleBurst::Fields(JsonFields& f) {
  f("duration", duration)("loop", loop)("playOnAwake", playOnAwake)("rate", rate)("lifetime", lifetime);
  f("speed", speed)("size", size)("colour", colour)("maxParticles", maxParticles);
  f("gravity", gravity)("growth", growth);
}

void ParticleBurst::Awake() {
  particles_.assign(static_cast<std::size_t>(std::max(1, maxParticles)), Particle{});
  if (playOnAwake) Play();
}

void ParticleBurst::Play() {
  // Play can come before Awake has made the pool, so it makes one itself when there is none.
  if (particles_.empty()) particles_.assign(static_cast<std::size_t>(std::max(1, maxParticles)), Particle{});
  playing_ = true;
  elapsed_ = 0.0f;
}

void ParticleBurst::Stop() { playing_ = false; }

void ParticleBurst::Emit() {
  for (Particle& p : particles_) {
    if (p.alive) continue;
    RandomStream& random = Random::Cosmetic();
    // The start place is copied once, so particles already in the air do not follow a moving
    // object.
    p.position = transform().position();
    p.velocity =
        glm::vec3(random.Range(-speed, speed), random.Range(0.5f * speed, 1.5f * speed), random.Range(-speed, speed));
    p.age = 0.0f;
    p.alive = true;
    ++alive_;
    return;
  }
  // Every slot is in the air: this one is skipped rather than growing the pool.
}

void ParticleBurst::Update() {
  const float dt = Time::deltaTime();
  // Only as far as the last live particle: a burst at rest, most of the game, walks nothing.
  int left = alive_;
  // `left` is a separate count because `alive_` drops inside the loop as particles expire.
  for (auto it = particles_.begin(); left > 0 && it != particles_.end(); ++it) {
    Particle& p = *it;
    if (!p.alive) continue;
    --left;
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    if (p.age >= lifetime) {
      p.alive = false;
      --alive_;
    }
  }
  if (!playing_) return;
  elapsed_ += dt;
  emitDebt_ += rate * dt;
  // The fraction carries over between frames: at rate 30 and a step of 0.05 the debt is 1.5, so
  // one particle leaves and 0.5 waits. A full pool still pays off its debt, so skipped particles
  // are not made up later.
  while (emitDebt_ >= 1.0f) {
    Emit();
    emitDebt_ -= 1.0f;
  }
  if (!loop && elapsed_ >= duration) playing_ = false;
}

void ParticleBurst::Draw(RenderFrame& frame, const Camera& camera) {
  if (alive_ == 0 || !(camera.cullingMask & (1u << gameObject().layer()))) return;
  for (const Particle& p : particles_) {
    if (!p.alive) continue;
    // The floor on `lifetime` keeps a zero from dividing.
    const float life = std::clamp(p.age / std::max(lifetime, 1e-3f), 0.0f, 1.0f);
    glm::vec4 c = colour;
    c.a *= 1.0f - life;
    // With `growth` 2, a particle halfway through its life is drawn at 1.5 times `size`.
    frame.AddParticle(p.position, size * (1.0f + (growth - 1.0f) * life), c);
  }
}

}  // namespace cacao
