#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <thread>
#include <vector>

#include "TimingGame.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/MomentCheck.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationText.h"
#include "game/pages/MainPage.h"
#include "game/services/PluginManager.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/GloBalModel.h"
#include "game/timing/OfflineReward.h"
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

// The offline pay's formula written out on its own, from the game values in force: a deliberate
// second copy, not ChainModel's. The pay is this formula to the last bit (single precision, its
// order of operations, its tie rules), and ChainModel works it out in the same code as the
// played paces that the upgrade rows and the balance generator share, so a change meant for
// play could slip into the pay; only an oracle that does not go through ChainModel catches it.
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
  for (const auto& [away, opens] :
       std::vector<std::pair<int, bool>>{{static_cast<int>(minTime), false}, {static_cast<int>(minTime) + 1, true}}) {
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

// The pay waits in the save until it is taken: a window closed over the page (or a kill)
// offers it again at the next start, however soon; taking it clears it in the same save.
TEST(OfflineCheck, ThePayWaitsInTheSaveUntilItIsTaken) {
  TimingGame timing;
  timing.game.engine().store().SetInt("GameOnlineTime", static_cast<int>(timing.wall) - 5000);
  timing.Start();
  ASSERT_NE(timing.offlinePage(), nullptr);
  const float owed = timing.offlinePage()->coinValue;
  const float coins = GameData::GameCoin();
  ASSERT_GT(owed, 0.0f);
  timing.RestartAfter(10);  // the window closed over the page; back ten seconds later
  OfflinePage* again = timing.offlinePage();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->coinValue, owed);
  EXPECT_EQ(again->reward().awaySeconds, 5000);
  // Another absence before it is taken adds its own pay to what is owed.
  timing.RestartAfter(1000);
  ASSERT_NE(timing.offlinePage(), nullptr);
  EXPECT_EQ(timing.offlinePage()->reward().awaySeconds, 5000 + 10 + 1000);
  const float both = timing.offlinePage()->coinValue;
  EXPECT_GT(both, owed);
  EXPECT_EQ(GameData::GameCoin(), coins);
  timing.TapOn(timing.offlinePage()->closeBtn->gameObject());
  EXPECT_EQ(GameData::GameCoin(), coins + both);
  timing.RestartAfter(10);  // taken: never offered again
  EXPECT_EQ(timing.offlinePage(), nullptr);
  EXPECT_EQ(GameData::GameCoin(), coins + both);
}

// Without a time server a clock behind the latest moment counted cannot tell how much time
// passed: nothing is paid until it is past that moment again, and then only the time since.
TEST(OfflineCheck, AClockSetBackPaysNothingUntilItPassesTheTimeCounted) {
  TimingGame timing;
  timing.Start();
  timing.game.Seconds(4.0f);
  const int counted = timing.Stored();
  timing.RestartAfter(-7200);  // the player winds the clock two hours back
  EXPECT_EQ(timing.offlinePage(), nullptr);
  EXPECT_EQ(timing.Stored(), static_cast<int>(timing.wall));  // counting from now
  timing.game.Seconds(1.0f);
  timing.RestartAfter(600);
  EXPECT_EQ(timing.offlinePage(), nullptr);
  timing.RestartAfter(7200);
  OfflinePage* page = timing.offlinePage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->reward().awaySeconds, static_cast<int>(timing.wall) - counted);
}

