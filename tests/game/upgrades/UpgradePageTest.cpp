// The upgrade pages in the real game scene, driven by taps on screen points: opening from a
// building, the stage's progress, the buttons a balance shows, buying, the free level, the
// stage advance and closing.
#include <gtest/gtest.h>

#include "UpgradesScene.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/core/MessageCenter.h"
#include "game/pages/GlobalGameTip.h"
#include "game/plantation/OfficeScript.h"
#include "game/plantation/TreeParents.h"
#include "game/production/FactoryScript.h"
#include "game/state/GameValue.h"

namespace cacao::test {
namespace {

// Writes levels straight into the game data, with no cost and no purchase. A test that does this
// under an open page has to send "UpGrade_Item" itself before the page counts the new levels.
void SetLevels(const std::vector<std::pair<const char*, int>>& levels) {
  for (const auto& [sheet, level] : levels) GameData::SetLevelValue(sheet, level);
}

// One scene serves all three buildings, so each round has to close its page before the next tap: a
// request made while a page is open opens nothing. Opening an area for the first time also moves
// its stage from 0 to 1, which is why the level is read both before and after the tap.
TEST(UpgradePage, EachBuildingOpensItsAreaAtStageOneWithTheCameraOnItAndClosingZoomsBack) {
  UpgradesScene scene;
  CameraController* camera = CameraController::Instance();
  struct Case {
    const GameObject* building;
    const char* area;
    const char* title;
    std::size_t rows;
  };
  // Built after the scene, because the building pointers come from the scripts' Instance, which
  // belongs to the running game scene.
  const Case cases[] = {{TreeParents::Instance->target.get(), "Plantation", "Plantation", 4},
                        {FactoryScript::Instance->target.get(), "Production", "Factory", 6},
                        {OfficeScript::Instance->target.get(), "Office", "Office", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    EXPECT_EQ(GameData::GetLevelValue(c.area), 0);  // never visited
    ASSERT_NE(c.building, nullptr);
    scene.TapBuilding(*c.building);
    UpgradePage* page = scene.Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->type, c.area);
    EXPECT_EQ(GameData::GetLevelValue(c.area), 1);
    EXPECT_EQ(page->levelText->text, "lv.1");
    EXPECT_EQ(page->pageNameText->text, c.title);
    EXPECT_EQ(page->Items().size(), c.rows);
    EXPECT_FLOAT_EQ(page->ItemBox->sizeDelta.y, 210.0f * static_cast<float>(c.rows));  // 6 rows: 1260
    // Read while the page has just opened. The next half second lets the flight to size 25 finish,
    // and closing the page must bring the camera back to this size.
    const float before = camera->curSize();
    scene.game.Seconds(0.5f);
    EXPECT_NEAR(camera->cam->orthographicSize, 25.0f, 0.01f);  // the flight's size

    // The name matches no row on purpose: closing clears the area's offer whatever sheet it holds.
    GameData::SetFreeUpGrade(c.area, "AnySheet");
    scene.Tap(page->closeBtn);
    EXPECT_EQ(scene.Page(), nullptr);
    EXPECT_EQ(GameData::GetFreeUpGrade(c.area), "");  // the offer ends with the page
    scene.game.Seconds(0.5f);
    EXPECT_NEAR(camera->cam->orthographicSize, before, 0.01f);
  }
}

TEST(UpgradePage, ProgressIsLevelsOverStageMaximaCutTowardZeroAndLockedRowsCountNothing) {
  struct Case {
    const char* area;
    std::vector<std::pair<const char*, int>> levels;
    const char* percent;
  };
  // Office at stage 1: maxima 3 + 2 + 3 + 2. Plantation: 2 + 2 + 3 + 2. Production at stage 1:
  // warehouse 1 (3), warehouses 2 and 3 locked (their levels 0 and maxima 0), forklifts 1 + 3 + 2.
  const Case cases[] = {
      {"Office", {{"ChocolateUnitPrice", 2}, {"NumberOfTrucks", 1}, {"CapacityOfTrucks", 1}, {"TruckSpeed", 1}}, "50%"},
      {"Plantation",
       {{"TreeRecovery", 1}, {"NumberOfWorkers", 1}, {"EfficiencyOfWorkers", 2}, {"WorkerSpeed", 1}},
       "55%"},
      {"Production", {}, "44%"},  // 4 of 9: the locked warehouses count nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    // A new scene for each case keeps one case's levels out of the next. The levels are set before
    // the page opens, and no frame runs afterwards, so the percentage must be right as soon as the
    // page exists.
    UpgradesScene scene;
    SetLevels(c.levels);
    UpgradePage::OpenForArea(c.area);
    UpgradePage* page = scene.Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->valueText->text, c.percent);
    if (std::string(c.area) == "Production") {
      UpgradeItem* locked = scene.Row("GoodsCapacity2");
      ASSERT_NE(locked, nullptr);
      EXPECT_TRUE(locked->lockImg->activeSelf());
      // An empty string means that none of the three buttons shows: a locked row offers neither a
      // purchase nor a free level, and not even the disabled button.
      EXPECT_EQ(UpgradesScene::ButtonOf(*locked), "");
      EXPECT_EQ(locked->desText->text, "Unlocks at stage 2");
      EXPECT_FALSE(locked->progressBG->activeSelf());
    }
  }
}

// The request is repeated for the same area and then for another one, since both must leave the
// first page as it is. The panel count is compared with its value after the first opening, so the
// test does not depend on which other panels are open.
TEST(UpgradePage, ASecondRequestWhileAPageIsOpenOpensNothingMore) {
  UpgradesScene scene;
  scene.Open("Production");
  UpgradePage* page = scene.Page();
  ASSERT_NE(page, nullptr);
  const std::size_t rows = page->Items().size();
  const std::size_t panels = UIManager::Instance().OpenPanels().size();
  for (const char* area : {"Production", "Office"}) {
    scene.Open(area);
    EXPECT_EQ(scene.Page(), page) << area;
    EXPECT_EQ(page->type, "Production") << area;
    EXPECT_EQ(page->Items().size(), rows) << area;  // was twice the rows, the page stacked twice
    EXPECT_EQ(UIManager::Instance().OpenPanels().size(), panels) << area;
  }
  // A second page stacked under the first would show itself here, because one tap would leave it
  // open. The second that follows leaves time for anything that closes late.
  scene.Tap(page->closeBtn);
  scene.game.Seconds(1.0f);
  EXPECT_EQ(scene.Page(), nullptr) << "one close closes it";
}

// The area is put at stage 2 before the page opens, so the rows count against that stage's maxima,
// such as 11 for WorkerSpeed. The next value is the increase and not the result: 7.5% with a step
// of 1.25% would become 8.75%.
TEST(UpgradeItem, ShowsValueNextStepCostAndMaximumAsThePlayerSeesThem) {
  UpgradesScene scene;
  GameData::SetLevelValue("Plantation", 2);
  SetLevels({{"WorkerSpeed", 7}, {"TreeRecovery", 2}, {"EfficiencyOfWorkers", 3}, {"NumberOfWorkers", 2}});
  scene.Open("Plantation");
  UpgradeItem* speed = scene.Row("WorkerSpeed");
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->curValue->text, "7.5%");    // a percentage row: 0.075 shown as a percent
  EXPECT_EQ(speed->nextValue->text, "1.25%");  // the step in the value's own unit, without the float's noise
  EXPECT_EQ(speed->progressValueText->text, "7/11");
  EXPECT_EQ(speed->nameText->text, "Farmer Speed");
  EXPECT_EQ(speed->costText->text, "1.78K");
  EXPECT_EQ(speed->iconImg->sprite, "Main/WorkerSpeed");
  // The sprite's name alone proves nothing about the picture; this checks that the name resolves
  // to one.
  ASSERT_NE(speed->iconImg->currentSprite(), nullptr);  // the atlas has the sheet's icon

