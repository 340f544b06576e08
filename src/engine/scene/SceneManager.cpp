/*
 * Loads scenes by their place in a list of paths read once at construction. LoadScene only notes
 * an index; ProcessPendingLoad later passes it to LoadSceneNow, which reads and parses the
 * description, clears the world, has SceneBuilder fill it and then tells the listeners. The latest
 * request wins, since there is one pending slot.
 */
#include "engine/scene/SceneManager.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"
#include "engine/serialize/JsonText.h"

namespace cacao {
namespace {
SceneManager* g_current = nullptr;
const std::string kNoScene;
}  // namespace

SceneManager::SceneManager(World& world) : world_(world) {
  g_current = this;
  ReadBuildList();
}

SceneManager& SceneManager::Current() { return *g_current; }

void SceneManager::ReadBuildList() {
  std::optional<std::string> text = Resources::LoadText("Scenes/Build");
  if (!text) return;
  nlohmann::json build = ParseJsonText(*text).value;
  if (build.is_discarded() || !build.contains("scenes") || !build["scenes"].is_array()) {
    Log::Error("Scenes/Build: expected {\"scenes\": [...]}");
    return;
  }
  for (const auto& s : build["scenes"]) {
    if (s.is_string()) scenes_.push_back(s.get<std::string>());
  }
}

const std::string& SceneManager::SceneName(int index) const {
  if (index < 0 || index >= sceneCount()) return kNoScene;
  return scenes_[static_cast<std::size_t>(index)];
}

void SceneManager::LoadScene(int index) { pending_ = index; }

void SceneManager::ProcessPendingLoad() {
  if (!pending_) return;
  const int index = *pending_;
  // Emptied before the load, so a LoadScene call made by a part as it wakes is kept for the next
  // call instead of being wiped.
  pending_.reset();
  LoadSceneNow(index);
}

bool SceneManager::LoadSceneNow(int index) {
  if (index < 0 || index >= sceneCount()) {
    Log::Error("no scene with build index ", index);
    return false;
  }
  const std::string& path = scenes_[static_cast<std::size_t>(index)];
  std::optional<std::string> text = Resources::LoadText(path);
  if (!text) return false;
  JsonText parsed = ParseJsonText(*text);
  if (!parsed.ok()) {
    Log::Error("scene ", path, ": ", parsed.error);
    return false;
  }
  // Every refusal above leaves the running scene untouched; from here on the old one is given up.
  const nlohmann::json scene = std::move(parsed.value);
  world_.DestroySceneObjects();
  world_.SetActiveSceneId(world_.activeSceneId() + 1);
  activeIndex_ = index;
  bool built = false;
  try {
    built = SceneBuilder::BuildScene(world_, scene, path.c_str());
  } catch (const std::exception& e) {
    // A part that cannot start (an unreadable resource) stops this scene, named, not the process.
    Log::Error("scene ", path, " failed while it was built and woke: ", e.what());
  }
  // Listeners hear of a failed build too, because the old scene is already gone and activeIndex_
  // has changed.
  for (auto& listener : listeners_) listener(index);
  return built;
}

}  // namespace cacao
