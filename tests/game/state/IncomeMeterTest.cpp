// The income meter reads coins per second of sales over the last two minutes of play.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/time/Time.h"
#include "game/state/GameValue.h"
#include "game/state/IncomeMeter.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

class IncomeMeterTest : public ::testing::Test {
 protected:
  void SetUp() override { GameValue::EarningsRatio = 1.0f; }  // no double earnings running
  void TearDown() override { Time::SetTimeScale(1.0f); }
  test::TestGame game;  // its frames advance the play clock
  IncomeMeter& meter = IncomeMeter::Instance();
};

TEST_F(IncomeMeterTest, ReadsNothingUntilASaleAndNothingOnceItIsTwoMinutesOld) {
  game.Seconds(5.0f);
  EXPECT_EQ(meter.CoinsPerSecond(), 0.0f);
  meter.RecordSale(60.0f);
  game.Seconds(25.0f);
  // Early in a scene the window is the play so far: 60 coins in 30 s.
  EXPECT_NEAR(meter.CoinsPerSecond(), 2.0f, 1e-3f);
  game.Seconds(120.0f);
  EXPECT_EQ(meter.CoinsPerSecond(), 0.0f);
}

TEST_F(IncomeMeterTest, CountsTheLastTwoMinutesOnly) {
  // 10 coins a second for three minutes, then 1 a second for one: the last two minutes
  // hold 60 s of each.
  for (int s = 0; s < 180; ++s) {
    meter.RecordSale(10.0f);
    game.Seconds(1.0f);
  }
  EXPECT_NEAR(meter.CoinsPerSecond(), 10.0f, 0.1f);
  for (int s = 0; s < 60; ++s) {
    meter.RecordSale(1.0f);
    game.Seconds(1.0f);
  }
  EXPECT_NEAR(meter.CoinsPerSecond(), (60 * 10.0f + 60 * 1.0f) / 120.0f, 0.1f);
}

TEST_F(IncomeMeterTest, APauseIsNoPlayAndBrokenAmountsAreNoIncome) {
  game.Seconds(10.0f);
  meter.RecordSale(40.0f);
  meter.RecordSale(0.0f);
  meter.RecordSale(-5.0f);
  meter.RecordSale(std::numeric_limits<float>::quiet_NaN());
  const float before = meter.CoinsPerSecond();
  EXPECT_NEAR(before, 4.0f, 0.01f);
  Time::SetTimeScale(0.0f);  // an advertisement runs
  game.Seconds(300.0f);
  EXPECT_EQ(meter.CoinsPerSecond(), before);
}

// Sales count at their price before the earnings ratio and are read at the ratio in force,
// so a boost doubles the reading at once and its end halves it at once.
TEST_F(IncomeMeterTest, ReadsAtTheEarningsRatioInForceNow) {
  game.Seconds(10.0f);
  meter.RecordSale(40.0f);
  EXPECT_NEAR(meter.CoinsPerSecond(), 4.0f, 0.01f);
  GameValue::EarningsRatio = 2.0f;
  EXPECT_NEAR(meter.CoinsPerSecond(), 8.0f, 0.02f);
  meter.RecordSale(40.0f);  // a sale during the boost, at its price before the ratio
  EXPECT_NEAR(meter.CoinsPerSecond(), 16.0f, 0.04f);
  GameValue::EarningsRatio = 1.0f;
  EXPECT_NEAR(meter.CoinsPerSecond(), 8.0f, 0.02f);
}

TEST_F(IncomeMeterTest, ANewSceneStartsFromNothing) {
  game.Seconds(10.0f);
  meter.RecordSale(100.0f);
  meter.Reset();
  EXPECT_EQ(meter.CoinsPerSecond(), 0.0f);
  game.Seconds(4.0f);
  meter.RecordSale(8.0f);
  EXPECT_NEAR(meter.CoinsPerSecond(), 2.0f, 0.01f);  // the new scene's 4 s, not the old 14
}

}  // namespace
}  // namespace cacao