  // Rows full in stage 1 count against stage 2's maxima once the area is there.
  UpgradeItem* workers = scene.Row("NumberOfWorkers");
  EXPECT_EQ(workers->progressValueText->text, "2/4");
  EXPECT_FALSE(workers->isMax);
}

TEST(UpgradeItem, ARowAtItsStageMaximumShowsTheMaxLevelAndNoStep) {
  UpgradesScene scene;
  // More coins than any early level needs, so that the disabled button can only come from the
  // maximum and not from a short balance.
  GameData::SetGameCoin(1e9f);
  GameData::SetLevelValue("NumberOfTrucks", 2);  // stage 1's maximum
  scene.Open("Office");
  UpgradeItem* trucks = scene.Row("NumberOfTrucks");
  ASSERT_NE(trucks, nullptr);
  EXPECT_TRUE(trucks->isMax);
  EXPECT_EQ(UpgradesScene::ButtonOf(*trucks), "disabled");
  // The disabled button serves both a short balance and a full row, and its text is what tells the
  // player which one it is.
  EXPECT_EQ(trucks->disCostText->text, "Max level");
  EXPECT_EQ(trucks->nextValue->text, "");
  EXPECT_EQ(trucks->worthText->text, "");
}

// The balance must be strictly greater than the cost. With exactly the cost in hand the row shows
// "disabled", and it does so right after the balance changes, without a frame in between.
TEST(UpgradeItem, CoinsEqualToTheCostHideTheBuyButtonAndATapThereBuysNothing) {
  UpgradesScene scene;
  scene.Open("Office");
  UpgradeItem* price = scene.Row("ChocolateUnitPrice");
  ASSERT_NE(price, nullptr);
  const float cost = price->valueVO.Cost;
  GameData::SetGameCoin(cost);
  EXPECT_EQ(UpgradesScene::ButtonOf(*price), "disabled");
  // Showing the button by force lets the tap reach the click handler, which has to compare coins
  // and cost itself and not rely on the button being hidden.
  price->UpgradeBtn->gameObject().SetActive(true);  // even a tap on a stale button
  scene.Tap(price->UpgradeBtn);
  EXPECT_EQ(GameData::GetLevelValue("ChocolateUnitPrice"), 1);
  EXPECT_FLOAT_EQ(GameData::GameCoin(), cost);
}

