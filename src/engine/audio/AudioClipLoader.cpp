#include "engine/audio/AudioClipLoader.h"

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"

namespace cacao {

namespace {

struct LoaderState {
  std::filesystem::path root = CACAO_ASSET_DIR;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
};

LoaderState& State() {
  static LoaderState state;
  return state;
}

// Resource paths stay inside the asset folder: no absolute paths, no climbing out.
bool IsSafe(std::string_view resourcePath) {
  if (resourcePath.empty() || resourcePath.front() == '/' || resourcePath.front() == '\\') return false;
  std::filesystem::path path{std::string(resourcePath)};
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return !path.has_root_name();
}

std::shared_ptr<AudioClip> ReadFile(const std::filesystem::path& file, std::string_view resourcePath) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto result = WavReader::Read(bytes, std::string(resourcePath.substr(resourcePath.rfind('/') + 1)));
  if (!result.clip) Log::Warning("Unreadable sound ", file.string(), ": ", result.error);
  return result.clip;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClipLoader::Load(std::string_view resourcePath) {
  auto& state = State();
  if (auto hit = state.cache.find(resourcePath); hit != state.cache.end()) return hit->second;
  if (!IsSafe(resourcePath)) return nullptr;
  auto file = state.root / (std::string(resourcePath) + ".wav");
  auto clip = ReadFile(file, resourcePath);
  if (clip) state.cache.emplace(std::string(resourcePath), clip);
  return clip;
}

void AudioClipLoader::SetAssetRoot(std::filesystem::path root) {
  State().root = std::move(root);
  ClearCache();
}

const std::filesystem::path& AudioClipLoader::AssetRoot() { return State().root; }

void AudioClipLoader::ClearCache() { State().cache.clear(); }

}  // namespace cacao
