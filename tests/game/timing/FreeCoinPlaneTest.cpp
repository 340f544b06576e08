// The free-coin offer: what it is worth, and the page's ways to take or decline it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TimingGame.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/plantation/FreeCoinCarScript.h"
#include "game/services/AdCard.h"
#include "game/services/AnalyticsLog.h"
#include "game/state/AreaModel.h"
#include "game/state/GameData.h"
#include "game/state/GloBalModel.h"
#include "game/state/NumUtil.h"
#include "game/state/ResourceRoot.h"
#include "game/timing/FreeCoinOffer.h"
#include "game/timing/FreeCoinPlane.h"
#include "game/timing/TimeManager.h"
#include "game/tutorial/GuideData.h"

namespace cacao::test {
namespace {

// One upgrade row as the offer sees it: its area, its current level's cost and stage, its mark.
struct Row {
  const char* area;
  float cost;
  int stage;
  int marked;
};

struct OfferCase {
  const char* what;
  std::vector<Row> rows;
  int areaStage;  // stored for all three areas
  float multiplier;
  float offer;
};

// An area table of one sheet per row ("Sheet0", "Sheet1", ...), each at level 1.
float OfferFor(const OfferCase& c) {
  ScopedTables tables;
  std::string areas = "[";
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    const Row& r = c.rows[i];
    const std::string sheet = "Sheet" + std::to_string(i);
    areas += (i ? "," : "") + std::string("{\"Area\": \"") + r.area + "\", \"SheetName\": \"" + sheet + "\"}";
    tables.Write(sheet, "[{\"Level\": 1, \"Stage\": " + std::to_string(r.stage) + ", \"Cost\": " +
                            std::to_string(r.cost) + ", \"ADCoinEnable\": " + std::to_string(r.marked) + "}]");
    GameData::SetLevelValue(sheet, 1);
  }
  for (const char* area : {"Production", "Office", "Plantation"}) GameData::SetLevelValue(area, c.areaStage);
  return FreeCoinOffer::For(AreaModel(areas + "]").areas(), c.multiplier);
}

TEST(FreeCoinOffer, IsTheMultiplierTimesTheHighestMarkedCostOfTheRowsOfAReachedStage) {
  const OfferCase cases[] = {
      {"no marked row", {{"Production", 500, 1, 0}, {"Office", 800, 1, 0}}, 1, 3, 0},
      {"one of each area", {{"Production", 500, 1, 1}, {"Office", 800, 1, 1}, {"Plantation", 300, 1, 1}}, 1, 3, 2400},
      {"Production above its stage", {{"Production", 900, 3, 1}, {"Plantation", 300, 1, 1}}, 2, 3, 900},
      {"Production at its stage", {{"Production", 900, 2, 1}, {"Plantation", 300, 1, 1}}, 2, 3, 2700},
      // A locked row of a later stage used to set the offer at a thousand times the balance.
      {"Office and Plantation above their stage",
       {{"Office", 700, 5, 1}, {"Plantation", 600, 4, 1}, {"Production", 200, 1, 1}},
       3,
       1.5f,
       300},
      {"Office and Plantation at their stage", {{"Office", 700, 3, 1}, {"Plantation", 600, 2, 1}}, 3, 1.5f, 1050},
      {"an unmarked row costs more", {{"Office", 5000, 1, 0}, {"Plantation", 300, 1, 1}}, 1, 2, 600},
      {"a stage never stored plays stage 1", {{"Production", 400, 1, 1}}, 0, 1, 400},
  };
  for (const OfferCase& c : cases) {
    TestGame game;  // a fresh save for each case
    EXPECT_FLOAT_EQ(OfferFor(c), c.offer) << c.what;
  }
}

class FreeCoinPlaneTest : public ::testing::Test {
 protected:
  void TearDown() override { AnalyticsLog::Current().Close(); }

