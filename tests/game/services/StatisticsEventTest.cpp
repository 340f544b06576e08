// The counts of what the player has done reach the events file: one "statistics" event as a
// session starts (for the sessions before it) and as the game goes to the background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesGame.h"
#include "engine/store/SettingsStore.h"
#include "game/services/AnalyticsLog.h"
#include "game/state/StoreKeys.h"
#include "game/state/Tally.h"

namespace cacao::test {
namespace {

std::vector<nlohmann::json> StatisticsEvents(const TestGame& game) {
  std::vector<nlohmann::json> found;
  for (nlohmann::json& event : AnalyticsLog::ReadLast(game.dataFolder(), 100000)) {
    if (event["id"] == "Custom:statistics") found.push_back(std::move(event));
  }
  return found;
}

TEST(StatisticsEvent, EachSessionStartAndEachTripToTheBackgroundCarriesEveryCount) {
  ServicesGame services;
  services.IntoTheGame();
  services.game.Frames(10);
  EXPECT_TRUE(StatisticsEvents(services.game).empty()) << "a game never played before has nothing to tell";

  SettingsStore& store = services.game.engine().store();
  store.SetString(std::string(Tally::kLifetimePrefix) + "CocoaPicked", "123456789012");
  store.SetString(std::string(Tally::kSeasonPrefix) + "CocoaPicked", "34");
  store.SetInt(StoreKeys::Season, 2);
  store.SetInt(StoreKeys::GoldenBeans, 40);
  Tally::Add(Tally::Count::TruckSales, 5);
  services.game.Seconds(4.0f);  // the clock keeper counts the seconds played
  services.game.engine().EnterBackground();
  std::vector<nlohmann::json> events = StatisticsEvents(services.game);
  ASSERT_EQ(events.size(), 1u);
  const nlohmann::json away = events.back()["fields"];
  EXPECT_EQ(events.back()["kind"], "design");
  for (const Tally::Count count : Tally::All) {
    EXPECT_TRUE(away.contains(Tally::SnakeName(count))) << Tally::SnakeName(count);
    EXPECT_TRUE(away.contains("season_" + Tally::SnakeName(count))) << Tally::SnakeName(count);
  }
  EXPECT_EQ(away["cocoa_picked"].get<double>(), 123456789012.0) << "every digit of a count past a float's";
  EXPECT_EQ(away["season_cocoa_picked"].get<double>(), 34.0);
  EXPECT_EQ(away["truck_sales"].get<double>(), 5.0);
  EXPECT_GE(away["seconds_played"].get<double>(), 3.0);
  EXPECT_EQ(away["season"], 2);
  EXPECT_EQ(away["golden_beans"], 40);

  // The next start tells the same counts once, however often the scene is entered.
  services.game.engine().ReturnFromBackground(1.0);
  services.game.Restart();
  UISystem::Current().SetScreenSize({1080, 1920});
  services.game.Launch();
  services.IntoTheGame();
  services.game.Frames(10);
  services.game.LoadScene(1);  // a sale of the works enters the scene again
  services.game.Frames(10);
  events = StatisticsEvents(services.game);
  ASSERT_EQ(events.size(), 2u);
  const nlohmann::json& back = events.back()["fields"];
  EXPECT_EQ(back["cocoa_picked"].get<double>(), 123456789012.0);
  EXPECT_EQ(back["truck_sales"].get<double>(), 5.0);
  EXPECT_EQ(back["seconds_played"], away["seconds_played"]);
}

}  // namespace
}  // namespace cacao::test
