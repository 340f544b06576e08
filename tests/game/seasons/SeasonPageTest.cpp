// The sale page as a player meets it: offered on the office's page once every area has
// reached the sale's stage, the figures of the season as the rule gives them, and a sale only
// through its confirming step, once.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/UIManager.h"
#include "game/localization/LocalizationText.h"
#include "game/seasons/SeasonPage.h"
#include "game/state/GameData.h"
#include "game/state/NumUtil.h"
#include "game/state/Season.h"
#include "game/upgrades/UpgradePage.h"
#include "support/TestGame.h"

namespace cacao::test {
namespace {

// The game scene of a returning player, entered through the launch on a 1080 x 1920 screen,
// and taps at the centres of the interface's buttons.
class SalePage : public ::testing::Test {
 protected:
  SalePage() {
    UISystem::Current().SetScreenSize({1080, 1920});
    game.SkipTutorial();
    game.Launch();
    for (int frame = 0; frame < 600 && game.engine().scenes().activeSceneIndex() != 1; ++frame) game.Frames(1);
    game.Frames(2);
  }

  void AllAreasAt(int stage) {
    for (const char* area : {"Plantation", "Production", "Office"}) GameData::SetLevelValue(area, stage);
  }
  UIBase* Top() {
    const auto panels = UIManager::Instance().OpenPanels();
    return panels.empty() ? nullptr : panels.back();
  }
  void Tap(const Ref<Button>& button) {
    UISystem::Current().Layout();
    const auto& rt = *button->gameObject().rectTransform<RectTransform>();
    UISystem::Current().Tap(RectTransformUtility::LocalPointToScreenPoint(rt, rt.rect().center()));
    game.Frames(1);
  }
  static bool Shown(const Ref<Button>& b) { return b && b->gameObject().activeInHierarchy(); }
  static std::string TextOf(const Ref<LocalizationText>& t) { return t && t->text() ? t->text()->text : ""; }

  // The office's page, then its sale page as the office's button opens it.
  SeasonPage* OpenFromOffice() {
    UpgradePage::OpenForArea("Office");
    game.Seconds(0.5f);
    auto* office = dynamic_cast<UpgradePage*>(Top());
    if (!office || !Shown(office->sellWorksBtn)) return nullptr;
    Tap(office->sellWorksBtn);
    game.Seconds(0.4f);
    return dynamic_cast<SeasonPage*>(Top());
  }

