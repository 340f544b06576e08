#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "support/TempFolder.h"

namespace cacao::test {

// The real engine on a temporary data folder, stepped headless at 1/60 s per frame.
// Tests build objects directly or load a scene, step frames, and read the state. The data
// folder's services.json points the time servers at this machine; `settings` adds JSON
// members to it ("\"ads\": \"local\""). `debug` starts it as a developer's run (--debug).
class TestGame {
 public:
  explicit TestGame(std::uint64_t seed = 1, const std::string& settings = "", bool debug = false);
  // The same on a data folder the test keeps (it outlives this game: a sweep starts one game
  // after another on it, each in its own process).
  explicit TestGame(const std::filesystem::path& folder, std::uint64_t seed = 1, const std::string& settings = "");
  ~TestGame();

  Engine& engine() { return *engine_; }
  World& world() { return engine_->world(); }
  const std::filesystem::path& dataFolder() const { return folder_; }

  void Frames(int n) { engine_->StepFrames(n); }
  void Seconds(float s) { engine_->StepSeconds(s); }
  // Marks the tutorial finished, as a returning player's save has it (--skip-tutorial): the
  // game scene then starts without the tutorial's layer over it.
  void SkipTutorial();
  // Loads a scene by build index now.
  bool LoadScene(int index);
  // Starts as the game does: the launch scene, with the services waiting for the kit.
  bool Launch();

  // Ends the engine and starts a new one on the same data folder (a restart of the game).
  void Restart();
  // Ends the engine only (the game quit): the data folder's files can be changed as another
  // program would before Restart.
  void Stop() { engine_.reset(); }

 private:
  std::optional<TempFolder> ownFolder_;  // absent on a folder the test keeps
  std::filesystem::path folder_;
  std::uint64_t seed_;
  bool debug_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace cacao::test