TEST(UpgradeItem, ABuyTakesTheCostRaisesTheValueAndReportsItOncePerFrame) {
  UpgradesScene scene;
  GameData::SetGameCoin(10000.0f);
  scene.Open("Office");
  UpgradeItem* price = scene.Row("ChocolateUnitPrice");
  ASSERT_NE(price, nullptr);
  ASSERT_EQ(UpgradesScene::ButtonOf(*price), "buy");
  // Kept before the tap, so the balance is later checked against the price of the level that was
  // bought, whatever the row shows by then.
  const float cost = price->valueVO.Cost;
  scene.Tap(price->UpgradeBtn);
  // The row takes one purchase per frame. Without that guard a double tap would raise the level to
  // 3 and take a second cost, and the balance check below would fail.
  scene.Tap(price->UpgradeBtn);  // the same frame: one level
  EXPECT_EQ(GameData::GetLevelValue("ChocolateUnitPrice"), 2);
  EXPECT_FLOAT_EQ(GameData::GameCoin(), 10000.0f - cost);
  EXPECT_FLOAT_EQ(GameValue::ChocolateUnitPrice, 6.6f);
  EXPECT_EQ(price->progressValueText->text, "2/3");
  // Office's stage 1 maxima add up to 10. The price row at 2 and the three others at 1 make 5 of
  // 10, up from 4 of 10 before the purchase.
  EXPECT_EQ(scene.Page()->valueText->text, "50%");  // the page heard "UpGrade_Item"
  // The event's name joins the area's own event name and the sheet, and its number is the level
  // reached, here 2.
  EXPECT_EQ(scene.LastLevelOf("upgrade_office:ChocolateUnitPrice"), 2);

  scene.game.Frames(1);
  scene.Tap(price->UpgradeBtn);  // the next frame buys again
  EXPECT_EQ(GameData::GetLevelValue("ChocolateUnitPrice"), 3);
  EXPECT_GE(GameData::GameCoin(), 0.0f);
}

