#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderSync.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/BackupSchedule.h"
#include "engine/store/SaveRecovery.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreAside.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"

namespace cacao {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  g_engine = this;
  Time::Reset();
  Scheduler::Current().Clear();
  TweenManager::Current().Clear();
  Random::SeedAll(options_.seed);
  Screen::ClearRequests();
  AudioSystem::Current().Reset(options_.headless);
  UISystem::Current().Reset();
  Resources::SetRoot(options_.assetFolder.empty() ? Resources::DefaultRoot() : options_.assetFolder);
  if (options_.dataFolder.empty()) options_.dataFolder = DefaultDataFolder();
  std::error_code ec;
  std::filesystem::create_directories(options_.dataFolder, ec);
  if (ec) Log::Warning("cannot create the data folder ", options_.dataFolder.string(), ": ", ec.message());
  if (options_.logToFile) Log::OpenFile(options_.dataFolder / "cacaoworks.log");
  OpenStore();
  backups_ = std::make_unique<SaveBackups>(*store_, options_.dataFolder / SaveBackups::kFolderName);
  backups_->SetProgress(options_.saveProgress);
  backupSchedule_ = std::make_unique<BackupSchedule>(*backups_);
  backupSchedule_->AtStart();  // before any scene runs: nothing of this run is in it yet
  world_ = std::make_unique<World>();
  scenes_ = std::make_unique<SceneManager>(*world_);
}

// A save that cannot be read is kept aside, never written over, and a missing one is no reason for
// a fresh game: either way the game goes on from the newest copy that reads as a whole save.
void Engine::OpenStore() {
  const std::filesystem::path saveFile = options_.dataFolder / "saves.sqlite";
  if (options_.resetSave) {
    if (auto kept = MoveStoreAside(saveFile))
      Log::Info("starting a fresh game; the old save is kept at ", kept->string());
  }
  SaveRecovery::Opened opened =
      SaveRecovery::Open(saveFile, options_.dataFolder / SaveBackups::kFolderName, options_.resetSave);
  store_ = std::move(opened.store);
  restoredFrom_ = std::move(opened.restoredFrom);
  if (!store_) throw std::runtime_error("cannot open the save at " + saveFile.string() + " (see the log above)");
}

Engine::~Engine() {
  TweenManager::Current().Clear();
  scenes_.reset();
  world_.reset();
  AudioSystem::Current().backend().StopAll();
  Scheduler::Current().Clear();
  backupSchedule_.reset();
  backups_.reset();
  if (store_) store_->Save();
  store_.reset();
  run_.Clear();  // after the world: nothing of the scenes is left to count
  if (options_.logToFile) Log::CloseFile();
  if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::Current() { return *g_engine; }
bool Engine::Exists() { return g_engine != nullptr; }

void Engine::RunFixedSteps() {
  Clock& c = Time::clock();
  // Fixed steps catch game time up in steps of 0.02 s; at time scale 0 there are none.
  while (c.fixedTime + c.fixedDeltaTime <= c.time + 1e-7) {
    c.fixedTime += c.fixedDeltaTime;
    c.inFixedStep = true;
    world_->RunFixedUpdate();
    c.inFixedStep = false;
    world_->RunStarts();  // what a fixed step made starts before the frame's Update
  }
}

void Engine::Step(float realDeltaSeconds) {
  Clock& c = Time::clock();
  const float real = std::max(0.0f, realDeltaSeconds);
  c.frameCount += 1;
  c.unscaledDeltaTime = real;
  c.unscaledTime += real;
  // The cap is on game time: a long stall at a high time scale must not fast-forward the game.
  c.deltaTime = std::min(real * c.timeScale, c.maximumDeltaTime);
  c.time += c.deltaTime;

  Input::Current().BeginFrame();
  UISystem::Current().ProcessInput(Input::Current());  // taps on the interface come first
  // Sound runs on real time: what ended during the last frame reads as stopped from here.
  AudioSystem::Current().Update(real);
  world_->RunStarts();
  RunFixedSteps();
  world_->RunUpdate();
  Scheduler::Current().RunDue();
  TweenManager::Current().UpdateGameTime(c.deltaTime);
  TweenManager::Current().UpdateRealTime(real);
  world_->RunLateUpdate();
  Scheduler::Current().RunEndOfFrame();
  world_->ProcessDestroyQueue();
  scenes_->ProcessPendingLoad();
  UISystem::Current().Layout();  // fresh rectangles for drawing and for the next frame's taps
  if (draw_) draw_(*this);
  backupSchedule_->Play(real);
}

void Engine::EnterBackground() {
  if (inBackground_) return;
  inBackground_ = true;
  world_->RunApplicationPause(true);
  store_->Save();
  DataFolderSync::Request();  // in the browser, the events log and all go to its storage too
}

void Engine::ReturnFromBackground(double secondsAway) {
  if (!inBackground_) return;
  inBackground_ = false;
  Time::clock().suspendedTime += std::max(0.0, secondsAway);
  world_->RunApplicationPause(false);
}

void Engine::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step(kHeadlessFrame);
}

void Engine::StepSeconds(float seconds) { StepFrames(static_cast<int>(std::lround(seconds / kHeadlessFrame))); }

}  // namespace cacao
