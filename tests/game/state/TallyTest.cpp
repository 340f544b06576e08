#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "../timing/TimingGame.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/plantation/PlantationReport.h"
#include "game/production/ProductionReport.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/Tally.h"
#include "game/timing/OfflinePending.h"

namespace cacao {
namespace {

using test::TimingGame;
using Count = Tally::Count;
using Scope = Tally::Scope;

double Lifetime(Count count) { return Tally::Read(count, Scope::Lifetime); }
double ThisSeason(Count count) { return Tally::Read(count, Scope::Season); }

// The works run for a while: every count rises where its event happens, once per event, both
// figures alike; time away counts what the offline page paid for.
TEST(Tally, EachCountRisesWhereItsEventHappensOnce) {
  TimingGame timing;
  timing.Start();
  for (int second = 0; second < 180; ++second) timing.game.Seconds(1.0f);
  const ProductionReport& production = ProductionReport::Current();
  const PlantationReport& plantation = PlantationReport::Current();
  ASSERT_GT(production.sales, 0) << "three minutes sell something";
  EXPECT_EQ(Lifetime(Count::TruckSales), production.sales);
  EXPECT_EQ(Lifetime(Count::BoxesPacked), production.boxesLanded);
  EXPECT_GT(plantation.handOvers, 0);
  EXPECT_DOUBLE_EQ(Lifetime(Count::CocoaPicked),
                   plantation.handOvers * static_cast<double>(GameValue::CapacityOfForklift / 2.0f));
  EXPECT_NEAR(Lifetime(Count::SecondsPlayed), 180.0, 3.0) << "counted on the clock keeper's three-second tick";
  EXPECT_EQ(Lifetime(Count::DaysPlayed), 1.0);
  EXPECT_GT(Lifetime(Count::BestIncome), 0.0);
  EXPECT_DOUBLE_EQ(Lifetime(Count::CoinsEarned), production.coinsEarned);
  for (Count count : Tally::All) EXPECT_EQ(ThisSeason(count), Lifetime(count)) << Tally::Name(count);

  // Back after 5,000 s: the page pays for the seconds it counted, once.
  timing.RestartAfter(5000);
  const std::optional<OfflinePending> pending = OfflinePending::Load();
  ASSERT_TRUE(pending);
  OfflinePending::Pay(1.0f);
  EXPECT_EQ(Lifetime(Count::SecondsAway), pending->countedSeconds);
  OfflinePending::Pay(1.0f);
  EXPECT_EQ(Lifetime(Count::SecondsAway), pending->countedSeconds) << "nothing owed, nothing counted";
  EXPECT_EQ(Lifetime(Count::DaysPlayed), 1.0) << "the same day";
}

// A count kept as a float would stop at 16,777,216 boxes; the save keeps the double's text.
TEST(Tally, CountsGoOnOneByOneBeyondWhatAFloatHolds) {
  TimingGame timing;
  SettingsStore& store = timing.game.engine().store();
  store.SetString("TallyBoxesPacked", "16777216");
  Tally::Add(Count::BoxesPacked);
  EXPECT_EQ(store.GetString("TallyBoxesPacked"), "16777217");
  Tally::RaiseTo(Count::BestIncome, 12.5);
  Tally::RaiseTo(Count::BestIncome, 3.0);
  EXPECT_EQ(Lifetime(Count::BestIncome), 12.5) << "a best only rises";
  Tally::Add(Count::LevelsBought, -4.0);
  Tally::Add(Count::LevelsBought, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(Lifetime(Count::LevelsBought), 0.0) << "nothing negative or not a number is added";
}

// A damaged count reads as 0, says so once and is mended in the save.
TEST(Tally, ADamagedCountReadsAsZeroAndIsMendedOnce) {
  for (const char* stored : {"nan", "-5", "abc", "inf", "", "1e999"}) {
    SCOPED_TRACE(stored);
    TimingGame timing;
    SettingsStore& store = timing.game.engine().store();
    store.SetString("TallyTruckSales", stored);
    LogCapture log;
    EXPECT_EQ(Lifetime(Count::TruckSales), 0.0);
    EXPECT_EQ(Lifetime(Count::TruckSales), 0.0);
    EXPECT_EQ(log.Count("TallyTruckSales"), 1);
    EXPECT_EQ(store.GetString("TallyTruckSales"), "0");
  }
}

}  // namespace
}  // namespace cacao