// An area has one free mark, so giving it to the row just bought takes it from the other. Both
// rows are checked straight after the tap with no frame run, so the row that was not tapped must
// also have updated by then.
TEST(UpgradeItem, ABuyThatLeavesThePlayerShortMovesTheFreeMarkToItsRowOnOneBroadcast) {
  UpgradesScene scene;
  GameData::SetFreeUpGrade("Plantation", "TreeRecovery");
  scene.Open("Plantation");
  UpgradeItem* recovery = scene.Row("TreeRecovery");
  UpgradeItem* efficiency = scene.Row("EfficiencyOfWorkers");
  ASSERT_NE(recovery, nullptr);
  EXPECT_EQ(UpgradesScene::ButtonOf(*recovery), "free");
  // The level's cost and one coin: too little left for the next level of either row.
  GameData::SetGameCoin(efficiency->valueVO.Cost + 1.0f);
  ASSERT_LT(1.0f, recovery->valueVO.Cost);
  ASSERT_EQ(UpgradesScene::ButtonOf(*efficiency), "buy");
  scene.Tap(efficiency->UpgradeBtn);
  EXPECT_EQ(GameData::GetFreeUpGrade("Plantation"), "EfficiencyOfWorkers");
  EXPECT_EQ(UpgradesScene::ButtonOf(*efficiency), "free");
  EXPECT_EQ(UpgradesScene::ButtonOf(*recovery), "disabled");
}

TEST(UpgradeItem, TheFreeLevelComesWithTheVideoAndTakesNoCoins) {
  UpgradesScene scene;
  GameData::SetFreeUpGrade("Plantation", "EfficiencyOfWorkers");
  scene.Open("Plantation");
  UpgradeItem* efficiency = scene.Row("EfficiencyOfWorkers");
  ASSERT_EQ(UpgradesScene::ButtonOf(*efficiency), "free");
  // With this balance the row can go from "free" to "buy" once the mark is spent; with few coins
  // it would end as "disabled" and the change would prove less.
  GameData::SetGameCoin(1e6f);  // enough for the level after the free one
  const float coins = GameData::GameCoin();
  scene.Tap(efficiency->freeBtn);  // ads are off here, as in a debug build: the reward comes at once
  EXPECT_EQ(GameData::GetLevelValue("EfficiencyOfWorkers"), 2);
  EXPECT_FLOAT_EQ(GameData::GameCoin(), coins);
  EXPECT_EQ(GameData::GetFreeUpGrade("Plantation"), "");
  EXPECT_EQ(UpgradesScene::ButtonOf(*efficiency), "buy");
  EXPECT_EQ(scene.LastLevelOf("upgrade_tree:EfficiencyOfWorkers"), 2);
}

// The setting makes the ads never ready. The free mark must survive the failed try, so the player
// can tap again later, and the tip is the only visible result.
TEST(UpgradeItem, NoVideoMeansATipAndNoLevel) {
  UpgradesScene scene(R"("ads": "never-ready")");
  GameData::SetFreeUpGrade("Office", "TruckSpeed");
  scene.Open("Office");
  UpgradeItem* speed = scene.Row("TruckSpeed");
  scene.Tap(speed->freeBtn);
  EXPECT_EQ(GameData::GetLevelValue("TruckSpeed"), 1);
  EXPECT_EQ(GameData::GetFreeUpGrade("Office"), "TruckSpeed");
  GlobalGameTip* tip = scene.game.world().FindObjectOfType<GlobalGameTip>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->txtInfo->text, "Sorry! The video is not ready.");
}

