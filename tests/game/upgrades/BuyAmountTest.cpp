// The pages' x1 / x10 / max switch: what one press of a row's buy button buys, as the player
// sees it on the button and in the balance, what the press reports, the free offer after a
// group, the choice kept across a restart, and the tutorial's guided buys at one level.
#include <gtest/gtest.h>

#include "UpgradesScene.h"
#include "engine/core/Log.h"
#include "game/core/AudioManager.h"
#include "game/core/ChoiceRow.h"
#include "game/core/GuideHook.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/state/ChainModel.h"
#include "game/state/GameValue.h"
#include "game/state/NumUtil.h"
#include "game/state/StoreKeys.h"
#include "game/state/ValueModel.h"
#include "game/tutorial/GuideData.h"
#include "game/upgrades/BuyAmount.h"
#include "game/upgrades/LevelWorth.h"
#include "game/upgrades/ShortTime.h"

namespace cacao::test {
namespace {

constexpr const char* kPrice = "ChocolateUnitPrice";  // the office's: stage 1 is levels 1-3, stage 2 levels 4-19
constexpr const char* kPriceEvent = "upgrade_office:ChocolateUnitPrice";

// The shipped sheet's row at `level`, read afresh from its file.
ValueVO SheetRow(const char* sheet, int level) {
  const auto rows = ValueModel::ReadSheet(sheet);
  for (const ValueVO& row : *rows) {
    if (row.Level == level) return row;
  }
  ADD_FAILURE() << sheet << " has no level " << level;
  return {};
}
// What `levels` levels from `level` cost by the sheet: each row's cost takes it to the next.
float SheetCost(const char* sheet, int level, int levels) {
  double total = 0.0;
  for (int k = 0; k < levels; ++k) total += SheetRow(sheet, level + k).Cost;
  return static_cast<float>(total);
}

class BuyAmountSwitch : public ::testing::Test {
 protected:
  // The office at `stage` with the price row at `level` and `coins`, its page open.
  UpgradeItem* OpenOffice(int stage, int level, float coins) {
    GameData::SetLevelValue("Office", stage);
    GameData::SetLevelValue(kPrice, level);
    GameValue::LoadValue(kPrice);  // the price the world sells at, as a save at this level starts with
    GameData::SetGameCoin(coins);
    scene.Open("Office");
    return scene.Row(kPrice);
  }
  // A tap on the switch's button for `amount`, where it shows on screen.
  void Switch(int amount) {
    Button* button = scene.Page()->buyAmountRow->ButtonOf(amount);
    ASSERT_NE(button, nullptr);
    scene.Tap(button->gameObject());
  }
  void Close() {
    UIManager::Instance().PopPanel();
    scene.game.Frames(1);
  }
  // The count over the row's shown button ("" on x1, where none shows).
  static std::string CountOn(const UpgradeItem& row) {
    const bool buy = UpgradesScene::Shown(row.UpgradeBtn);
    const Ref<GameObject>& badge = buy ? row.countBadge : row.disCountBadge;
    if (!badge || !badge->activeInHierarchy()) return "";
    return buy ? row.countText->text : row.disCountText->text;
  }
  // Every "level" the event of this name reported, in order.
  std::vector<int> LevelsReported(const std::string& name) {
    std::vector<int> levels;
    for (const auto& e : scene.Events()) {
      if (e.value("id", "") == "Custom:" + name + ":level") levels.push_back(e["value"].get<int>());
    }
    return levels;
  }

