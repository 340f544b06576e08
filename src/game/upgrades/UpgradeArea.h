#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace cacao {

// What each of the three areas ("Plantation", "Production", "Office") brings to its page:
// the analytics event of its upgrades, the burst its building plays when a level is bought
// or the stage goes up, and the point the camera looks at when the page opens.
class UpgradeArea {
 public:
  // "upgrade_tree", "upgrade_production", "upgrade_office"; empty for any other name.
  static std::string_view EventName(std::string_view area);
  // Reports `event` with the one field "level" (nothing for an empty event name).
  static void Report(const std::string& event, int level);
  // The area's upgrade burst: TreeParents.par, FactoryScript.updataPar, OfficeScript.par.
  static void PlayEffect(std::string_view area);
  // Where the camera centres on the area; false when its building is not in the scene.
  static bool FocusPoint(std::string_view area, glm::vec3& point);
};

}  // namespace cacao
