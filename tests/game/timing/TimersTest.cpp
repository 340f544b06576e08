#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TimingGame.h"
#include "engine/time/Time.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/OfferRests.h"
#include "game/timing/GameTimer.h"
#include "game/timing/SwitchTime.h"
#include "game/timing/TimeManager.h"

namespace cacao::test {
namespace {

TEST(TimeTexts, FormatTheCountdownsAndDurations) {
  // Negative input reads as zero, and the hours may grow beyond two digits: 360000 / 3600 = 100.
  const std::vector<std::pair<int, std::string>> long_form = {
      {0, "00 : 00 : 00"}, {-5, "00 : 00 : 00"}, {3661, "01 : 01 : 01"}, {360000, "100 : 00 : 00"}};
  for (const auto& [seconds, text] : long_form) EXPECT_EQ(GameTimer::FormatTime(seconds), text) << seconds;
  // Whole hours are dropped, not turned into minutes: 3725 - 3600 = 125 seconds, which reads 02 :
  // 05.
  const std::vector<std::pair<int, std::string>> short_form = {
      {3725, "02 : 05"}, {59, "00 : 59"}, {-3, "00 : 00"}, {0, "00 : 00"}, {75, "01 : 15"}};
  for (const auto& [seconds, text] : short_form) EXPECT_EQ(GameTimer::FormatTime2(seconds), text) << seconds;
  // Leading units that are zero are left out, but once a unit has been written the smaller ones
  // follow even at zero. 90061 is 86400 + 3600 + 60 + 1, one of each.
  const std::vector<std::pair<int, std::string>> durations = {
      {90061, "1D1h1min1s"}, {3600, "1h0min0s"}, {60, "1min0s"}, {5, "5s"}, {86400, "1D0h0min0s"}};
  for (const auto& [seconds, text] : durations) EXPECT_EQ(SwitchTime::formatDateTime(seconds), text) << seconds;
}

// The tick of the clock keeper, one fixed step (0.02 s) at a time.
class BoostClock : public ::testing::Test {
 protected:
  void SetUp() override { timing.Start(); }
  TimingGame timing;
};

TEST_F(BoostClock, ABoostLastsUntilTheStepAfterItRunsOut) {
  // Fixed steps come every 0.02 s of game time; a 60 Hz frame has 0 or 1 of them.
  GameData::DoubleTruckTime() = 0.01f;
  const double fixed = Time::clock().fixedTime;
  while (Time::clock().fixedTime == fixed) timing.game.Frames(1);
  EXPECT_NEAR(GameData::DoubleTruckTime(), -0.01f, 1e-6f);
  EXPECT_EQ(GameValue::TruckSpeeRatio, 2.0f);
  const double next = Time::clock().fixedTime;
  while (Time::clock().fixedTime == next) timing.game.Frames(1);
  EXPECT_EQ(GameData::DoubleTruckTime(), 0.0f);
  EXPECT_EQ(GameValue::TruckSpeeRatio, 1.0f);
}

TEST_F(BoostClock, GrantsAddUpAndRunDownInGameTime) {
  GameData::DoubleForkliftTime() = 30.0f;
  GameData::DoubleForkliftTime() += 100.0f;  // what a grant does
  timing.game.Seconds(129.0f);
  EXPECT_GT(GameData::DoubleForkliftTime(), 0.0f);
  EXPECT_EQ(GameValue::ForkliftSpeedRatio, 2.0f);
  timing.game.Seconds(1.1f);
  EXPECT_EQ(GameData::DoubleForkliftTime(), 0.0f);
  EXPECT_EQ(GameValue::ForkliftSpeedRatio, 1.0f);
  EXPECT_EQ(GameValue::WorkSpeeRatio, 1.0f);  // the others never started
}

TEST_F(BoostClock, OffersShowOnTheirScheduleAfterTheStart) {
  const std::vector<std::pair<float, std::vector<bool>>> at = {
      // seconds after the start: worker, forklift, truck, double earnings
      {14.9f, {false, false, false, false}}, {15.1f, {true, false, false, false}}, {25.1f, {true, true, false, false}},
      {35.1f, {true, true, true, false}},    {299.9f, {true, true, true, false}},  {300.1f, {true, true, true, true}}};
  float played = 0.0f;
  for (const auto& [seconds, shown] : at) {
    timing.game.Seconds(seconds - played);
    played = seconds;
    EXPECT_EQ((std::vector<bool>{GameData::isWorkSpeed(), GameData::isForkliftSpeed(), GameData::isTruckSpeed(),
                                 GameData::isDoubleEarnings()}),
              shown)
        << seconds;
  }
}

// A rest is play time kept in the save: an hour away does not end it, and a new start does not
// bring the offer back before it ends (the other offers keep their first schedule).
TEST_F(BoostClock, ARestingOfferRestsOnAcrossARestartAsDoAnAreasFreeLevels) {
  timing.game.Seconds(36.0f);
  ASSERT_TRUE(GameData::isTruckSpeed());
  TimeManager::Instance().CloseTruckSpeed(100.0f);
  OfferRests::FreeUpgradeGiven("Office");
  timing.game.Seconds(40.0f);  // 60 s of the truck's rest left
  EXPECT_FALSE(GameData::isTruckSpeed());
  timing.RestartAfter(3600);
  timing.game.Seconds(36.0f);
  EXPECT_TRUE(GameData::isWorkSpeed());
  EXPECT_FALSE(GameData::isTruckSpeed());
  EXPECT_FALSE(OfferRests::FreeUpgradeDue("Office"));
  EXPECT_TRUE(OfferRests::FreeUpgradeDue("Plantation"));
  timing.game.Seconds(25.0f);
  EXPECT_TRUE(GameData::isTruckSpeed());
  // A damaged rest in the save reads as none.
  timing.game.engine().store().SetFloat("OfferRest_WorkerSpeed", -5.0f);
  OfferRests::Load();
  EXPECT_EQ(OfferRests::Left(OfferRests::Offer::WorkerSpeed), 0.0f);
}

TEST_F(BoostClock, DoubleEarningsRunDownInTheSaveAndADamagedClockIsMended) {
  GameData::SetDoubleEarningsTime(10.0f);
  timing.game.Seconds(4.0f);
  EXPECT_NEAR(GameData::DoubleEarningsTime(), 6.0f, 0.05f);
  EXPECT_EQ(GameValue::EarningsRatio, 2.0f);
  // Above the maximum or negative: the save was damaged; it reads as the maximum or nothing.
  timing.game.engine().store().SetFloat("DoubleEarningsTime", 99999.0f);
  EXPECT_EQ(GameData::DoubleEarningsTime(), 7200.0f);
  timing.game.engine().store().SetFloat("DoubleEarningsTime", -50.0f);
  EXPECT_EQ(GameData::DoubleEarningsTime(), 0.0f);
  // The mended clock reads 0 at once, but the ratio falls back only when a tick has run.
  timing.game.Seconds(0.1f);
  EXPECT_EQ(GameValue::EarningsRatio, 1.0f);
}

TEST(GameTimer, CountsDownOnTheWorldClockAndIgnoresItGoingBack) {
  TimingGame timing;
  timing.Start();
  int over = 0;
  GameTimer timer(3, [&] { ++over; });
  timing.game.Seconds(2.0f);
  timer.Update();
  EXPECT_EQ(timer.Duration(), 1);
  EXPECT_EQ(timer.GetTimeString2(), "00 : 01");
  // 3.5 seconds have now passed on a timer of 3, and Duration() stops at 0. The second Update()
  // shows that the callback does not run again.
  timing.game.Seconds(1.5f);
  timer.Update();
  timer.Update();
  EXPECT_TRUE(timer.IsCompleted());
  EXPECT_EQ(timer.Duration(), 0);
  EXPECT_EQ(over, 1);
}

}  // namespace
}  // namespace cacao::test
