#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// A particle effect: while playing it emits `rate` particles a second for `duration`
// seconds (for ever when `loop`), each flying out at up to `speed` units a second, rising,
// pulled down by `gravity` (a negative pull lifts, as smoke), growing to `growth` times its
// size and fading over `lifetime`. Particles are cosmetic: they draw on the cosmetic random
// stream and never touch the simulation. Storage is made once; playing allocates nothing.
class ParticleBurst : public Drawable {
  CACAO_COMPONENT(ParticleBurst)

 public:
  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  float rate = 30.0f;
  float lifetime = 0.8f;
  float speed = 2.0f;
  float size = 0.35f;
  float gravity = 4.0f;
  float growth = 1.0f;
  glm::vec4 colour{1.0f, 0.85f, 0.3f, 1.0f};
  int maxParticles = 64;

  void Fields(JsonFields& f) override;
  void Play();
  void Stop();  // no new particles; those in the air finish
  bool isPlaying() const { return playing_ || alive_ > 0; }
  bool isEmitting() const { return playing_; }
  void Draw(RenderFrame& frame, const Camera& camera) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    bool alive;
  };
  void Emit();

  std::vector<Particle> particles_;
  int alive_ = 0;
  bool playing_ = false;
  float elapsed_ = 0.0f;
  float emitDebt_ = 0.0f;
};

}  // namespace cacao
