#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace cacao {

void TweenPath::Clear() {
  hint_ = 0;
  points_.clear();
  coefficients_.clear();
  table_.clear();
  speeds_.clear();
}

void TweenPath::Reserve(int points, int samplesPerSegment) {
  const int segments = std::max(points - 1, 0);
  const std::size_t samples = static_cast<std::size_t>(segments * std::max(samplesPerSegment, 1) + 1);
  points_.reserve(static_cast<std::size_t>(points));
  coefficients_.reserve(static_cast<std::size_t>(segments));
  table_.reserve(samples);
  speeds_.reserve(samples);
}

glm::vec3 TweenPath::Control(int index) const {
  const int last = segments();
  if (index < 0) return points_[0] * 2.0f - points_[1];
  if (index > last) return points_[static_cast<std::size_t>(last)] * 2.0f - points_[static_cast<std::size_t>(last - 1)];
  return points_[static_cast<std::size_t>(index)];
}

void TweenPath::BuildCoefficients() {
  coefficients_.clear();
  for (int i = 0; i < segments(); ++i) {
    const glm::vec3 p1 = points_[static_cast<std::size_t>(i)];
    const glm::vec3 p2 = points_[static_cast<std::size_t>(i + 1)];
    if (type_ == PathType::Linear) {
      coefficients_.push_back({p1, p2 - p1, glm::vec3(0.0f), glm::vec3(0.0f)});
      continue;
    }
    // Uniform Catmull-Rom through p1 and p2, with mirrored ghosts beyond the ends.
    const glm::vec3 p0 = Control(i - 1);
    const glm::vec3 p3 = Control(i + 2);
    coefficients_.push_back({p1, 0.5f * (p2 - p0), 0.5f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3),
                             0.5f * (3.0f * p1 - p0 - 3.0f * p2 + p3)});
  }
}

float TweenPath::SpanLength(const Cubic& c, float t0, float t1) {
  // Three-point Gauss-Legendre: exact on the straight parts, far below a frame's step on
  // the bends, where a chord would cut the corner.
  constexpr float kNode = 0.7745966692f;
  const float mid = 0.5f * (t0 + t1);
  const float half = 0.5f * (t1 - t0);
  const float sum = (5.0f / 9.0f) * glm::length(c.Derivative(mid - half * kNode)) +
                    (8.0f / 9.0f) * glm::length(c.Derivative(mid)) +
                    (5.0f / 9.0f) * glm::length(c.Derivative(mid + half * kNode));
  return half * sum;
}

void TweenPath::Build(PathType type, int resolution) {
  type_ = type;
  samplesPerSegment_ = type == PathType::Linear ? 1 : std::max(1, resolution);
  table_.clear();
  speeds_.clear();
  hint_ = 0;
  if (points_.empty()) {
    coefficients_.clear();
    return;
  }
  BuildCoefficients();
  const float step = 1.0f / static_cast<float>(samplesPerSegment_);
  float total = 0.0f;
  table_.push_back(0.0f);
  speeds_.push_back(coefficients_.empty() ? 0.0f : glm::length(coefficients_[0].Derivative(0.0f)));
  for (const Cubic& c : coefficients_) {
    for (int k = 1; k <= samplesPerSegment_; ++k) {
      const float t = static_cast<float>(k) * step;
      total += type_ == PathType::Linear ? glm::length(c.b) : SpanLength(c, t - step, t);
      table_.push_back(total);
      speeds_.push_back(glm::length(c.Derivative(t)));
    }
  }
}

float TweenPath::WaypointDistance(int index) const {
  if (table_.empty()) return 0.0f;
  const int sample = std::clamp(index, 0, segments()) * samplesPerSegment_;
  return table_[static_cast<std::size_t>(sample)];
}

float TweenPath::ParameterAt(float distance, int* segment) const {
  // The last sample at or before `distance`, then within its span by length.
  // A mover asks a little further along each frame: start from the sample found last time
  // and step on, which lands where a search of the whole table would.
  std::size_t k = hint_;
  const std::size_t lastSample = table_.size() - 1;
  if (k <= lastSample && table_[k] <= distance) {
    while (k < lastSample && table_[k + 1] <= distance) ++k;
  } else {
    const auto above = std::upper_bound(table_.begin(), table_.end(), distance);
    k = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, above - table_.begin()) - 1);
  }
  hint_ = k;
  if (k >= lastSample) {
    *segment = segments() - 1;
    return 1.0f;
  }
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
  const int spp = samplesPerSegment_;
  *segment = static_cast<int>(k) / spp;
  return (static_cast<float>(static_cast<int>(k) % spp) + f) / static_cast<float>(spp);
}

glm::vec3 TweenPath::PointAmong(float distance, const std::vector<glm::vec3>& places) const {
  if (places.empty()) return glm::vec3(0.0f);
  if (coefficients_.empty()) return places.front();
  int i = 0;
  const float t = ParameterAt(std::clamp(distance, 0.0f, length()), &i);
  const glm::vec3& from = places[static_cast<std::size_t>(i)];
  const glm::vec3& to = places[static_cast<std::size_t>(i + 1)];
  return t >= 1.0f ? to : from + (to - from) * t;
}

glm::vec3 TweenPath::PointAt(float distance, glm::vec3* direction) const {
  if (direction) *direction = glm::vec3(0.0f);
  if (points_.empty()) return glm::vec3(0.0f);
  if (coefficients_.empty()) return points_.front();
  int i = 0;
  const float t = ParameterAt(std::clamp(distance, 0.0f, length()), &i);
  const Cubic& c = coefficients_[static_cast<std::size_t>(i)];
  // The spline passes every waypoint exactly.
  const glm::vec3 p = t >= 1.0f ? points_[static_cast<std::size_t>(i + 1)] : c.Position(t);
  if (direction) {
    glm::vec3 dir = c.Derivative(t);
    if (glm::dot(dir, dir) < 1e-12f) {
      // A stop in the spline (two equal waypoints): look toward the next sample instead.
      dir = c.Position(std::min(1.0f, t + 1.0f / static_cast<float>(samplesPerSegment_))) - p;
    }
    if (glm::dot(dir, dir) >= 1e-12f) *direction = glm::normalize(dir);
  }
  return p;
}

}  // namespace cacao
