#pragma once
#include <string>

#include "game/services/VibrateType.h"

namespace cacao {

// The bridge to the operating system's native side. On a desktop there is no native
// application around the game: the command line stands in for it. The debug answer is the
// run's --debug flag (the settings page's debug section, the kit's debugger, the attribution
// sandbox); every other question gets the desktop's fixed answer: not a tablet, not in
// China, and the native calls do nothing.
class InternalSDK {
 public:
  // True only for a developer's run (--debug).
  static bool IsNativeDebug();
  // A desktop has no vibration motor the game could rely on: nothing happens.
  static void Vibrate(VibrateType type);
  static void VersionCheck();
  static bool IsPad();
  static bool IsInChina();
  static void NativeRateus();
  static void ShareToAll(const std::string& content, const std::string& url, const std::string& imgPath);
  static void RequetIDFA();
};

}  // namespace cacao
