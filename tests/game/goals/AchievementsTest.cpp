#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "../timing/TimingGame.h"
#include "engine/store/SettingsStore.h"
#include "game/core/UIManager.h"
#include "game/goals/AchievementBanner.h"
#include "game/goals/AchievementMarks.h"
#include "game/goals/AchievementPage.h"
#include "game/goals/AchievementRow.h"
#include "game/pages/MainPage.h"
#include "game/production/DiamAnim.h"
#include "game/seasons/SeasonSale.h"
#include "game/state/AchievementModel.h"
#include "game/state/GameData.h"
#include "game/state/Season.h"
#include "game/state/Tally.h"

namespace cacao {
namespace {

using test::TimingGame;
using Achievement = AchievementModel::Achievement;

const Achievement& Tier(std::string_view id) {
  const Achievement* a = AchievementModel::Instance().Find(id);
  EXPECT_NE(a, nullptr) << id;
  return *a;
}

template <class T>
std::vector<T*> Live(test::TestGame& game) {
  std::vector<T*> found;
  game.world().FindObjectsOfType(found);
  return found;
}

std::string BannerTitle(test::TestGame& game) {
  const auto banners = Live<AchievementBanner>(game);
  return banners.size() == 1 && banners[0]->titleText ? banners[0]->titleText->text : "";
}

// A count exactly at a target reaches it, with its banner, its mark and its diamonds; one below
// reaches nothing. Each case sets the stored count one below the kind's first target, starts the
// game, and then adds the last one where the game counts it.
TEST(Achievements, ACountReachesItsTargetExactlyThereAndNotOneBelow) {
  struct Case {
    const char* id;
    const char* key;  // the stored count, one below the target before the start
    double below;
    Tally::Count count;
    double last;  // what the game adds to reach it
    const char* title;
  };
  const Case cases[] = {
      {"BoxesPacked_1", "TallyBoxesPacked", 99, Tally::Count::BoxesPacked, 1, "Packer I"},
      {"LevelsBought_1", "TallyLevelsBought", 9, Tally::Count::LevelsBought, 1, "Upgrader I"},
      {"CoinsThisSeason_1", "SeasonSales", 99999, Tally::Count::CoinsEarned, 1, "Season Earner I"},
      // Hours away are counted in seconds: one second short of an hour is not an hour.
      {"HoursAway_1", "TallySecondsAway", 3599, Tally::Count::SecondsAway, 1, "Night Shift I"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    TimingGame timing;
    SettingsStore& store = timing.game.engine().store();
    if (std::string(c.key) == "SeasonSales")
      store.SetFloat(c.key, static_cast<float>(c.below));
    else
      store.SetString(c.key, std::to_string(static_cast<long long>(c.below)));
    store.SetInt("GameDiam", 3);
    timing.Start();
    timing.game.Frames(10);
    EXPECT_FALSE(AchievementMarks::Reached(c.id));
    EXPECT_EQ(GameData::GameDiam(), 3);
    EXPECT_TRUE(Live<AchievementBanner>(timing.game).empty());

    Tally::Add(c.count, c.last);
    timing.game.Frames(1);
    ASSERT_TRUE(AchievementMarks::Reached(c.id));
    EXPECT_TRUE(std::regex_match(*AchievementMarks::ReachedAt(c.id), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d)")))
        << *AchievementMarks::ReachedAt(c.id);
    EXPECT_EQ(GameData::GameDiam(), 3 + Tier(c.id).row.diamonds);
    EXPECT_EQ(BannerTitle(timing.game), c.title);
    // Saved with the diamonds: a restart finds both and pays nothing more.
    timing.RestartAfter(0);
    timing.game.Frames(10);
    EXPECT_TRUE(AchievementMarks::Reached(c.id));
    EXPECT_EQ(GameData::GameDiam(), 3 + Tier(c.id).row.diamonds);
  }
}

// Counts that pass three targets in one frame (two tiers of boxes and the first of the levels)
// give three banners, one after the other in the sheet's order, each paying as it shows, its
// diamonds flying from it; never two banners at once.
TEST(Achievements, TargetsReachedInOneFrameAreAnnouncedOneAfterTheOther) {
  TimingGame timing;
  timing.game.engine().store().SetInt("GameDiam", 0);
  timing.Start();
  timing.game.Frames(5);
  Tally::Add(Tally::Count::BoxesPacked, 10000);
  Tally::Add(Tally::Count::LevelsBought, 10);

  std::vector<std::string> shown;
  int most = 0;
  bool flew = false;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    timing.game.Frames(1);
    const auto banners = Live<AchievementBanner>(timing.game);
    most = std::max<int>(most, static_cast<int>(banners.size()));
    const std::string title = BannerTitle(timing.game);
    if (!title.empty() && (shown.empty() || shown.back() != title)) {
      shown.push_back(title);
      // Its diamonds pop out of the banner's diamond (at most 150 units away), not out of
      // wherever the banner stood before it was placed.
      const glm::vec3 from = banners[0]->FlyFrom()->position();
      for (DiamAnim* diamond : Live<DiamAnim>(timing.game)) {
        if (diamond->diaStart.get() != banners[0]->FlyFrom()) continue;
        flew = true;
        EXPECT_LT(glm::distance(glm::vec2(diamond->transform().position()), glm::vec2(from)), 215.0f) << title;
      }
    }
    if (shown.size() == 1) {
      EXPECT_FALSE(AchievementMarks::Reached("BoxesPacked_2")) << "the second waits for the first banner to go";
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Packer I", "Packer II", "Upgrader I"}));
  EXPECT_EQ(most, 1);
  EXPECT_TRUE(flew) << "the diamonds fly from the banner";
  for (const char* id : {"BoxesPacked_1", "BoxesPacked_2", "LevelsBought_1"}) EXPECT_TRUE(AchievementMarks::Reached(id));
  EXPECT_FALSE(AchievementMarks::Reached("BoxesPacked_3"));
  EXPECT_EQ(GameData::GameDiam(),
            Tier("BoxesPacked_1").row.diamonds + Tier("BoxesPacked_2").row.diamonds + Tier("LevelsBought_1").row.diamonds);
}

// The marks and the lifetime counts outlast a sale of the works while the season's start again:
// nothing reached is paid twice, and the sale itself reaches the first seasons-sold tier.
TEST(Achievements, MarksAndLifetimeCountsOutlastASaleOfTheWorks) {
  TimingGame timing;
  SettingsStore& store = timing.game.engine().store();
  for (const char* area : {"Plantation", "Production", "Office"}) store.SetInt(std::string(area) + "_Level", 3);
  store.SetFloat("SeasonSales", 2e11f);
  store.SetFloat("LifetimeSales", 2e11f);
  store.SetString("TallyBoxesPacked", "150");
  store.SetString("SeasonTallyBoxesPacked", "150");
  store.SetInt("GameDiam", 0);
  timing.Start();
  timing.game.Seconds(15.0f);
  for (const char* id : {"CoinsThisSeason_1", "CoinsThisSeason_2", "CoinsEarned_1", "BoxesPacked_1"})
    ASSERT_TRUE(AchievementMarks::Reached(id)) << id;
  const std::string when = *AchievementMarks::ReachedAt("BoxesPacked_1");
  const int diamonds = GameData::GameDiam();
  const double boxes = Tally::Read(Tally::Count::BoxesPacked, Tally::Scope::Lifetime);

  ASSERT_TRUE(SeasonSale::Sell());
  timing.game.Seconds(5.0f);
  ASSERT_EQ(Season::Number(), 2);
  EXPECT_EQ(AchievementMarks::ReachedAt("BoxesPacked_1"), when);
  EXPECT_TRUE(AchievementMarks::Reached("CoinsThisSeason_2"));
  EXPECT_GE(Tally::Read(Tally::Count::BoxesPacked, Tally::Scope::Lifetime), boxes);
  EXPECT_LT(Tally::Read(Tally::Count::BoxesPacked, Tally::Scope::Season), boxes);
  EXPECT_LT(Tally::Read(Tally::Count::CoinsEarned, Tally::Scope::Season), 1e5);
  EXPECT_TRUE(AchievementMarks::Reached("SeasonsSold_1"));
  EXPECT_EQ(GameData::GameDiam(), diamonds + Tier("SeasonsSold_1").row.diamonds);
}

// The page, from the main page's trophy: every achievement a page of rows at a time, each with
// its count against its target, a reached one with its date; the arrows turn the pages.
TEST(Achievements, ThePageListsEveryAchievementWithItsProgressAndDate) {
  TimingGame timing;
  SettingsStore& store = timing.game.engine().store();
  store.SetFloat("SeasonSales", 42000.0f);
  store.SetFloat("LifetimeSales", 42000.0f);
  store.SetString("AchievedCoinsEarned_1", "2033-05-18 03:33");  // a mark from before
  timing.Start();
  timing.game.Frames(2);
  MainPage* main = UIManager::Instance().mainPage.get();
  ASSERT_TRUE(main && main->goalBtn);
  timing.TapOn(main->goalBtn->gameObject());
  timing.game.Seconds(0.5f);
  auto* page = dynamic_cast<AchievementPage*>(UIManager::Instance().OpenPanels().back());
  ASSERT_NE(page, nullptr);

  const auto& all = AchievementModel::Instance().achievements();
  const std::vector<AchievementRow*> rows = page->Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(page->PageCount(), static_cast<int>((all.size() + rows.size() - 1) / rows.size()));
  EXPECT_EQ(page->pageText->text, "1 / " + std::to_string(page->PageCount()));
  EXPECT_EQ(rows[0]->titleText->text, "Season Earner I");
  EXPECT_EQ(rows[0]->desText->text, "Earn 100K coins in one season");
  EXPECT_EQ(rows[0]->progressText->text, "42K / 100K");
  EXPECT_FLOAT_EQ(rows[0]->progressImg->fillAmount, 0.42f);
  EXPECT_FALSE(rows[0]->dateText->gameObject().activeSelf());
  // The reached one: full, its count held at the target, its date shown.
  const AchievementRow* reached = rows[4];
  EXPECT_EQ(reached->titleText->text, "Fortune I");
  EXPECT_EQ(reached->progressText->text, "10M / 10M");
  EXPECT_FLOAT_EQ(reached->progressImg->fillAmount, 1.0f);
  EXPECT_TRUE(reached->dateText->gameObject().activeSelf());
  EXPECT_EQ(reached->dateText->text, "Reached 2033-05-18 03:33");

  // Through every page to the last, which shows only the rows left.
  std::vector<std::string> titles;
  for (int p = 0; p < page->PageCount(); ++p) {
    if (p > 0) timing.TapOn(page->nextBtn->gameObject());
    timing.game.Frames(1);
    EXPECT_EQ(page->CurrentPage(), p);
    for (AchievementRow* row : rows) {
      if (row->gameObject().activeSelf()) titles.push_back(row->titleText->text);
    }
  }
  EXPECT_EQ(titles.size(), all.size());
  EXPECT_EQ(titles.back(), "Regular III");
  EXPECT_FALSE(page->nextBtn->interactable);
  timing.TapOn(page->prevBtn->gameObject());
  timing.game.Frames(1);
  EXPECT_EQ(page->CurrentPage(), page->PageCount() - 2);
}

}  // namespace
}  // namespace cacao
