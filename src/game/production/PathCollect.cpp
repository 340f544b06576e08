#include "game/production/PathCollect.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/serialize/JsonFields.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(PathCollect)

namespace {
// The ghost points beside the two ends, so the end segments are built like the others.
const glm::vec3 kGhost(0.0001f, 0.0f, 0.0f);
constexpr float kPointsPerSegment = 10.0f;
}  // namespace

void PathCollect::Fields(JsonFields& f) {
  f("m_Path", m_Path)("isClosed", isClosed)("isLocalPosition", isLocalPosition)("isBesizer", isBesizer);
}

std::vector<glm::vec3> PathCollect::worldPath() const {
  if (!isLocalPosition || m_Path.empty()) return m_Path;
  std::vector<glm::vec3> world(m_Path.size());
  for (std::size_t i = 0; i < m_Path.size(); ++i) world[i] = transform().TransformPoint(m_Path[i]);
  if (!isBesizer) return world;
  // Repeating the first point adds the closing segment. isClosed therefore has no effect on a path
  // that is not smoothed.
  if (isClosed) world.push_back(world.front());
  return CalBesizer(world);
}

std::vector<glm::vec3> PathCollect::CalBesizer(const std::vector<glm::vec3>& path) {
  const std::size_t n = path.size();
  if (n <= 2) return path;
  std::vector<glm::vec3> output;
  output.reserve(static_cast<std::size_t>(kPointsPerSegment + 1.0f) * (n - 1));
  CatmulRom(output, path[0] - kGhost, path[0], path[1], path[2], kPointsPerSegment);
  for (std::size_t i = 0; i + 3 < n; ++i)
    CatmulRom(output, path[i], path[i + 1], path[i + 2], path[i + 3], kPointsPerSegment);
  CatmulRom(output, path[n - 3], path[n - 2], path[n - 1], path[n - 1] - kGhost, kPointsPerSegment);
  return output;
}

float PathCollect::GetT(float t, const glm::vec3& p0, const glm::vec3& p1) {
  // Centripetal knots: the square root of the distance between the points.
  const glm::vec3 d = p1 - p0;
  const float squared = glm::dot(d, d);
  // Two roots because the input is the squared distance: points 4 apart give 16, then 4, then 2,
  // so the knot moves on by 2.
  return t + std::sqrt(std::sqrt(std::fabs(squared)));
}

void PathCollect::CatmulRom(std::vector<glm::vec3>& output, const glm::vec3& p0, const glm::vec3& p1,
                            const glm::vec3& p2, const glm::vec3& p3, float amountOfPoints) {
  const float t0 = 0.0f;
  const float t1 = GetT(0.0f, p0, p1);
  const float t2 = GetT(t1, p1, p2);
  const float t3 = GetT(t2, p2, p3);
  // At most the span's points (and one for the last step's rounding): a span too short against
  // its knot adds a step that no longer moves `t`, and the walk would never end.
  const int most = static_cast<int>(std::ceil(amountOfPoints)) + 1;
  int points = 0;
  for (float t = t1; t < t2 && points < most; t += (t2 - t1) / amountOfPoints, ++points) {
    const glm::vec3 a1 = (t1 - t) / (t1 - t0) * p0 + (t - t0) / (t1 - t0) * p1;
    const glm::vec3 a2 = (t2 - t) / (t2 - t1) * p1 + (t - t1) / (t2 - t1) * p2;
    const glm::vec3 a3 = (t3 - t) / (t3 - t2) * p2 + (t - t2) / (t3 - t2) * p3;
    const glm::vec3 b1 = (t2 - t) / (t2 - t0) * a1 + (t - t0) / (t2 - t0) * a2;
    const glm::vec3 b2 = (t3 - t) / (t3 - t1) * a2 + (t - t1) / (t3 - t1) * a3;
    const glm::vec3 c = (t2 - t) / (t2 - t1) * b1 + (t - t1) / (t2 - t1) * b2;
    // Coinciding neighbours divide by zero: the segment then stands on its far point.
    const bool broken = std::isnan(c.x) || std::isnan(c.y) || std::isnan(c.z);
    output.push_back(broken ? p3 : c);
  }
}

}  // namespace cacao
