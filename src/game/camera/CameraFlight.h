#pragma once
#include <functional>

#include <glm/vec3.hpp>

namespace cacao {

// One ease-out-cubic move of a value over game time: the camera's flights (rig position
// and view size). Kept behind this small type so the flights can move onto the shared
// tween layer without touching the controller's rules.
class CameraFlight {
 public:
  void Start(glm::vec3 from, glm::vec3 to, float seconds, std::function<void()> onComplete = {});
  // Advances by `deltaSeconds`; returns the value now. Runs the completion once at the end.
  glm::vec3 Step(float deltaSeconds);
  bool running() const { return running_; }
  void Kill() { running_ = false; }

  static float EaseOutCubic(float t);

 private:
  glm::vec3 from_{0.0f}, to_{0.0f};
  float seconds_ = 0.0f, elapsed_ = 0.0f;
  bool running_ = false;
  std::function<void()> onComplete_;
};

}  // namespace cacao
