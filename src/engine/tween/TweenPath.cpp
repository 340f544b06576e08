#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace cacao {

void TweenPath::Clear() {
  points_.clear();
  table_.clear();
  speeds_.clear();
}

void TweenPath::Reserve(int points, int samplesPerSegment) {
  const std::size_t samples = static_cast<std::size_t>(std::max(points - 1, 0) * std::max(samplesPerSegment, 1) + 1);
  points_.reserve(static_cast<std::size_t>(points));
  table_.reserve(samples);
  speeds_.reserve(samples);
}

float TweenPath::SpanLength(float u0, float u1) const {
  // Three-point Gauss-Legendre: exact for the straight parts, far below a frame's step on
  // the bends, where a chord would cut the corner.
  constexpr float kNode = 0.7745966692f;
  const float mid = 0.5f * (u0 + u1);
  const float half = 0.5f * (u1 - u0);
  const float sum = (5.0f / 9.0f) * glm::length(Derivative(mid - half * kNode)) +
                    (8.0f / 9.0f) * glm::length(Derivative(mid)) +
                    (5.0f / 9.0f) * glm::length(Derivative(mid + half * kNode));
  return half * sum;
}

void TweenPath::Build(PathType type, int resolution) {
  type_ = type;
  samplesPerSegment_ = type == PathType::Linear ? 1 : std::max(1, resolution);
  table_.clear();
  speeds_.clear();
  if (points_.empty()) return;
  const int samples = segments() * samplesPerSegment_;
  const float step = 1.0f / static_cast<float>(samplesPerSegment_);
  float total = 0.0f;
  table_.push_back(0.0f);
  speeds_.push_back(glm::length(Derivative(0.0f)));
  for (int k = 1; k <= samples; ++k) {
    const float u = static_cast<float>(k) * step;
    total += type_ == PathType::Linear ? glm::length(Evaluate(u) - Evaluate(u - step)) : SpanLength(u - step, u);
    table_.push_back(total);
    speeds_.push_back(glm::length(Derivative(std::min(u, static_cast<float>(segments()) - 1e-6f))));
  }
}

float TweenPath::WaypointDistance(int index) const {
  if (table_.empty()) return 0.0f;
  const int sample = std::clamp(index, 0, segments()) * samplesPerSegment_;
  return table_[static_cast<std::size_t>(sample)];
}

glm::vec3 TweenPath::Control(int index) const {
  const int last = segments();
  if (index < 0) return points_[0] * 2.0f - points_[1];
  if (index > last) return points_[static_cast<std::size_t>(last)] * 2.0f - points_[static_cast<std::size_t>(last - 1)];
  return points_[static_cast<std::size_t>(index)];
}

glm::vec3 TweenPath::Evaluate(float u) const {
  const int last = segments();
  if (last <= 0) return points_.empty() ? glm::vec3(0.0f) : points_.front();
  const int i = std::clamp(static_cast<int>(std::floor(u)), 0, last - 1);
  const float t = std::clamp(u - static_cast<float>(i), 0.0f, 1.0f);
  const glm::vec3 p1 = points_[static_cast<std::size_t>(i)];
  const glm::vec3 p2 = points_[static_cast<std::size_t>(i + 1)];
  if (type_ == PathType::Linear) return p1 * (1.0f - t) + p2 * t;
  if (t >= 1.0f) return p2;  // the spline passes every waypoint exactly
  const glm::vec3 p0 = Control(i - 1);
  const glm::vec3 p3 = Control(i + 2);
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

glm::vec3 TweenPath::Derivative(float u) const {
  const int last = segments();
  if (last <= 0) return glm::vec3(0.0f);
  const int i = std::clamp(static_cast<int>(std::floor(u)), 0, last - 1);
  const float t = std::clamp(u - static_cast<float>(i), 0.0f, 1.0f);
  const glm::vec3 p1 = points_[static_cast<std::size_t>(i)];
  const glm::vec3 p2 = points_[static_cast<std::size_t>(i + 1)];
  if (type_ == PathType::Linear) return p2 - p1;
  const glm::vec3 p0 = Control(i - 1);
  const glm::vec3 p3 = Control(i + 2);
  return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                 3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
}

float TweenPath::ParameterAt(float distance) const {
  // The last sample at or before `distance`, then linear in length within its span.
  const auto above = std::upper_bound(table_.begin(), table_.end(), distance);
  const std::size_t k = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, above - table_.begin()) - 1);
  if (k + 1 >= table_.size()) return static_cast<float>(segments());
  const float span = table_[k + 1] - table_[k];
  const float x = span > 0.0f ? (distance - table_[k]) / span : 0.0f;
  float f = x;
  if (type_ == PathType::CatmullRom) {
    // Within a sample the parameter does not grow evenly with length: follow it with a
    // cubic whose slopes are the inverse of the curve's speed at both ends (kept at most 3,
    // so it never turns back where the curve pauses).
    const float du = 1.0f / static_cast<float>(samplesPerSegment_);
    auto slope = [&](float speed) { return speed > 1e-6f ? std::min(3.0f, span / (du * speed)) : 3.0f; };
    const float m0 = slope(speeds_[k]);
    const float m1 = slope(speeds_[k + 1]);
    const float x2 = x * x;
    const float x3 = x2 * x;
    f = (-2.0f * x3 + 3.0f * x2) + m0 * (x3 - 2.0f * x2 + x) + m1 * (x3 - x2);
  }
  return (static_cast<float>(k) + f) / static_cast<float>(samplesPerSegment_);
}

glm::vec3 TweenPath::PointAt(float distance, glm::vec3* direction) const {
  if (points_.empty()) {
    if (direction) *direction = glm::vec3(0.0f);
    return glm::vec3(0.0f);
  }
  const float d = std::clamp(distance, 0.0f, length());
  const float u = ParameterAt(d);
  if (direction) {
    glm::vec3 dir = Derivative(u);
    if (glm::dot(dir, dir) < 1e-12f) {
      // A stop in the spline (two equal waypoints): look toward the next sample instead.
      const float step = 1.0f / static_cast<float>(samplesPerSegment_);
      dir = Evaluate(std::min(u + step, static_cast<float>(segments()))) - Evaluate(u);
    }
    *direction = glm::dot(dir, dir) < 1e-12f ? glm::vec3(0.0f) : glm::normalize(dir);
  }
  return Evaluate(u);
}

}  // namespace cacao
