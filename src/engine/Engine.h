#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/RunState.h"
#include "engine/store/SaveBackups.h"

namespace cacao {

class World;
class SceneManager;
class Scheduler;
class TweenManager;
class Input;
class SettingsStore;
class BackupSchedule;

struct EngineOptions {
  std::filesystem::path dataFolder;   // the save, the log, screenshots
  std::filesystem::path assetFolder;  // empty: the build's assets folder
  std::uint64_t seed = 1;
  bool headless = true;
  bool logToFile = false;  // the game's log file in the data folder
  bool resetSave = false;  // start from a fresh save; the old one is kept aside
  // A developer's run (--debug): the platform says so when asked, as a phone's debug build
  // does. A player's run never is one.
  bool debug = false;
  // How far a save is played, from its numbers: the backups keep the last copy of a richer earlier
  // save out of the rotation by it (see SaveBackups::SetProgress). Empty: plain rotation.
  SaveBackups::Progress saveProgress;
};

// The running game's platform: the world of scene objects, scenes, clocks, delayed calls,
// tweens and input, stepped one frame at a time. One engine exists at a time; game code
// reaches it through Engine::Current().
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  const EngineOptions& options() const { return options_; }
  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  // The player's saved state (saves.sqlite in the data folder).
  SettingsStore& store() { return *store_; }
  // The save's copies in the data folder's "backups": made at the start, every 10 minutes of
  // play and once a day; MakeNow, List and Newest serve the settings page.
  SaveBackups& backups() { return *backups_; }
  // The copy the save was restored from at this start because the save itself could not be
  // read (the damaged file is kept aside); nothing on an ordinary start.
  const std::optional<SaveBackups::Backup>& restoredFromBackup() const { return restoredFrom_; }
  // What the game keeps for this run only (its counters, boost times, report entries): empty
  // at the start, gone with the engine after its world, so a new engine is a new game's run.
  RunState& run() { return run_; }

  // One whole frame of `realDeltaSeconds` (1/60 s in headless runs and tests), in this
  // order: input (taps on the interface first), fixed steps, Update, due delayed calls and
  // step sequences, game-time tweens, real-time tweens, LateUpdate, end-of-frame waits,
  // destruction, scene change, interface layout, drawing.
  void Step(float realDeltaSeconds);
  // Frames of exactly 1/60 s.
  void StepFrames(int frames);
  void StepSeconds(float seconds);

  // The window was minimised or hidden: every component hears OnApplicationPause(true), and
  // from here the platform steps no frame (nothing simulates, nothing draws) until
  // ReturnFromBackground, which adds the real seconds spent away to Clock::suspendedTime and
  // tells every component OnApplicationPause(false). Headless runs have no background.
  // Whatever the store holds unsaved is saved on the way out: a game in the background may be
  // closed there (a phone's tab, a session logging out) without another frame.
  void EnterBackground();
  void ReturnFromBackground(double secondsAway);
  bool inBackground() const { return inBackground_; }

  // Drawing is the platform's (the window's renderer); headless runs leave it empty.
  void SetDrawHook(std::function<void(Engine&)> draw) { draw_ = std::move(draw); }

  static constexpr float kHeadlessFrame = 1.0f / 60.0f;

 private:
  void RunFixedSteps();
  void OpenStore();

  EngineOptions options_;
  std::unique_ptr<SettingsStore> store_;
  std::optional<SaveBackups::Backup> restoredFrom_;
  std::unique_ptr<SaveBackups> backups_;
  std::unique_ptr<BackupSchedule> backupSchedule_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  std::function<void(Engine&)> draw_;
  bool inBackground_ = false;
  RunState run_;
};

}  // namespace cacao
