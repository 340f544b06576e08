// The statistics page as a player opens it from the settings page: the counts the save holds,
// this season's and all time's, in the player's notation, following the game while it is open.
#include <gtest/gtest.h>

#include <string>

#include "PagesTestScene.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/localization/LocalizationText.h"
#include "game/pages/SettingPage.h"
#include "game/pages/StatisticsPage.h"
#include "game/state/NumUtil.h"
#include "game/state/StoreKeys.h"
#include "game/state/Tally.h"

namespace cacao::test {
namespace {

using Row = StatisticsPage::Row;

// Fills the store and restarts the game on it, then reaches the statistics page by taps alone, so
// a test sees what the running game reads back and not values handed to the page.
struct StatisticsScene : PagesTestScene {
  // The notation is static and outlives the scene, so a test that ends in Scientific would pass it
  // on to the next one.
  ~StatisticsScene() { NumUtil::SetNotation(NumUtil::Notation::Short); }

  SettingsStore& store() { return game.engine().store(); }
  // What a grown game's save holds; the game starts again on it.
  void SaveAndRestart(const std::vector<std::pair<std::string, std::string>>& texts,
                      const std::vector<std::pair<std::string, int>>& ints = {},
                      const std::vector<std::pair<std::string, float>>& floats = {}) {
    // Each list goes through the setter for its type: counts are kept as strings, season and beans
    // as ints, sales as floats. Save comes before Restart, because the new start has to find these
    // values in the store.
    for (const auto& [key, value] : texts) store().SetString(key, value);
    for (const auto& [key, value] : ints) store().SetInt(key, value);
    for (const auto& [key, value] : floats) store().SetFloat(key, value);
    store().Save();
    game.Restart();
    UISystem::Current().SetScreenSize({1080, 1920});
    game.LoadScene(1);
    game.Frames(2);
  }

  UIBase* Top() { return UIManager::Instance().OpenPanels().back(); }

