#pragma once
#include <memory>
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
  ~TestGame();

  Engine& engine() { return *engine_; }
  World& world() { return engine_->world(); }
  const std::filesystem::path& dataFolder() const { return data_.path(); }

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
  TempFolder data_;
  std::uint64_t seed_;
  bool debug_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace cacao::test
