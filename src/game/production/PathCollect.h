#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// A path authored in the scene as a list of points, handed out in world coordinates and,
// when asked, smoothed into a dense centripetal Catmull-Rom curve. A standalone utility:
// the movers read their points from point objects directly.
class PathCollect : public Component {
  CACAO_COMPONENT(PathCollect)

 public:
  std::vector<glm::vec3> m_Path;
  bool isClosed = false;        // the smoothed path returns to its first point
  bool isLocalPosition = true;  // the points are in this object's local space
  bool isBesizer = false;       // smooth the path

  void Fields(JsonFields& f) override;

  // Computed anew on every read. Points not in local space come back as authored, never
  // smoothed. (A copy, never the authored list itself, so a caller cannot change it.)
  std::vector<glm::vec3> worldPath() const;

 private:
  static std::vector<glm::vec3> CalBesizer(const std::vector<glm::vec3>& path);
  static void CatmulRom(std::vector<glm::vec3>& output, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                        const glm::vec3& p3, float amountOfPoints);
  static float GetT(float t, const glm::vec3& p0, const glm::vec3& p1);
};

}  // namespace cacao