  TestGame game;
};

TEST_F(SalePage, TheOfficeOffersTheSaleOnlyOnceEveryAreaHasReachedStageThree) {
  struct Case {
    int plantation, production, office;
    const char* page;
    bool offered, shown;
  };
  const Case cases[] = {{2, 2, 2, "Office", false, false},   {3, 3, 2, "Office", false, false},
                        {2, 3, 3, "Office", false, false},   {3, 3, 3, "Office", true, true},
                        {5, 4, 3, "Office", true, true},     {3, 3, 3, "Production", true, false},
                        {3, 3, 3, "Plantation", true, false}};
  for (const Case& c : cases) {
    GameData::SetLevelValue("Plantation", c.plantation);
    GameData::SetLevelValue("Production", c.production);
    GameData::SetLevelValue("Office", c.office);
    EXPECT_EQ(Season::SaleOffered(), c.offered);
    UpgradePage::OpenForArea(c.page);
    game.Seconds(0.5f);
    auto* page = dynamic_cast<UpgradePage*>(Top());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Shown(page->sellWorksBtn), c.shown) << c.plantation << c.production << c.office << " " << c.page;
    UIManager::Instance().PopPanel();
    game.Seconds(0.5f);
  }
  // An advance on the office's page that brings the last area to stage 3 shows the offer.
  AllAreasAt(3);
  GameData::SetLevelValue("Office", 2);
  UpgradePage::OpenForArea("Office");
  game.Seconds(0.5f);
  auto* office = dynamic_cast<UpgradePage*>(Top());
  ASSERT_NE(office, nullptr);
  EXPECT_FALSE(Shown(office->sellWorksBtn));
  GameData::SetLevelValue("Office", 3);
  office->UpdataLevel(nullptr);
  EXPECT_TRUE(Shown(office->sellWorksBtn));
  Tap(office->sellWorksBtn);
  game.Seconds(0.4f);
  EXPECT_NE(dynamic_cast<SeasonPage*>(Top()), nullptr);
}

TEST_F(SalePage, ShowsTheBeansAndMultipliersTheRuleGives) {
  AllAreasAt(3);
  Season::AddSale(5.0e7);
  const int beans = Season::Beans(), gain = Season::BeansASaleGivesNow();
  ASSERT_GT(gain, 0);
  SeasonPage* page = OpenFromOffice();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(TextOf(page->beansText).find(NumUtil::NumToString(static_cast<std::int64_t>(beans))), std::string::npos)
      << TextOf(page->beansText);
  EXPECT_NE(TextOf(page->gainText).find("+" + NumUtil::NumToString(static_cast<std::int64_t>(gain))), std::string::npos)
      << TextOf(page->gainText);
  char after[32];
  std::snprintf(after, sizeof after, "×%.2f", static_cast<double>(Season::MultiplierFor(beans + gain)));
  EXPECT_NE(TextOf(page->multiplierText).find(after), std::string::npos) << TextOf(page->multiplierText);
  EXPECT_NE(TextOf(page->multiplierText).find("×1.00 →"), std::string::npos) << TextOf(page->multiplierText);
  const std::string forecast = TextOf(page->forecastText);
  EXPECT_NE(forecast.find("stage 5 in about "), std::string::npos) << forecast;
  EXPECT_NE(forecast.find(" instead of "), std::string::npos) << forecast;
  // More sales while the page is open: the figures follow.
  Season::AddSale(5.0e9);
  game.Frames(1);
  EXPECT_NE(
      TextOf(page->gainText).find("+" + NumUtil::NumToString(static_cast<std::int64_t>(Season::BeansASaleGivesNow()))),
      std::string::npos)
      << TextOf(page->gainText);
}

TEST_F(SalePage, NothingSellsWithoutTheConfirmationAndTheConfirmationSellsOnce) {
  AllAreasAt(3);
  Season::AddSale(5.0e7);
  GameData::SetLevelValue("ChocolateUnitPrice", 20);
  const int season = Season::Number(), beans = Season::Beans(), gain = Season::BeansASaleGivesNow();
  SeasonPage* page = OpenFromOffice();
  ASSERT_NE(page, nullptr);
  Tap(page->sellBtn);
  EXPECT_TRUE(page->Confirming());
  EXPECT_FALSE(Shown(page->sellBtn));
  EXPECT_EQ(Season::Number(), season);
  EXPECT_EQ(GameData::GetLevelValue("ChocolateUnitPrice"), 20);
  // "Keep playing" leaves the season as it is.
  Tap(page->keepBtn);
  game.Seconds(0.4f);
  EXPECT_EQ(dynamic_cast<SeasonPage*>(Top()), nullptr);
  EXPECT_EQ(Season::Number(), season);
  EXPECT_EQ(Season::Beans(), beans);

  page = OpenFromOffice();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->Confirming());  // the question is asked again on every opening
  Tap(page->sellBtn);
  // Two presses in one frame: one sale.
  page->confirmSellBtn->Press();
  page->confirmSellBtn->Press();
  game.Seconds(1.0f);
  EXPECT_EQ(Season::Number(), season + 1);
  EXPECT_EQ(Season::Beans(), beans + gain);
  // The world rebuilt at stage 1, its levels from the first.
  EXPECT_LE(GameData::GetLevelValue("Office"), 1);
  EXPECT_EQ(GameData::GetLevelValue("ChocolateUnitPrice"), 1);
  EXPECT_FALSE(Season::SaleOffered());
}

}  // namespace
}  // namespace cacao::test
