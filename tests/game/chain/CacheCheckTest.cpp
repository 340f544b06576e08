// The caches' self-check (--check-caches) on the real game scene: silent while the game keeps
// its caches, and loud, with the value's name and both figures, once one goes stale.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ChainScene.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/production/FactoryScript.h"
#include "game/scenes/CacheCheck.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"

namespace cacao::test {
namespace {

class CacheCheckInGame : public ChainScene {
 protected:
  void SetUp() override {
    ChainScene::SetUp();
    sink_ = Log::AddSink([this](LogLevel, std::string_view line) {
      if (line.find("cache check") != std::string_view::npos) logged.emplace_back(line);
    });
  }
  void TearDown() override { Log::RemoveSink(sink_); }

  std::vector<std::string> logged;

 private:
  int sink_ = 0;
};

TEST_F(CacheCheckInGame, APlayedGameKeepsEveryCacheAndAStaleOneIsLoggedWithBothFigures) {
  TestGame game;
  StartGame(game);
  CacheCheck::StartEvery(10);
  // Two minutes: boxes land on the heaps, trucks take them, a level is bought the game's way.
  game.Seconds(60.0f);
  GameData::SetLevelValue("CapacityOfTrucks", 2);
  GameValue::LoadValue("CapacityOfTrucks");
  game.Seconds(60.0f);
  EXPECT_EQ(CacheCheck::checks(), 720);
  EXPECT_EQ(CacheCheck::differences(), 0) << (logged.empty() ? "" : logged.front());
  ASSERT_GT(FactoryScript::Instance->BoxHeapCount(1), 0) << "the heaps never held anything to check";

  struct Fault {
    const char* what;
    std::function<void()> plant;
    const char* logs;
  };
  const Fault faults[] = {
      {"a level stored without refreshing its value", [] { GameData::SetLevelValue("ChocolateUnitPrice", 4); },
       ": ChocolateUnitPrice is cached as "},
      {"a heap's goods changed in the save alone", [] { GameData::SetHeapCapacity(1, 3.0f); },
       ": heap 1 goods is cached as "},
      {"the factory line's units changed in the save alone",
       [] { GameData::SetLineUnits(FactoryScript::Instance->unitsInLine() + 7); },
       ": factory line units is cached as "},
      // The second line is not in use at the first stage: its heap shows nothing.
      {"a box shown on an empty heap behind the factory's back",
       [] { FactoryScript::Instance->boxHeap_2->transform().GetChild(0)->gameObject().SetActive(true); },
       ": heap 2 shown models is cached as "},
  };
  // Each fault in turn (the earlier ones stay): the next check names it.
  for (const Fault& fault : faults) {
    logged.clear();
    fault.plant();
    game.Frames(10);
    const auto line = std::find_if(logged.begin(), logged.end(),
                                   [&](const std::string& l) { return l.find(fault.logs) != std::string::npos; });
    ASSERT_NE(line, logged.end()) << fault.what;
    EXPECT_NE(line->find(" but the save and the tables give "), std::string::npos) << *line;
  }
  EXPECT_EQ(CacheCheck::Run().size(), 4u) << "each fault stays until the game reloads its values";
}

}  // namespace
}  // namespace cacao::test