  // The game started as a player starts it (the services up, so videos and analytics work)
  // with the tutorial at `step` (-1: over), played until the car waits with its offer, and
  // the page opened as the car's tap does.
  void OpenOffer(TimingGame& timing, int step) {
    // A tutorial met at any later step is ended at the start, so the game starts fresh in
    // the tutorial (the car comes at once) and reaches `step` while the car drives in.
    timing.game.engine().store().SetInt("GuideCount", step == -1 ? -1 : 0);
    timing.game.Launch();
    for (int frame = 0; frame < 600 && timing.game.engine().scenes().activeSceneIndex() != 1; ++frame) {
      timing.game.Frames(1);
    }
    if (step == -1) timing.game.Seconds(GloBalModel::Config(GlobalNum::ADCoins_CDTime));
    for (int frame = 0; frame < 60 * 30 && !Car()->isFree; ++frame) timing.game.Frames(1);
    ASSERT_TRUE(Car()->isFree);
    if (step != -1) timing.game.engine().store().SetInt("GuideCount", step);
    FreeCoinPlane::Open();
    page = Ref<FreeCoinPlane>(dynamic_cast<FreeCoinPlane*>(UIManager::Instance().OpenPanels().back()));
    ASSERT_TRUE(page);
    timing.game.Frames(15);  // the frame has scaled in
  }
  static FreeCoinCarScript* Car() { return FreeCoinCarScript::Instance.get(); }
  static int Events(TimingGame& timing, const std::string& id) {
    int n = 0;
    for (const auto& e : AnalyticsLog::ReadLast(timing.game.dataFolder(), 100000)) n += e["id"] == id;
    return n;
  }
  // Plays the sponsored break through and closes it.
  static void WatchTheBreak(TimingGame& timing) {
    AdCard* card = timing.game.world().FindObjectOfType<AdCard>();
    ASSERT_NE(card, nullptr);
    timing.game.Seconds(5.2f);
    timing.TapOn(card->transform().Find("Frame/CloseBtn")->gameObject());
    timing.game.Frames(2);
  }