TEST(UpgradePage, TheAdvanceOpensWhenEveryRowIsFullAndRaisesTheStage) {
  UpgradesScene scene;
  // Three rows stand at their stage 1 maxima and WorkerSpeed is one level short of 2, so the page
  // is at 8 of 9 and a single purchase completes it.
  SetLevels({{"TreeRecovery", 2}, {"NumberOfWorkers", 2}, {"EfficiencyOfWorkers", 3}, {"WorkerSpeed", 1}});
  GameData::SetGameCoin(1000.0f);
  scene.Open("Plantation");
  UpgradePage* page = scene.Page();
  EXPECT_FALSE(page->advancedBtn->gameObject().activeSelf());
  EXPECT_TRUE(page->disAdvancedBtn->activeSelf());
  LogCapture log;
  // Called directly because the button is hidden: the handler has to count the rows itself, log
  // its refusal and leave the stage alone.
  page->OnAdvanceClicked();  // one row short: nothing
  EXPECT_TRUE(log.Contains("无法升级"));
  EXPECT_EQ(GameData::GetLevelValue("Plantation"), 1);

  scene.Tap(scene.Row("WorkerSpeed")->UpgradeBtn);
  ASSERT_TRUE(page->advancedBtn->gameObject().activeSelf());
  EXPECT_EQ(page->valueText->text, "100%");
  scene.Tap(page->advancedBtn);
  EXPECT_EQ(GameData::GetLevelValue("Plantation"), 2);
  // The event carries the stage being left, 1, while the saved level and the page's text already
  // show 2.
  EXPECT_EQ(scene.LastLevelOf("upgrade_tree"), 1);
  EXPECT_EQ(page->levelText->text, "lv.2");
  EXPECT_FALSE(scene.Row("NumberOfWorkers")->isMax);  // open again, against stage 2's maxima
  EXPECT_EQ(scene.Row("NumberOfWorkers")->progressValueText->text, "2/4");

  // From stage 2 the event carries level 2 and the page shows lv.3.
  SetLevels({{"TreeRecovery", 7}, {"NumberOfWorkers", 4}, {"EfficiencyOfWorkers", 19}, {"WorkerSpeed", 11}});
  // The levels were written without a purchase, so the message is sent by hand. It makes the page
  // recount and show the advance button that the next tap needs.
  MessageCenter::Instance().Send("UpGrade_Item");
  scene.Tap(page->advancedBtn);
  EXPECT_EQ(scene.LastLevelOf("upgrade_tree"), 2);
  EXPECT_EQ(page->levelText->text, "lv.3");
  EXPECT_FALSE(scene.Row("TreeRecovery")->isMax);
}

// Full rows are not enough at stage 5: the page reads 100% and still keeps the advance hidden. The
// direct call shows that the handler holds to this as well, and not just the button.
TEST(UpgradePage, AtTheLastStageTheAdvanceStaysOff) {
  UpgradesScene scene;
  GameData::SetLevelValue("Office", 5);
  SetLevels({{"ChocolateUnitPrice", 145}, {"NumberOfTrucks", 8}, {"CapacityOfTrucks", 79}, {"TruckSpeed", 41}});
  scene.Open("Office");
  UpgradePage* page = scene.Page();
  EXPECT_EQ(page->valueText->text, "100%");
  EXPECT_FALSE(page->advancedBtn->gameObject().activeSelf());
  EXPECT_TRUE(page->disAdvancedBtn->activeSelf());
  page->OnAdvanceClicked();
  EXPECT_EQ(GameData::GetLevelValue("Office"), 5);
}

TEST(UpgradeItem, ASavedLevelBeyondTheLastRowPlaysAsTheLastRow) {
  UpgradesScene scene;
  // Has to exist before the page opens, because the level is corrected and logged while the rows
  // load. The correction reaches the saved data too, not only the row's own level.
  LogCapture log;
  GameData::SetLevelValue("NumberOfTrucks", 40);  // the sheet ends at 8
  scene.Open("Office");
  UpgradeItem* trucks = scene.Row("NumberOfTrucks");
  ASSERT_NE(trucks, nullptr);
  EXPECT_EQ(trucks->level, 8);
  EXPECT_EQ(GameData::GetLevelValue("NumberOfTrucks"), 8);
  EXPECT_TRUE(log.Contains("saved level 40 of NumberOfTrucks is outside its rows 1..8: playing it at 8"));
}

}  // namespace
}  // namespace cacao::test
