#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace cacao {

// Finds sounds by resource path: "Audio/ui_open" is <asset root>/Audio/ui_open.wav. Loaded
// clips are kept, so every caller of one path shares one clip. A path that names no
// readable sound gives absent; the caller decides what to report.
class AudioClipLoader {
 public:
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
  // The folder resource paths start from; the build's assets folder until changed.
  static void SetAssetRoot(std::filesystem::path root);
  static const std::filesystem::path& AssetRoot();
  static void ClearCache();
};

}  // namespace cacao
