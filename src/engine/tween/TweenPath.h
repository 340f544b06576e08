#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace cacao {

enum class PathType { Linear, CatmullRom };

// The curve a path tween travels: straight segments or a Catmull-Rom spline through every
// waypoint, measured by arc length so that a mover can be placed by distance travelled
// (constant speed) and can tell when it passes each waypoint. Its arrays are reused from
// one path to the next, so a warm pool builds paths without allocating.
class TweenPath {
 public:
  // Waypoints are set through points(), then Build measures them. `resolution` is the
  // number of length samples per Catmull-Rom segment (at least 1; straight paths need one).
  std::vector<glm::vec3>& points() { return points_; }
  const std::vector<glm::vec3>& points() const { return points_; }
  void Build(PathType type, int resolution);
  void Clear();
  // Room for paths up to `points` waypoints at `samplesPerSegment`, so that a pooled
  // tween's first longer path does not grow its arrays in a warm game.
  void Reserve(int points, int samplesPerSegment);

  float length() const { return table_.empty() ? 0.0f : table_.back(); }
  int waypointCount() const { return static_cast<int>(points_.size()); }
  // Distance along the path from its start to waypoint `index`.
  float WaypointDistance(int index) const;
  // The point `distance` along the path (clamped to the path), and the direction of travel
  // there (zero where the path has no direction).
  glm::vec3 PointAt(float distance, glm::vec3* direction = nullptr) const;
  // A straight path's point `distance` along it, placed among `places`: its waypoints as seen
  // from another space (as many as the path has).
  glm::vec3 PointAmong(float distance, const std::vector<glm::vec3>& places) const;

 private:
  // One segment as a cubic in its own parameter t in [0, 1].
  struct Cubic {
    glm::vec3 a, b, c, d;
    glm::vec3 Position(float t) const { return a + (b + (c + d * t) * t) * t; }
    glm::vec3 Derivative(float t) const { return b + (2.0f * c + 3.0f * d * t) * t; }
  };
  static float SpanLength(const Cubic& c, float t0, float t1);
  void BuildCoefficients();
  glm::vec3 Control(int index) const;  // waypoints plus a mirrored ghost before and after
  int segments() const { return static_cast<int>(points_.size()) - 1; }
  // The segment and its parameter at `distance`.
  float ParameterAt(float distance, int* segment) const;

  std::vector<glm::vec3> points_;
  std::vector<Cubic> coefficients_;
  std::vector<float> table_;   // arc length at each sample, samplesPerSegment_ per segment
  std::vector<float> speeds_;  // |dC/dt| at each sample: how length grows with the parameter
  PathType type_ = PathType::Linear;
  int samplesPerSegment_ = 1;
  mutable std::size_t hint_ = 0;  // the sample the last look-up ended on
};

}  // namespace cacao
