#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cacao {

class World;

// Scenes by build index, listed in assets/Scenes/Build.json ({"scenes": ["Scenes/Launch",
// "Scenes/Game"]}); each scene is a JSON description of its root objects. A load asked
// for during a frame happens at the end of that frame; everything of the old scene goes
// except the objects kept by DontDestroyOnLoad.
class SceneManager {
 public:
  explicit SceneManager(World& world);

  static SceneManager& Current();

  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  int activeSceneIndex() const { return activeIndex_; }
  const std::string& SceneName(int index) const;
  // Asks for the scene to be loaded at the end of the frame.
  void LoadScene(int index);
  // Loads now (start-up, tests). Returns false when the scene cannot be built.
  bool LoadSceneNow(int index);
  void ProcessPendingLoad();
  // Called after each scene load with its index.
  void OnSceneLoaded(std::function<void(int)> listener) { listeners_.push_back(std::move(listener)); }

 private:
  void ReadBuildList();
  World& world_;
  std::vector<std::string> scenes_;
  int activeIndex_ = -1;
  std::optional<int> pending_;
  std::vector<std::function<void(int)>> listeners_;
};

}  // namespace cacao
