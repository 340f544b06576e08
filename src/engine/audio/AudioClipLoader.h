#pragma once
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace cacao {

// Finds sounds by resource path: "Audio/ui_open" is Audio/ui_open.wav under the resources
// folder. Loaded clips are kept, so every caller of one path shares one clip. A path that
// names no readable sound gives absent; the caller decides what to report.
class AudioClipLoader {
 public:
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
  static void ClearCache();
};

}  // namespace cacao
