#pragma once
#include <glm/vec4.hpp>

#include "engine/render/Drawable.h"
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// A particle burst at its object: Play starts it, it shows its particles for `duration`
// seconds of game time (or until Stop when it loops) and then reads as not playing.
// The particles are drawn around the object from the cosmetic random stream's seed, so
// they never touch the rules of the game.
class ParticleSystem : public Drawable {
  CACAO_COMPONENT(ParticleSystem)
 public:
  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  int count = 12;
  float radius = 0.6f;
  float rise = 1.5f;  // units per second the burst drifts up
  float size = 0.25f;
  glm::vec4 colour{1.0f, 0.9f, 0.5f, 1.0f};

  void Fields(JsonFields& f) override;
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return elapsed_; }
  int timesPlayed() const { return timesPlayed_; }

  void Draw(RenderFrame& frame, const Camera& camera) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool playing_ = false;
  float elapsed_ = 0.0f;
  int timesPlayed_ = 0;
};

}  // namespace cacao
