#pragma once
#include <functional>
#include <glm/glm.hpp>

namespace cacao {

class RectTransform;

// Where the upgrade rows and pages step the tutorial on: "highlight this button next"
// (GuideClick) and "show the current step" (ShowGuide). The guide controller installs
// itself here when it starts and clears itself when it goes; while none is installed there
// is no tutorial on screen, and the rows' and pages' tutorial hooks leave the step alone.
class GuideHook {
 public:
  struct Guide {
    std::function<void(RectTransform& ui, glm::vec3 offset)> guideClick;
    std::function<void()> showGuide;
    // Takes the tutorial's interface layer out of the scene (a tutorial that is over).
    std::function<void()> clearGuide;
  };

  static void Set(Guide guide);
  static void Clear();
  // True while a guide controller is installed.
  static bool Present();
  static void GuideClick(RectTransform& ui, glm::vec3 offset);
  static void ShowGuide();
  static void ClearGuide();
};

}  // namespace cacao
