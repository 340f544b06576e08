// The income line under the coin balance: what the income meter measures, as the player
// reads it, standing still within a second and doubled the moment double earnings start.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PagesTestScene.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "game/localization/LanguageCodes.h"
#include "game/localization/LocalizationControl.h"
#include "game/pages/IncomeLine.h"
#include "game/production/ProductionReport.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/IncomeMeter.h"
#include "game/state/NumUtil.h"
#include "game/state/PlayerSettings.h"
#include "game/state/RateText.h"
#include "game/timing/DoublePage.h"

namespace cacao::test {
namespace {

struct IncomeScene : PagesTestScene {
  ~IncomeScene() {
    PlayerSettings::SetNotation(NumUtil::Notation::Short);
    PlayerSettings::SetTextSize(100);
    LocalizationControl::Instance().SetLanguage(LanguageCodes::English);
    GameData::SetDoubleEarningsTime(0.0f);
    UISystem::Current().SetScreenSize({1080, 1920});
  }
  IncomeLine& line() {
    return *mainPage()->transform().Find("Top/IncomeLine")->gameObject().GetComponent<IncomeLine>();
  }
  Text& text() { return *line().incomeText->text(); }
  const std::string& shown() { return text().text; }
  static float meter() { return IncomeMeter::Instance().CoinsPerSecond(); }
  static std::int64_t Second() { return static_cast<std::int64_t>(std::floor(Time::timeAsDouble())); }
  // Plays on to the first frame of the next second of play.
  void ToNextSecond() {
    const std::int64_t now = Second();
    while (Second() == now) game.Frames(1);
  }
  // Plays until the trucks have sold `more` loads more at the toll gate.
  void UntilSales(long more) {
    const long target = ProductionReport::Current().sales + more;
    for (int frame = 0; frame < 60 * 300 && ProductionReport::Current().sales < target; ++frame) game.Frames(1);
    ASSERT_GE(ProductionReport::Current().sales, target);
  }
  // A better unit price, so that sales come to thousands of coins a second.
  void RichSales() {
    GameData::SetLevelValue("ChocolateUnitPrice", 40);
    GameValue::LoadValue("ChocolateUnitPrice");
    UntilSales(2);
    ASSERT_GT(meter(), 1000.0f);
  }
};

std::string Line(const std::string& figure) { return "+" + figure + "/s"; }

TEST(IncomeLine, ShowsNothingBeforeTheFirstSaleThenTheMetersFigureInThePlayersNotationAndLanguage) {
  IncomeScene scene;
  scene.game.Seconds(2.0f);
  EXPECT_FALSE(scene.line().shown());
  scene.UntilSales(1);
  scene.ToNextSecond();
  ASSERT_TRUE(scene.line().shown());
  // A fresh game earns a fraction of a coin a second: the figure keeps its decimals.
  ASSERT_LT(IncomeScene::meter(), 100.0f);
  EXPECT_EQ(scene.shown(), Line(RateText::PerSecond(IncomeScene::meter())));
  EXPECT_NE(scene.shown(), "+0/s");

  // Thousands a second: the same number text as the balance, in the notation chosen, which
  // takes effect at once.
  scene.RichSales();
  scene.ToNextSecond();
  EXPECT_EQ(scene.shown(), Line(NumUtil::NumToString(IncomeScene::meter())));
  EXPECT_NE(scene.shown().find_first_of("KMB"), std::string::npos) << scene.shown();
  PlayerSettings::SetNotation(NumUtil::Notation::Scientific);
  scene.game.Frames(1);
  EXPECT_EQ(scene.shown(), Line(NumUtil::NumToString(IncomeScene::meter())));
  EXPECT_NE(scene.shown().find('e'), std::string::npos) << scene.shown();

  // Another language writes "a second" its own way; the figure stays.
  const std::string figure = scene.shown().substr(1, scene.shown().size() - 3);
  LocalizationControl::Instance().SetLanguage(LanguageCodes::Japanese);
  EXPECT_EQ(scene.shown(), "+" + figure + "/秒");
  LocalizationControl::Instance().SetLanguage(LanguageCodes::Russian);
  EXPECT_EQ(scene.shown(), "+" + figure + "/с");
}

// Read once a second: a sale in the middle of a second changes the meter at once, the line
// only when the next second begins.
TEST(IncomeLine, StandsStillWithinASecondAndTakesTheMetersFigureAtTheNext) {
  IncomeScene scene;
  scene.RichSales();
  scene.ToNextSecond();
  const std::int64_t second = IncomeScene::Second();
  const std::string before = scene.shown();
  scene.game.Frames(3);
  const float earlier = IncomeScene::meter();
  IncomeMeter::Instance().RecordSale(earlier * 60.0f);  // a minute's sales in one
  ASSERT_GT(IncomeScene::meter(), earlier * 1.3f);
  while (IncomeScene::Second() == second) {
    EXPECT_EQ(scene.shown(), before) << Time::timeAsDouble();
    scene.game.Frames(1);
  }
  EXPECT_EQ(scene.shown(), Line(NumUtil::NumToString(IncomeScene::meter())));
  EXPECT_NE(scene.shown(), before);
}

// Double earnings double the figure the moment they start, not two minutes of sales later,
// and it is single again the moment they end.
TEST(IncomeLine, DoublesTheMomentDoubleEarningsStartAndNotAfterTheyEnd) {
  IncomeScene scene;
  scene.RichSales();
  scene.game.Seconds(3.0f);
  scene.ToNextSecond();
  const std::int64_t second = IncomeScene::Second();
  const float single = IncomeScene::meter();
  // As a player takes the offer: the button, then the page's yes (advertisements are off:
  // granted at once).
  GameData::isDoubleEarnings() = true;  // the offer stands
  scene.game.Frames(1);
  scene.TapOn(scene.mainPage()->doubleBtn->gameObject());
  scene.game.Frames(15);
  DoublePage* page = scene.game.world().FindObjectOfType<DoublePage>();
  ASSERT_NE(page, nullptr);
  scene.TapOn(page->yesBtn->gameObject());
  // The frame the ratio turns: the line shows the meter as that frame reads it (a sale in a
  // later frame moves the meter, not the line, until the next second).
  for (int frame = 0; frame < 5 && GameValue::EarningsRatio != 2.0f; ++frame) scene.game.Frames(1);
  ASSERT_EQ(IncomeScene::Second(), second);  // well before the line's next reading
  ASSERT_EQ(GameValue::EarningsRatio, 2.0f);
  EXPECT_EQ(scene.shown(), Line(NumUtil::NumToString(IncomeScene::meter())));
  // Sales only add to it meanwhile; the two minutes' window has grown by a third of a second.
  EXPECT_GT(IncomeScene::meter(), 1.98f * single);

  // The boost runs out: single again in the frame it ends.
  GameData::SetDoubleEarningsTime(0.5f);
  std::string doubled;
  float doubledRate = 0.0f;
  for (int frame = 0; frame < 120 && GameValue::EarningsRatio == 2.0f; ++frame) {
    doubled = scene.shown();
    doubledRate = IncomeScene::meter();
    scene.game.Frames(1);
  }
  ASSERT_EQ(GameValue::EarningsRatio, 1.0f);
  EXPECT_EQ(scene.shown(), Line(NumUtil::NumToString(IncomeScene::meter())));
  EXPECT_NE(scene.shown(), doubled);
  EXPECT_NEAR(IncomeScene::meter(), doubledRate / 2.0f, 0.05f * doubledRate);
}

// The widest figure the game can reach, at the largest text size, in every language and at
// both window sizes: the line keeps inside its bar, draws every character, and stays clear of
// the balances and the gear.
TEST(IncomeLine, TheWidestFigureFitsInEveryLanguageAtBothSizes) {
  IncomeScene scene;
  scene.UntilSales(1);
  scene.ToNextSecond();
  ASSERT_TRUE(scene.line().shown());
  PlayerSettings::SetTextSize(150);
  LocalizationText& localized = *scene.line().incomeText;
  localized.replaceParams = {"888.88AG"};
  localized.Refresh();
  MainPage& page = *scene.mainPage();
  for (const glm::vec2 size : {glm::vec2{1080, 1920}, glm::vec2{540, 960}}) {
    UISystem::Current().SetScreenSize(size);
    for (const LanguageCode& language : LanguageCodes::All()) {
      LocalizationControl::Instance().SetLanguage(language.code);
      UIDrawList drawn;
      UISystem::Current().Draw(drawn);  // lays out at this size's pixels
      Text& text = scene.text();
      EXPECT_EQ(text.text.substr(0, 9), "+888.88AG") << language.name;
      EXPECT_TRUE(text.fitsRect()) << size.x << " " << language.name << " \"" << text.text << "\"";
      EXPECT_EQ(text.layout().missingGlyphCount(), 0) << language.name;
      const Rect bar = PagesTestScene::ScreenRect(*scene.line().bar);
      const Rect screen{{0, 0}, size};
      EXPECT_TRUE(screen.Contains(bar.min) && screen.Contains(bar.max() - 1.0f));
      for (const GameObject* other :
           {&page.coinBox->gameObject(), &page.diamBox->gameObject(), &page.setBtn->gameObject()}) {
        EXPECT_FALSE(PagesTestScene::Overlap(bar, PagesTestScene::ScreenRect(*other))) << other->name();
      }
    }
  }
}

}  // namespace
}  // namespace cacao::test
