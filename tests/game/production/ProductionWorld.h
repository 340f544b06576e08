#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/camera/CameraController.h"
#include "game/production/FactoryScript.h"
#include "game/production/FactoryWaitScript.h"
#include "game/production/ProductionReport.h"
#include "game/production/TruckParents.h"
#include "game/production/TruckScript.h"
#include "game/production/TruckWaitScript.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "support/DockFeeder.h"
#include "support/TestGame.h"

namespace cacao::test {

// The production chain as the game scene holds it (pool, factory, dock and, when asked,
// the truck yard with its trucks), built from the shipped templates on a fresh save.
// Levels are stored before the values load, as a saved game would have them.
class ProductionWorld {
 public:
  struct Setup {
    int lines = 1;       // production lines in use (1 to 3)
    bool yard = false;   // the truck yard, the toll and the trucks
    int truckLevel = 1;  // NumberOfTrucks level
    // GoodsCapacity1 level: the eighth holds a few forklift loads, so what the line makes is
    // never cut by a full heap (a fresh game's first heap holds about one).
    int heapLevel = 8;
    // Changes to the placed objects before anything starts, as a re-authored scene would have them.
    std::function<void(World&)> reauthor = {};
  };

  // The camera rig whose tap event the factory and the trucks listen to.
  CameraController& camera() { return *CameraController::Instance(); }

  explicit ProductionWorld(Setup setup) : setup_(setup) { Build(); }

  TestGame& game() { return game_; }
  World& world() { return game_.world(); }
  FactoryScript& factory() { return *FactoryScript::Instance.get(); }
  FactoryWaitScript& dock() { return *FactoryWaitScript::Instance.get(); }
  TruckWaitScript& yard() { return *TruckWaitScript::Instance.get(); }
  TruckParents& truckParents() { return *TruckParents::Instance.get(); }

  std::vector<TruckScript*> Trucks() {
    std::vector<TruckScript*> out;
    for (Transform* child : truckParents().transform().children())
      out.push_back(child->gameObject().GetComponent<TruckScript>());
    return out;
  }

  // A stand-in forklift that arrives once, now, in `lane`.
  DockFeeder& Forklift(int lane = 1) {
    GameObject* go = world().Create("Forklift");
    auto* feeder = go->AddComponent<DockFeeder>();
    feeder->lane = lane;
    feeder->firstArrival = -1.0f;
    feeder->repeat = false;
    return *feeder;
  }

  // Frames of `frame` seconds until `seconds` of real time have passed.
  void Run(float seconds, float frame = 1.0f / 60.0f) {
    const int frames = static_cast<int>(seconds / frame + 0.5f);
    for (int i = 0; i < frames; ++i) game_.engine().Step(frame);
  }

  float HeapTotal() {
    return factory().BoxHeapCapacity(1) + factory().BoxHeapCapacity(2) + factory().BoxHeapCapacity(3);
  }

  // Ends the game and starts it again on the same save.
  void Restart() {
    game_.Restart();
    Build();
  }

  ~ProductionWorld() { Time::SetTimeScale(1.0f); }

 private:
  void Place(const char* path) {
    const Template* t = Resources::LoadTemplate(path);
    ASSERT_NE(t, nullptr) << path;
    world().Instantiate(*t);
  }

  void Build() {
    Time::SetTimeScale(1.0f);
    GameData::SetLevelValue("GoodsCapacity2", setup_.lines >= 2 ? 1 : 0);
    GameData::SetLevelValue("GoodsCapacity3", setup_.lines >= 3 ? 1 : 0);
    GameData::SetLevelValue("NumberOfTrucks", setup_.truckLevel);
    GameData::SetLevelValue("GoodsCapacity1", setup_.heapLevel);
    GameValue::LoadValue();
    world().Create("CameraRig")->AddComponent<CameraController>();
    Place("World/PoolManager");
    Place("World/Factory");
    Place("World/FactoryDock");
    if (setup_.yard) {
      Place("World/TruckYard");
      Place("World/TruckParents");
    }
    if (setup_.reauthor) setup_.reauthor(world());
    game_.Frames(1);
  }

  Setup setup_;
  TestGame game_;
};

}  // namespace cacao::test
