#pragma once

namespace cacao {

// Whether the pointer is over the interface, so that touches on pages and buttons neither
// pan the camera nor tap the world.
class InputUtil {
 public:
  static inline bool isOnUI = false;  // when true, the pointer counts as over the interface
  static bool CheckMouseOnUI();

 private:
  static bool IsPointerOverGameObject();
};

}  // namespace cacao