  Ref<FreeCoinPlane> page;
};

TEST_F(FreeCoinPlaneTest, TakingTheCoinsForAVideoPaysOnceAndReportsFreeCoinBothWays) {
  TimingGame timing(true, "\"ads\": \"local\"");
  OpenOffer(timing, -1);
  EXPECT_EQ(page->valueText->text, NumUtil::NumToString(FreeCoinOffer::Current()));
  EXPECT_TRUE(page->videoIcon->activeSelf());
  const float coins = GameData::GameCoin();
  const float offer = page->value;
  timing.TapOn(page->yesBtn->gameObject());
  timing.game.Frames(1);
  EXPECT_EQ(GameData::GameCoin(), coins) << "nothing before the video has been watched";
  WatchTheBreak(timing);
  EXPECT_FLOAT_EQ(GameData::GameCoin(), coins + offer);
  EXPECT_FALSE(Car()->isFree);
  EXPECT_EQ(Events(timing, "Custom:Ads:free_coin"), 1);
  EXPECT_EQ(Events(timing, "Custom:free_coin"), 1);
  EXPECT_NE(UIManager::Instance().OpenPanels().back(), page.get());
}

TEST_F(FreeCoinPlaneTest, DecliningReportsNothingAndTheNextCarComesTheCycleAfterThisOneLeft) {
  TimingGame timing;
  OpenOffer(timing, -1);
  const float coins = GameData::GameCoin();
  timing.TapOn(page->closeBtn->gameObject());
  EXPECT_EQ(GameData::GameCoin(), coins);
  EXPECT_FALSE(Car()->isFree);
  EXPECT_EQ(Events(timing, "Custom:free_coin"), 0);
  EXPECT_EQ(Events(timing, "Custom:Ads:free_coin"), 0);
  int frames = 0;
  while (!TimeManager::Instance().isEvent && frames++ < 60 * 60) timing.game.Frames(1);
  ASSERT_TRUE(TimeManager::Instance().isEvent) << "the car has left";
  const glm::vec3 gone = Car()->transform().position();
  timing.game.Seconds(GloBalModel::Config(GlobalNum::ADCoins_CDTime) - 0.1f);
  EXPECT_EQ(Car()->transform().position(), gone);
  timing.game.Seconds(0.2f);
  EXPECT_NE(Car()->transform().position(), gone) << "the next car is on its way";
}

// The back key on the page declines as every other page's does, and the car drives off; while
// the tutorial waits for its claim there, the key does nothing.
TEST_F(FreeCoinPlaneTest, TheBackKeyDeclinesOnceTheTutorialIsOver) {
  for (const int step : {GuideData::kOver, 17}) {
    SCOPED_TRACE(step);
    TimingGame timing;
    OpenOffer(timing, step);
    const float coins = GameData::GameCoin();
    ScriptedInput key;
    key.PressKey(Key::Escape);
    timing.game.Frames(2);
    EXPECT_EQ(GameData::GameCoin(), coins);
    const bool declined = step == GuideData::kOver;
    EXPECT_EQ(Car()->isFree, !declined);
    EXPECT_EQ(UIManager::Instance().OpenPanels().back() == page.get(), !declined);
    EXPECT_EQ(Events(timing, "Custom:free_coin"), 0);
    AnalyticsLog::Current().Close();
  }
}

TEST_F(FreeCoinPlaneTest, AVideoThatIsNotReadyLeavesThePageOpenAndTheCarWaiting) {
  TimingGame timing(true, "\"ads\": \"never-ready\"");
  OpenOffer(timing, -1);
  const float coins = GameData::GameCoin();
  timing.TapOn(page->yesBtn->gameObject());
  timing.game.Frames(2);
  EXPECT_EQ(GameData::GameCoin(), coins);
  EXPECT_EQ(UIManager::Instance().OpenPanels().back(), page.get());
  EXPECT_TRUE(Car()->isFree);
  GameObject* tip = timing.game.world().Find("GlobalGameTip");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->GetComponentInChildren<Text>()->text, "Sorry! The video is not ready.");
}

TEST_F(FreeCoinPlaneTest, APageClosedWhileItsVideoPlaysCannotPayAfterwards) {
  TimingGame timing(true, "\"ads\": \"local\"");
  OpenOffer(timing, -1);
  const float coins = GameData::GameCoin();
  timing.TapOn(page->yesBtn->gameObject());
  UIManager::Instance().PopPanel();  // the page goes while the break is on
  WatchTheBreak(timing);
  EXPECT_EQ(GameData::GameCoin(), coins);
  EXPECT_EQ(Events(timing, "Custom:free_coin"), 0);
}

TEST_F(FreeCoinPlaneTest, AtTheTutorialsCarStepTheCoinsComeWithoutAVideo) {
  TimingGame timing(false, "\"ads\": \"local\"");
  OpenOffer(timing, 17);
  EXPECT_FALSE(page->videoIcon->activeSelf());
  // The label fills the button, as far from its left and bottom border as from the others.
  EXPECT_EQ(page->yesText->offsetMin(), -page->yesText->offsetMax());
  EXPECT_GT(page->yesText->offsetMin().x, 0.0f);
  EXPECT_EQ(timing.game.engine().store().GetInt("GuideCount", 0), 18);
  const float coins = GameData::GameCoin();
  const float offer = page->value;
  timing.TapOn(page->yesBtn->gameObject());
  EXPECT_EQ(timing.game.world().FindObjectOfType<AdCard>(), nullptr);
  EXPECT_FLOAT_EQ(GameData::GameCoin(), coins + offer);
  EXPECT_FALSE(Car()->isFree);
  EXPECT_EQ(Events(timing, "Custom:Tutorial:free_coin_complete"), 1);
  EXPECT_EQ(Events(timing, "Custom:free_coin"), 1);
}

}  // namespace
}  // namespace cacao::test