  // The gear, then the settings page's statistics button, as a player taps them.
  StatisticsPage* Open() {
    // Each tap is followed by 15 frames so that the page has scaled in before the next button is
    // aimed at. The result is null if the settings page is not on top or has no statistics button,
    // so callers assert on it before use.
    TapOn(mainPage()->setBtn->gameObject());
    game.Frames(15);
    auto* settings = dynamic_cast<SettingPage*>(Top());
    if (!settings || !settings->statisticsBtn) return nullptr;
    TapOn(settings->statisticsBtn->gameObject());
    game.Frames(15);
    return dynamic_cast<StatisticsPage*>(Top());
  }
};

std::string Lifetime(const char* count) { return std::string(Tally::kLifetimePrefix) + count; }
std::string ThisSeason(const char* count) { return std::string(Tally::kSeasonPrefix) + count; }

TEST(StatisticsPage, ShowsEveryCountOfTheSaveForTheSeasonAndAllTimeInThePlayersNotation) {
  StatisticsScene scene;
  // SecondsAway gets no season value on purpose, to show that a missing count reads as zero. The
  // coin and bean rows are fed from the int and float keys at the end, not from tally strings.
  scene.SaveAndRestart({{ThisSeason("BoxesPacked"), "1234"},
                        {Lifetime("BoxesPacked"), "5678901"},
                        {ThisSeason("CocoaPicked"), "999"},
                        {Lifetime("CocoaPicked"), "123456789012"},
                        {ThisSeason("TruckSales"), "42"},
                        {Lifetime("TruckSales"), "4200"},
                        {ThisSeason("SecondsPlayed"), "200"},
                        {Lifetime("SecondsPlayed"), "90000"},
                        {Lifetime("SecondsAway"), "7260"},
                        {ThisSeason("BestIncome"), "12.5"},
                        {Lifetime("BestIncome"), "25000"},
                        {Lifetime("SeasonsSold"), "2"},
                        {ThisSeason("FreeCoinCars"), "3"},
                        {Lifetime("FreeCoinCars"), "17"},
                        {ThisSeason("OffersTaken"), "8"},
                        {Lifetime("OffersTaken"), "1000"}},
                       {{StoreKeys::Season, 3}, {StoreKeys::GoldenBeans, 1500}},
                       {{StoreKeys::SeasonSales, 2.5e6f}, {StoreKeys::LifetimeSales, 7.0e9f}});
  struct Case {
    Row row;
    const char *season, *lifetime;        // 1.23M
    const char *seasonSci, *lifetimeSci;  // 1.23e6
  };
  // Decimals are cut, not rounded: 5678901 shows as 5.67M and 123456789012 as 123.45B. Times keep
  // their two largest units in either notation: 90000 s is 86400 + 3600, so 1d 1h, and 7260 s is
  // 2h 1m. Numbers below a thousand look the same in both notations. A dash marks a row without a
  // season figure, unlike the 0s of a season count that is merely missing.
  const Case cases[] = {
      {Row::CoinsEarned, "2.5M", "7B", "2.5e6", "7e9"},
      {Row::BoxesPacked, "1.23K", "5.67M", "1.23e3", "5.67e6"},
      {Row::CocoaPicked, "999", "123.45B", "999", "1.23e11"},
      {Row::TruckSales, "42", "4.2K", "42", "4.2e3"},
      {Row::TimePlayed, "3m 20s", "1d 1h", "3m 20s", "1d 1h"},
      {Row::TimeAway, "0s", "2h 1m", "0s", "2h 1m"},
      {Row::BestIncome, "12.5/s", "25K/s", "12.5/s", "2.5e4/s"},
      {Row::SeasonsSold, "–", "2", "–", "2"},
      {Row::BeansHeld, "–", "1.5K", "–", "1.5e3"},
      {Row::FreeCoinCars, "3", "17", "3", "17"},
      {Row::OffersTaken, "8", "1K", "8", "1e3"},
  };
  StatisticsPage* page = scene.Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->seasonHeader->text()->text, "Season 3");
  for (const Case& c : cases) {
    EXPECT_EQ(page->Shown(c.row, false), c.season) << StatisticsPage::RowName(c.row);
    EXPECT_EQ(page->Shown(c.row, true), c.lifetime) << StatisticsPage::RowName(c.row);
  }
  // The notation chosen on the settings page, under the page.
  NumUtil::SetNotation(NumUtil::Notation::Scientific);
  // One frame is enough: the open page has to notice the new notation by itself, without being
  // reopened.
  scene.game.Frames(1);
  for (const Case& c : cases) {
    EXPECT_EQ(page->Shown(c.row, false), c.seasonSci) << StatisticsPage::RowName(c.row);
    EXPECT_EQ(page->Shown(c.row, true), c.lifetimeSci) << StatisticsPage::RowName(c.row);
  }
}

TEST(StatisticsPage, FollowsTheCountsWhileOpenAndClosesBackToTheSettings) {
  StatisticsScene scene;
  StatisticsPage* page = scene.Open();
  ASSERT_NE(page, nullptr);
  // Nothing was stored beforehand, so absent counts show as zero and not as blanks.
  EXPECT_EQ(page->Shown(Row::TruckSales, false), "0");
  EXPECT_EQ(page->Shown(Row::TimePlayed, true), "0s");
  // The trucks sell and the clock keeper counts the time behind the page.
  Tally::Add(Tally::Count::TruckSales, 3);
  // One Add raises both columns, this season's and all time's, as the truck sales below show.
  Tally::Add(Tally::Count::CoinsEarned, 1500);
  scene.game.Seconds(3.5f);
  EXPECT_EQ(page->Shown(Row::TruckSales, false), "3");
  EXPECT_EQ(page->Shown(Row::TruckSales, true), "3");
  // Only the leading digits of 1500 are compared, which leaves the rest of the text open.
  EXPECT_EQ(page->Shown(Row::CoinsEarned, true).substr(0, 3), "1.5") << page->Shown(Row::CoinsEarned, true);
  EXPECT_NE(page->Shown(Row::TimePlayed, true), "0s");

  scene.TapOn(page->closeBtn->gameObject());
  scene.TapOn(page->closeBtn->gameObject());  // a second tap while it scales out
  scene.game.Seconds(0.5f);
  // Had the second tap closed another panel, the main page would be on top and the cast would give
  // null.
  EXPECT_NE(dynamic_cast<SettingPage*>(scene.Top()), nullptr) << "the settings page is in front again";
}

TEST(StatisticsPage, ADamagedCountInTheSaveShowsAsZeroAndIsToldOnce) {
  // Three kinds of damage: a text that parses as a float but is no number, a negative count, and
  // no number at all. Each gets a scene of its own, so what one logged cannot count for the next.
  for (const char* damaged : {"nan", "-5", "abc"}) {
    StatisticsScene scene;
    // Captures from before the restart, so a message logged while the save is being loaded is
    // counted too.
    LogCapture log;
    scene.SaveAndRestart({{Lifetime("BoxesPacked"), damaged}, {ThisSeason("BoxesPacked"), "7"}});
    StatisticsPage* page = scene.Open();
    ASSERT_NE(page, nullptr);
    // The page stays open over many frames, so a warning repeated at each refresh would push the
    // count above one.
    scene.game.Frames(30);
    EXPECT_EQ(page->Shown(Row::BoxesPacked, true), "0") << damaged;
    // The intact season value beside it must survive: damage in one key does not reset the other.
    EXPECT_EQ(page->Shown(Row::BoxesPacked, false), "7") << damaged;
    EXPECT_EQ(log.Count(Lifetime("BoxesPacked")), 1) << damaged;
  }
}

}  // namespace
}  // namespace cacao::test
