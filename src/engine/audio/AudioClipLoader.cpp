/*
 * Turns a resource path into a shared clip: the path is checked, mapped to a .wav file and looked
 * up in a process-wide cache, and read from disk on a miss. Failed loads are not cached, so a
 * missing or unreadable sound is tried again on the next call. Nothing here locks the cache, so
 * loads and clears must not overlap across threads.
 */
#include "engine/audio/AudioClipLoader.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace cacao {

namespace {

// By file rather than resource path, so a changed resources folder never serves old clips.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  return cache;
}

// Resource paths stay inside the resources folder: no absolute paths, no climbing out.
bool IsSafe(std::string_view resourcePath) {
  if (resourcePath.empty() || resourcePath.front() == '/' || resourcePath.front() == '\\') return false;
  std::filesystem::path path{std::string(resourcePath)};
  // Compares whole path parts, so "a..b" passes while "Audio/../x" is refused.
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return !path.has_root_name();
}

std::shared_ptr<AudioClip> ReadClip(const std::filesystem::path& file, std::string_view resourcePath) {
  std::error_code ec;
  if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
    Log::Warning("Unreadable sound ", file.string(), ": it is not a file");
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the name;
  // "Audio/ui_open" gives "ui_open".
  auto result = WavReader::Read(bytes, std::string(resourcePath.substr(resourcePath.rfind('/') + 1)));
  if (!result.clip) {
    Log::Warning("Unreadable sound ", file.string(), ": ", result.error);
    return nullptr;
  }
  result.clip->SetResourcePath(std::string(resourcePath));
  return result.clip;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClipLoader::Load(std::string_view resourcePath) {
  if (!IsSafe(resourcePath)) return nullptr;
  std::string file = Resources::FileOf(resourcePath, ".wav").string();
  auto& cache = Cache();
  if (auto hit = cache.find(file); hit != cache.end()) return hit->second;
  auto clip = ReadClip(file, resourcePath);
  if (clip) cache.emplace(std::move(file), clip);
  return clip;
}

// Clips still held elsewhere live on, and a later Load of the same path makes a second clip with
// its own id.
void AudioClipLoader::ClearCache() { Cache().clear(); }

}  // namespace cacao