  UpgradesScene scene;
};

TEST_F(BuyAmountSwitch, APressBuysTheGroupTheSwitchAsksForAtTheSheetsSummedCost) {
  struct Case {
    const char* what;
    int amount, level;
    int coinsForLevels;  // coins for this many levels plus one coin; -1: exactly the next level's cost; 0: plenty
    int levels;          // what the press buys (0: nothing, the button is the disabled one)
    int shownLevels;     // the group the button shows
    const char* count;
  };
  const Case cases[] = {
      {"x1", BuyAmount::kOne, 5, 0, 1, 1, ""},
      {"x10 in the middle of the stage", BuyAmount::kTen, 5, 0, 10, 10, "x10"},
      {"x10 cut by the stage's maximum", BuyAmount::kTen, 14, 0, 5, 5, "x5"},
      {"x10 short of coins", BuyAmount::kTen, 5, 9, 0, 10, "x10"},
      {"max with coins for no level", BuyAmount::kMax, 5, -1, 0, 1, "x1"},
      {"max with coins for one level", BuyAmount::kMax, 5, 1, 1, 1, "x1"},
      {"max with coins for several levels", BuyAmount::kMax, 5, 3, 3, 3, "x3"},
      {"max at the stage's end", BuyAmount::kMax, 18, 0, 1, 1, "x1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float coins = c.coinsForLevels == 0    ? 1e9f
                        : c.coinsForLevels == -1 ? SheetRow(kPrice, c.level).Cost
                                                 : SheetCost(kPrice, c.level, c.coinsForLevels) + 1.0f;
    UpgradeItem* row = OpenOffice(2, c.level, coins);
    ASSERT_NE(row, nullptr);
    Switch(c.amount);
    const float shownCost = SheetCost(kPrice, c.level, c.shownLevels);
    EXPECT_EQ(UpgradesScene::ButtonOf(*row), c.levels > 0 ? "buy" : "disabled");
    EXPECT_EQ(c.levels > 0 ? row->costText->text : row->disCostText->text, NumUtil::NumToString(shownCost));
    EXPECT_EQ(CountOn(*row), c.count);

    row->UpgradeBtn->gameObject().SetActive(true);  // a tap lands on the buy button even where it is hidden
    scene.Tap(row->UpgradeBtn);
    EXPECT_EQ(GameData::GetLevelValue(kPrice), c.level + c.levels);
    EXPECT_FLOAT_EQ(GameData::GameCoin(), c.levels > 0 ? coins - shownCost : coins);
    Close();
  }
  // At the stage's end the row is full: nothing more to buy, whatever the switch says.
  UpgradeItem* full = OpenOffice(2, 19, 1e9f);
  EXPECT_EQ(UpgradesScene::ButtonOf(*full), "disabled");
  EXPECT_EQ(full->disCostText->text, "Max level");
  EXPECT_EQ(CountOn(*full), "");
}

TEST_F(BuyAmountSwitch, OnePressIsOnePurchaseReportedLevelByLevel) {
  UpgradeItem* row = OpenOffice(2, 5, 1e9f);
  Switch(BuyAmount::kTen);
  int refreshes = 0;
  const auto counted = MessageHandler::Lambda([&](const MessageData*) { ++refreshes; });
  MessageCenter::Instance().Register(MessageName::UpGrade_Item, counted);
  const auto sounds = [] {
    int n = 0;
    for (Transform* t : AudioManager::Instance()->transform().children())
      n += t->gameObject().name() == "Audio/ui_upgrade";
    return n;
  };
  const int soundsBefore = sounds();
  scene.Tap(row->UpgradeBtn);
  scene.Tap(row->UpgradeBtn);  // the same frame: still one group
  MessageCenter::Instance().Remove(MessageName::UpGrade_Item, counted);
  EXPECT_EQ(GameData::GetLevelValue(kPrice), 15);
  EXPECT_FLOAT_EQ(GameData::GameCoin(), 1e9f - SheetCost(kPrice, 5, 10));
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(sounds() - soundsBefore, 1);
  EXPECT_EQ(LevelsReported(kPriceEvent), (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(row->progressValueText->text, "15/19");
}

// The free offer is judged once the group is bought, against the next single level: a
// group that leaves the coins for one more level (if not for another group) offers nothing.
TEST_F(BuyAmountSwitch, TheFreeMarkFollowsTheLastLevelBoughtAgainstTheNextSingleLevel) {
  const float group = SheetCost(kPrice, 5, 10);
  const float next = SheetRow(kPrice, 15).Cost;
  UpgradeItem* row = OpenOffice(2, 5, group + next + 1.0f);
  Switch(BuyAmount::kTen);
  scene.Tap(row->UpgradeBtn);
  EXPECT_EQ(GameData::GetLevelValue(kPrice), 15);
  EXPECT_EQ(GameData::GetFreeUpGrade("Office"), "");
  EXPECT_EQ(UpgradesScene::ButtonOf(*row), "disabled");  // the next four levels are more than is left
  EXPECT_EQ(CountOn(*row), "x4");
  Close();

  // At max the coins run out inside the group: the level after it is offered for a video.
  row = OpenOffice(2, 5, SheetCost(kPrice, 5, 3) + 1.0f);
  Switch(BuyAmount::kMax);
  scene.Tap(row->UpgradeBtn);
  EXPECT_EQ(GameData::GetLevelValue(kPrice), 8);
  EXPECT_EQ(GameData::GetFreeUpGrade("Office"), kPrice);
  EXPECT_EQ(UpgradesScene::ButtonOf(*row), "free");
}

TEST_F(BuyAmountSwitch, TheSmallLineSpeaksOfTheWholeGroup) {
  UpgradeItem* row = OpenOffice(2, 5, 1e9f);
  Switch(BuyAmount::kTen);
  // A better price sells the same goods for more: the price ten levels up against today's,
  // at the chain's rate, for what the ten levels cost together.
  const ChainThroughput now = ChainModel::Compute(ChainInputs::FromGameValue());
  const double gain = static_cast<double>(now.rate) * (SheetRow(kPrice, 15).Value - SheetRow(kPrice, 5).Value);
  ASSERT_GT(gain, 0.0);
  const double payback = static_cast<double>(SheetCost(kPrice, 5, 10)) / gain;
  EXPECT_EQ(row->worthText->text, "affordable now · payback " + ShortTime::Text(payback));
}

TEST_F(BuyAmountSwitch, TheChoiceIsOneForEveryAreaAndSurvivesARestart) {
  scene.Open("Office");
  EXPECT_EQ(scene.Page()->buyAmountRow->chosen(), BuyAmount::kOne);  // a fresh save buys one level
  Switch(BuyAmount::kMax);
  Close();
  scene.Open("Plantation");
  EXPECT_EQ(scene.Page()->buyAmountRow->chosen(), BuyAmount::kMax);
  Close();

  scene.Restart();
  GameData::SetGameCoin(1e9f);
  scene.Open("Production");
  EXPECT_EQ(scene.Page()->buyAmountRow->chosen(), BuyAmount::kMax);
  UpgradeItem* load = scene.Row("CapacityOfForklift");
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(CountOn(*load), "x2");  // levels 1 to 3 of stage 1
  Close();

  // A number the switch does not offer (a damaged save) buys one level.
  scene.game.engine().store().SetInt(StoreKeys::BuyAmount, 7);
  LogCapture log;
  EXPECT_EQ(BuyAmount::Current(), BuyAmount::kOne);
  EXPECT_TRUE(log.Contains("BuyAmount"));
}

// The guide points at a buy button and waits for the one level its step speaks of.
TEST_F(BuyAmountSwitch, TheTutorialsGuidedBuyBuysOneLevelWithTheSwitchOnMax) {
  BuyAmount::Choose(BuyAmount::kMax);
  GuideHook::Set({[](RectTransform&, glm::vec3) {}, [] {}, nullptr});
  GuideData::SetGuideCount(2);
  GameData::SetGameCoin(1e9f);
  scene.Open("Plantation");
  scene.game.Seconds(0.35f);
  ASSERT_EQ(GuideData::GuideCount(), 3);
  UpgradeItem* efficiency = scene.Row("EfficiencyOfWorkers");
  EXPECT_EQ(scene.Page()->buyAmountRow->chosen(), BuyAmount::kOne);
  EXPECT_EQ(CountOn(*efficiency), "");
  scene.Tap(efficiency->UpgradeBtn);
  EXPECT_EQ(GameData::GetLevelValue("EfficiencyOfWorkers"), 2);
  EXPECT_FLOAT_EQ(GameData::GameCoin(), 1e9f - SheetRow("EfficiencyOfWorkers", 1).Cost);
  EXPECT_EQ(GuideData::GuideCount(), 4);
  GuideHook::Clear();
  EXPECT_EQ(BuyAmount::Chosen(), BuyAmount::kMax);  // the player's choice waits for the tutorial's end
}

}  // namespace
}  // namespace cacao::test
