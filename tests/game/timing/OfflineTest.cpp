#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <ctime>
#include <limits>
#include <vector>

#include "TimingGame.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationText.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/GloBalModel.h"
#include "game/pages/MainPage.h"
#include "game/timing/OfflineReward.h"
#include "engine/scene/SceneManager.h"
#include "game/services/PluginManager.h"
#include "support/LoopbackHttpServer.h"

namespace cacao::test {
namespace {

ChainInputs WorkedExample() {
  ChainInputs in{};
  in.TreeRecovery = 5.0f;
  in.EfficiencyOfWorkers = 1.0f;
  in.CapacityOfForklift = 10.0f;
  in.WorkerSpeed = 100.0f;
  in.ForkliftSpeed = 0.0f;
  in.CapacityOfTrucks = 5.0f;
  in.TruckSpeed = 0.0f;
  in.ChocolateUnitPrice = 2.0f;
  in.NumberOfWorkers = 2;
  in.NumberOfFroklifts = 1;
  in.NumberOfTrucks = 1;
  in.LineCount = 1;
  return in;
}
constexpr ChainConstants kExampleConstants{1.0f, 1.0f, 1.0f, 20.0f, 10.0f, 10.0f};

TEST(OfflineReward, TheWorkedExamplePaysItsThousandCoinsAndTheCapComesFirst) {
  const OfflineReward r = OfflineReward::For(1000, WorkedExample(), kExampleConstants, 7200.0f);
  EXPECT_FLOAT_EQ(r.chain.farmers, 1.0f);
  EXPECT_FLOAT_EQ(r.chain.forklifts, 1.0f);
  EXPECT_FLOAT_EQ(r.chain.trucks, 0.5f);
  EXPECT_EQ(r.slowest, ChainLink::Trucks);
  EXPECT_EQ(r.coinValue, 1000.0f);
  // Ten hours away count two; a clock years ahead counts no more.
  for (int away : {36000, std::numeric_limits<int>::max()}) {
    const OfflineReward capped = OfflineReward::For(away, WorkedExample(), kExampleConstants, 7200.0f);
    EXPECT_EQ(capped.countedSeconds, 7200) << away;
    EXPECT_EQ(capped.coinValue, 0.5f * 7200.0f * 2.0f) << away;
  }
  // Equal farmers and forklifts: the farmers stay the slowest; trucks as fast as the rate take it.
  ChainInputs even = WorkedExample();
  even.CapacityOfTrucks = 10.0f;
  EXPECT_EQ(OfflineReward::For(10, even, kExampleConstants, 7200.0f).slowest, ChainLink::Trucks);
  even.CapacityOfTrucks = 50.0f;
  EXPECT_EQ(OfflineReward::For(10, even, kExampleConstants, 7200.0f).slowest, ChainLink::Farmers);
}

// The Part's formula written out once more, from the game values in force.
float FormulaAmount(int seconds) {
  const auto G = [](GlobalNum n) { return GloBalModel::Config(n); };
  const int t = std::min(seconds, static_cast<int>(G(GlobalNum::OfflineReward_MaxTime)));
  const float q = GameValue::CapacityOfForklift / GameValue::EfficiencyOfWorkers;
  const float pick = GameValue::TreeRecovery <= q ? q : GameValue::TreeRecovery;
  const float w = GameValue::CapacityOfForklift * GameValue::NumberOfWorkers * G(GlobalNum::EfficiencyCorrection1) /
                  (pick + G(GlobalNum::WorkerLoopTime) / (GameValue::WorkerSpeed / 100 + 1));
  const float f = GameValue::CapacityOfForklift * GameValue::NumberOfFroklifts * G(GlobalNum::EfficiencyCorrection2) /
                  (G(GlobalNum::FrokliftLoopTime) / (GameValue::ForkliftSpeed / 100 + 1));
  float rate = w;
  if (f < rate) rate = f;
  const float tr = GameValue::CapacityOfTrucks * GameValue::NumberOfTrucks * G(GlobalNum::EfficiencyCorrection3) /
                   (G(GlobalNum::TruckLoopTime) / (GameValue::TruckSpeed / 100 + 1));
  if (tr <= rate) rate = tr;
  return rate * static_cast<float>(t) * GameValue::ChocolateUnitPrice;
}

TEST(OfflineCheck, PaysOnlyPastTheMinimumAndNeverDuringTheTutorialOrOnAFirstStart) {
  {
    TimingGame first;  // a first start: nothing stored yet
    first.Start();
    EXPECT_EQ(first.offlinePage(), nullptr);
  }
  const float minTime = 180.0f;  // OfflineReward_MinTime of the shipped table
  for (const auto& [away, opens] : std::vector<std::pair<int, bool>>{{static_cast<int>(minTime), false},
                                                                      {static_cast<int>(minTime) + 1, true}}) {
    TimingGame timing;
    timing.game.engine().store().SetInt("GameOnlineTime", static_cast<int>(timing.wall) - away);
    timing.Start();
    OfflinePage* page = timing.offlinePage();
    EXPECT_EQ(page != nullptr, opens) << away;
    if (page) {
      EXPECT_EQ(page->reward().awaySeconds, away);
      EXPECT_EQ(timing.Stored(), static_cast<int>(timing.wall));  // measured once: from now on
    }
  }
  TimingGame tutorial(false);
  tutorial.game.engine().store().SetInt("GuideCount", 3);
  tutorial.game.engine().store().SetInt("GameOnlineTime", static_cast<int>(tutorial.wall) - 5000);
  tutorial.Start();
  EXPECT_EQ(tutorial.offlinePage(), nullptr);
  tutorial.game.engine().EnterBackground();
  EXPECT_EQ(tutorial.Stored(), static_cast<int>(tutorial.wall) - 5000);  // nothing written while it runs
}

TEST(OfflineCheck, PlayQuitAnHourLaterPaysOnceWithItsBreakdown) {
  TimingGame timing;
  timing.Start();
  timing.game.Seconds(4.0f);  // the 3-second save has dated the session
  const int left = timing.Stored();
  ASSERT_NE(left, 0);
  timing.RestartAfter(3600);
  OfflinePage* page = timing.offlinePage();
  ASSERT_NE(page, nullptr);
  const int away = static_cast<int>(timing.wall) - left;
  EXPECT_EQ(page->reward().awaySeconds, away);
  EXPECT_EQ(page->coinValue, FormulaAmount(away));
  EXPECT_GT(page->coinValue, 0.0f);
  // The breakdown: three links, the slowest in its own colour, and the row that lifts it.
  const ChainThroughput& c = page->reward().chain;
  EXPECT_GT(c.farmers, 0.0f);
  EXPECT_FALSE(page->farmersText->text()->text.empty());
  EXPECT_NE(page->slowestText->text()->text.find(':'), std::string::npos);
  // No time server answered (the tests' servers are on loopback and silent): the page says so.
  EXPECT_TRUE(page->clockText->gameObject().activeInHierarchy());

  // Modal: where the main page's settings button is, the backdrop takes the tap.
  const float coins = GameData::GameCoin();
  timing.TapOn(UIManager::Instance().mainPage->setBtn->gameObject());
  EXPECT_EQ(UIManager::Instance().OpenPanels().back(), page);
  timing.TapOn(page->closeBtn->gameObject());
  EXPECT_EQ(GameData::GameCoin(), coins + page->coinValue);
  EXPECT_EQ(timing.offlinePage(), nullptr);
  timing.game.Frames(2);
  EXPECT_EQ(timing.game.world().Find("OfflinePage"), nullptr);
}

TEST(OfflineCheck, AVideoPaysTwice) {
  TimingGame timing;
  timing.game.engine().store().SetInt("GameOnlineTime", static_cast<int>(timing.wall) - 1000);
  timing.Start();
  OfflinePage* page = timing.offlinePage();
  ASSERT_NE(page, nullptr);
  const float coins = GameData::GameCoin(), amount = page->coinValue;
  timing.TapOn(page->receBtn->gameObject());  // advertisements are off in tests: granted at once
  EXPECT_EQ(GameData::GameCoin(), coins + 2.0f * amount);
  EXPECT_EQ(timing.offlinePage(), nullptr);
}

TEST(OfflineCheck, AClockSetBackPaysNothingAndALaterReturnOnlyTheTimeSince) {
  TimingGame timing;
  timing.Start();
  timing.game.Seconds(4.0f);
  timing.RestartAfter(-7200);  // the player winds the clock two hours back
  EXPECT_EQ(timing.offlinePage(), nullptr);
  const int setBack = timing.Stored();
  EXPECT_EQ(setBack, static_cast<int>(timing.wall));  // counting from now
  timing.game.Seconds(1.0f);
  const int left = timing.Stored();
  timing.RestartAfter(600);
  OfflinePage* page = timing.offlinePage();
  ASSERT_NE(page, nullptr);
  EXPECT_LE(page->reward().awaySeconds, 600);
  EXPECT_EQ(page->reward().awaySeconds, static_cast<int>(timing.wall) - left);
}

TEST(OfflineCheck, ADamagedMomentPaysNothingAndADayAwayCountsTwelveHours) {
  for (int stored : {-5, std::numeric_limits<int>::max()}) {
    TimingGame timing;
    timing.game.engine().store().SetInt("GameOnlineTime", stored);
    timing.Start();
    EXPECT_EQ(timing.offlinePage(), nullptr) << stored;
    EXPECT_EQ(timing.Stored(), static_cast<int>(timing.wall)) << stored;
  }
  TimingGame timing;
  timing.game.engine().store().SetInt("GameOnlineTime", static_cast<int>(timing.wall) - 86400);
  timing.Start();
  OfflinePage* page = timing.offlinePage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->reward().countedSeconds, 43200);  // the shipped OfflineReward_MaxTime: a night and a morning
  EXPECT_EQ(page->coinValue, FormulaAmount(86400));
  EXPECT_NE(page->awayText->text()->text.find("24"), std::string::npos);  // "24 h away, 12 h counted"
  EXPECT_NE(page->awayText->text()->text.find("12"), std::string::npos);
}

// The machine's clock is years off; a time server answers during the launch: the server's
// time measures the time away, and the page does not doubt the clock.
TEST(OfflineCheck, AnsweringTimeServerMeasuresTheTimeAway) {
  setenv("NO_PROXY", "*", 1);  // loopback never goes through a proxy
  setenv("TZ", "UTC0", 1);
  tzset();
  constexpr int kServerNow = 784152000;  // Sun, 06 Nov 1994 20:00:00 GMT
  LoopbackHttpServer server(HttpReplyHead(200, {"Date: Sun, 06 Nov 1994 20:00:00 GMT"}));
  {
    TimingGame timing(true, "\"timeServer0\": \"" + server.url() + "\"");
    timing.game.engine().store().SetInt("GameOnlineTime", kServerNow - 1000);
    ASSERT_TRUE(timing.game.Launch());
    for (int frame = 0; frame < 900 && timing.game.engine().scenes().activeSceneIndex() != 1; ++frame) {
      timing.game.Frames(1);
    }
    ASSERT_EQ(timing.game.engine().scenes().activeSceneIndex(), 1);
    // The answer comes in real time, whatever the frames say.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (PluginManager::Instance()->worldTime().fetching() && std::chrono::steady_clock::now() < give_up) {
      timing.game.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    timing.game.Frames(2);
    EXPECT_TRUE(PluginManager::Instance()->worldTime().timeIsOK());
    OfflinePage* page = timing.offlinePage();
    ASSERT_NE(page, nullptr);
    EXPECT_GE(page->reward().awaySeconds, 1000);
    EXPECT_LE(page->reward().awaySeconds, 1010);  // the launch's few seconds
    EXPECT_FALSE(page->clockText->gameObject().activeSelf());
  }
  unsetenv("TZ");
  tzset();
}

TEST(Background, TheTimeAwayIsPaidByThePageWhenTheWindowComesBack) {
  TimingGame timing;
  timing.Start();
  timing.game.Seconds(1.0f);
  timing.game.engine().EnterBackground();
  const int left = timing.Stored();
  // The wall clock is not what counts while the game was suspended: the real time away is.
  timing.wall -= 100000;
  timing.game.engine().ReturnFromBackground(1800.0);
  OfflinePage* page = timing.offlinePage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->reward().awaySeconds, 1800);
  EXPECT_EQ(timing.Stored(), left + 1800);
}

}  // namespace
}  // namespace cacao::test
