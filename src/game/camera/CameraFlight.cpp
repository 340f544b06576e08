/*
 * Eases a vector from one point to another: Start stores the endpoints and completion, and each
 * Step adds elapsed time and returns the eased position.
 */
#include "game/camera/CameraFlight.h"

#include <algorithm>

namespace cacao {

float CameraFlight::EaseOutCubic(float t) {
  const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
  return 1.0f - u * u * u;
}

void CameraFlight::Start(glm::vec3 from, glm::vec3 to, float seconds, std::function<void()> onComplete) {
  from_ = from;
  to_ = to;
  seconds_ = std::max(0.0f, seconds);
  elapsed_ = 0.0f;
  running_ = true;
  onComplete_ = std::move(onComplete);
}

glm::vec3 CameraFlight::Step(float deltaSeconds) {
  if (!running_) return to_;
  elapsed_ += std::max(0.0f, deltaSeconds);
  const float t = seconds_ <= 0.0f ? 1.0f : std::min(1.0f, elapsed_ / seconds_);
  const glm::vec3 value = from_ + (to_ - from_) * EaseOutCubic(t);
  if (t >= 1.0f) {
    running_ = false;
    // running_ is already false and value already computed, so the completion can call Start for a
    // new flight.
    if (auto done = std::move(onComplete_)) done();
  }
  return value;
}

}  // namespace cacao
