#include <gtest/gtest.h>

#include <functional>

#include "app/BalanceFigures.h"

namespace cacao {
namespace {

// A played game in minute rows: income(m) at the minute ending m seconds into the run.
BalanceFigures::Inputs Game(long minutes, const std::function<double(long)>& income) {
  BalanceFigures::Inputs in;
  for (long m = 60; m <= minutes * 60; m += 60) {
    SimulationLog::Row row;
    row.seconds = m;
    row.incomePerSecond = income(m);
    in.rows.push_back(row);
  }
  in.playedSeconds = static_cast<double>(minutes * 60);
  for (auto& area : in.stageAt) area[1] = 0.0;
  return in;
}

constexpr int kPlantation = 0, kProduction = 1, kOffice = 2;

// Flat at 100/s while the player saves up for Production's stage 2 (20:30 to 55:00), one
// truck's big sale in the minute it advances, 1000/s up to everything bought at 1:30:00, and
// next to nothing after it. The first minute only saw the chain fill up.
BalanceFigures::Inputs SavingUpGame() {
  BalanceFigures::Inputs in = Game(100, [](long m) {
    if (m == 60) return 5.0;
    if (m < 3300) return 100.0;
    if (m == 3300) return 500.0;
    return m <= 5400 ? 1000.0 : 1.0;
  });
  in.opening.firstSale = 50.0;
  in.stageAt[kOffice][2] = 600.0;
  in.stageAt[kPlantation][2] = 1230.0;
  in.stageAt[kProduction][2] = 3300.0;
  in.everythingAt = 5400.0;
  return in;
}

TEST(BalanceFigures, LongStretchesRunBetweenStageChangesUntilEverythingIsBoughtOnFiveMinuteIncome) {
  const BalanceFigures figures(SavingUpGame());
  const std::vector<BalanceFigures::Stretch> stretches = figures.LongStretches();
  // 0:00-10:00 and 10:00-20:30 are too short to count.
  ASSERT_EQ(stretches.size(), 2u);
  EXPECT_EQ(stretches[0].from, 1230.0);
  EXPECT_EQ(stretches[0].to, 3300.0);
  EXPECT_EQ(stretches[1].from, 3300.0);
  EXPECT_EQ(stretches[1].to, 5400.0) << "the flat hours after everything was bought are no stretch to grow in";
  // The big sale weighs a fifth: (4 x 100 + 500) / 5.
  EXPECT_DOUBLE_EQ(stretches[0].endIncome, 180.0);
  EXPECT_DOUBLE_EQ(stretches[0].Ratio(), 1.8);
  EXPECT_DOUBLE_EQ(stretches[1].startIncome, 180.0);
  EXPECT_DOUBLE_EQ(stretches[1].endIncome, 1000.0);
}

TEST(BalanceFigures, TheFlattestTwentyMinutesSkipTheFillingMinuteAndEndBeforeEverythingIsBought) {
  const std::optional<BalanceFigures::Stretch> flattest = BalanceFigures(SavingUpGame()).FlattestWindow();
  ASSERT_TRUE(flattest.has_value());
  // Flat from the first whole minute of sales on; the filling minute (5/s) would make the
  // start look like growth, and the drop after everything was bought like a fall.
  EXPECT_EQ(flattest->from, 120.0);
  EXPECT_EQ(flattest->to, 1320.0);
  EXPECT_DOUBLE_EQ(flattest->Ratio(), 1.0);

  // A game that has played less than twenty minutes of sales has no such stretch.
  BalanceFigures::Inputs shortGame = Game(20, [](long) { return 10.0; });
  shortGame.opening.firstSale = 30.0;
  EXPECT_FALSE(BalanceFigures(shortGame).FlattestWindow().has_value());
}

TEST(BalanceFigures, EachAreasStagesReadTheMinuteTheyStartedAndEndedIn) {
  const std::vector<BalanceFigures::Span> spans = BalanceFigures(SavingUpGame()).Spans();
  // Stage 1 and 2 of each area; stages 3 to 5 were not reached.
  ASSERT_EQ(spans.size(), 6u);
  const BalanceFigures::Span& officeOne = spans[4];
  EXPECT_EQ(officeOne.area, kOffice);
  EXPECT_EQ(officeOne.stage, 1);
  EXPECT_TRUE(officeOne.left);
  EXPECT_EQ(officeOne.to, 600.0);
  EXPECT_DOUBLE_EQ(officeOne.startIncome, 100.0) << "the run's start reads the first whole minute of sales";
  const BalanceFigures::Span& productionTwo = spans[3];
  EXPECT_EQ(productionTwo.area, kProduction);
  EXPECT_EQ(productionTwo.stage, 2);
  EXPECT_FALSE(productionTwo.left);
  EXPECT_EQ(productionTwo.to, 6000.0) << "a stage not left runs to the run's end";
  EXPECT_DOUBLE_EQ(productionTwo.startIncome, 500.0);
  EXPECT_DOUBLE_EQ(productionTwo.endIncome, 1.0);
  // A stage entered between two minute marks reads the minute that holds the moment.
  EXPECT_DOUBLE_EQ(BalanceFigures(SavingUpGame()).MinuteIncome(3290.5), 500.0);
}

}  // namespace
}  // namespace cacao