TEST(OfflineCheck, ADamagedMomentPaysNothingAndADayAwayCountsTwelveHours) {
  // Not moments: damage, a 1970 server date's moment, before this game was built, two days
  // past now (a server or a clock that said 2037).
  const int now = static_cast<int>(TimingGame().wall);
  for (int stored :
       {-5, 3000, static_cast<int>(MomentCheck::BuildDay()) - 3600, now + 2 * 86400, std::numeric_limits<int>::max()}) {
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

// The machine's clock is hours off; a time server answers during the launch: the server's
// time measures the time away, and the page does not doubt the clock.
TEST(OfflineCheck, AnsweringTimeServerMeasuresTheTimeAway) {
  setenv("NO_PROXY", "*", 1);  // loopback never goes through a proxy
  setenv("TZ", "UTC0", 1);
  tzset();
  constexpr int kServerNow = 2077992000;  // Tue, 06 Nov 2035 20:00:00 GMT
  LoopbackHttpServer server(HttpReplyHead(200, {"Date: Tue, 06 Nov 2035 20:00:00 GMT"}));
  {
    TimingGame timing(true, "\"timeServer0\": \"" + server.url() + "\"");
    timing.wall = kServerNow - 3 * 3600;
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

// Without a time server the player winds the clock a day back, plays, and winds it forward
// again: the stretch was counted already, so no cycle pays.
TEST(OfflineCheck, AClockWoundBackAndForwardPaysNoStretchTwice) {
  TimingGame timing;
  timing.Start();
  timing.game.Seconds(4.0f);
  const float coins = GameData::GameCoin();
  int pages = 0;
  for (int cycle = 0; cycle < 5; ++cycle) {
    timing.RestartAfter(-86400);
    timing.game.Seconds(4.0f);
    timing.RestartAfter(86400 + 10);
    if (OfflinePage* page = timing.offlinePage()) {
      ++pages;
      timing.TapOn(page->closeBtn->gameObject());
    }
    timing.game.Seconds(4.0f);
  }
  EXPECT_EQ(pages, 0);
  EXPECT_EQ(GameData::GameCoin() >= coins, true);
  // A clock once set ten days ahead and back costs at most a day: the time away counts again
  // from a day past the return.
  timing.RestartAfter(10 * 86400);
  ASSERT_NE(timing.offlinePage(), nullptr);  // unverified, but the first time: its 12 h
  timing.TapOn(timing.offlinePage()->closeBtn->gameObject());
  timing.game.Seconds(4.0f);
  timing.RestartAfter(-10 * 86400);
  EXPECT_EQ(timing.offlinePage(), nullptr);
  timing.RestartAfter(86400 + 5000);
  ASSERT_NE(timing.offlinePage(), nullptr);
  EXPECT_LE(timing.offlinePage()->reward().awaySeconds, 5000);
  EXPECT_GE(timing.offlinePage()->reward().awaySeconds, 4990);
}

// Without a time server the player sets the clock days ahead and back again, over and over,
// while the game is closed for a minute each time: the machine's boot clock says a minute
// passed, and nothing is paid.
TEST(OfflineCheck, AClockSetDaysAheadAndBackPaysOnlyTheTimeThatPassed) {
  TimingGame timing;
  timing.Start();
  timing.game.Seconds(4.0f);
  const float coins = GameData::GameCoin();
  int pages = 0;
  for (int cycle = 0; cycle < 5; ++cycle) {
    timing.boot += 60;
    timing.RestartWithClockMoved(3 * 86400);
    if (OfflinePage* page = timing.offlinePage()) {
      ++pages;
      timing.TapOn(page->closeBtn->gameObject());
    }
    timing.game.Seconds(4.0f);
    timing.boot += 60;
    timing.RestartWithClockMoved(-3 * 86400);
    timing.game.Seconds(4.0f);
  }
  EXPECT_EQ(pages, 0);
  EXPECT_EQ(GameData::GameCoin(), coins);
}

// After a restart of the machine its boot clock cannot tell, and the wall clock counts again.
TEST(OfflineCheck, AfterARestartOfTheMachineTheWallClockCountsTheTimeAway) {
  TimingGame timing;
  timing.Start();
  timing.game.Seconds(4.0f);
  timing.bootId = "boot-2";  // its new boot clock says nothing of the time away
  timing.boot = 30;
  timing.RestartWithClockMoved(7200);
  ASSERT_NE(timing.offlinePage(), nullptr);
  EXPECT_NEAR(timing.offlinePage()->reward().awaySeconds, 7200, 10);
}

// Time away across the autumn change (clocks go back an hour at 01:00 UTC) is the time
// that passed: for a save that kept local wall-clock seconds (mended once) and for one
// written in UTC.
TEST(OfflineCheck, TimeAwayAcrossADaylightSavingChangeIsTheTimeThatPassed) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // Central Europe, without the zone files
  tzset();
  constexpr int kLeft = 2014245600;  // 2033-10-30 00:40 UTC, 02:40 summer time
  {
    TimingGame old;           // a save from before the clock counted UTC: the local wall clock's seconds
    old.wall = kLeft + 3000;  // 01:30 UTC, 02:30 winter time
    old.game.engine().store().SetInt("GameOnlineTime", kLeft + 2 * 3600);
    old.Start();
    ASSERT_NE(old.offlinePage(), nullptr);
    EXPECT_EQ(old.offlinePage()->reward().awaySeconds, 3000);
    old.TapOn(old.offlinePage()->closeBtn->gameObject());
    old.RestartAfter(0);  // mended once: a second start does not shift the moment again
    EXPECT_EQ(old.offlinePage(), nullptr);
  }
  {
    TimingGame utc;
    utc.wall = kLeft - 3;
    utc.Start();
    utc.game.Seconds(3.5f);  // dated at 00:40 UTC
    const int left = utc.Stored();
    utc.RestartAfter(3000);
    ASSERT_NE(utc.offlinePage(), nullptr);
    EXPECT_EQ(utc.offlinePage()->reward().awaySeconds, static_cast<int>(utc.wall) - left);
    EXPECT_NEAR(utc.offlinePage()->reward().awaySeconds, 3000, 3);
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
  timing.boot += 1800;  // the machine's boot clock counts the time suspended
  timing.game.engine().ReturnFromBackground(1800.0);
  OfflinePage* page = timing.offlinePage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->reward().awaySeconds, 1800);
  EXPECT_EQ(timing.Stored(), left + 1800);
}

}  // namespace
}  // namespace cacao::test
