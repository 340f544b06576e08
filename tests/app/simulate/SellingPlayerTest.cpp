#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/PlayerEye.h"
#include "app/SaleRule.h"
#include "app/SeasonTable.h"
#include "app/SimulatedPlayer.h"
#include "engine/store/SettingsStore.h"
#include "game/seasons/SeasonPage.h"
#include "game/state/GloBalModel.h"
#include "game/state/Season.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// The sales that give `beans` beans, a little over so the floor lands on them.
double SalesFor(int beans) {
  const double scale = GloBalModel::Config(GlobalNum::SeasonBeanScale);
  const double unit = GloBalModel::Config(GlobalNum::SeasonSalesUnit);
  const double power = GloBalModel::Config(GlobalNum::SeasonBeanPower);
  return std::pow(beans / scale, 1.0 / power) * unit * 1.0001;
}

// A returning player's works, every area at the stage that offers the sale, with this
// season's sales worth `beans` beans and coins for many levels.
struct GrownWorks {
  test::TestGame game;

  explicit GrownWorks(int beans) {
    SettingsStore& store = game.engine().store();
    for (const char* area : {"Plantation", "Production", "Office"}) store.SetInt(std::string(area) + "_Level", 3);
    store.SetFloat("GameCoin", 1e12f);
    game.SkipTutorial();
    game.LoadScene(1);
    game.Frames(2);
    store.SetFloat("SeasonSales", static_cast<float>(SalesFor(beans)));
  }
};

struct Case {
  const char* name;
  Prestige prestige;
  Strategy strategy;
  int beans;             // what a sale gives: 110 raises every sale x3.2, 10 by x1.2
  bool sellForTheRaise;  // a player of sessions outside the day's first session: false
  double clockFrom;      // the player's clock at the second look on (time away, or a long wait)
  bool sells;
};

// The player sells only by its rule and only through the screen: the office's page, the sale
// page and its confirmation.
TEST(SellingPlayer, SellsThroughTheOfficeOnlyWhenTheRuleSaysTheSaleIsWorthIt) {
  const Case cases[] = {
      {"a raise of x3 or more", Prestige::Auto, Strategy::Greedy, 110, true, 0.0, true},
      {"a player who never sells", Prestige::Never, Strategy::Greedy, 110, true, 0.0, false},
      {"the raise outside the day's first session", Prestige::Auto, Strategy::Greedy, 110, false, 0.0, false},
      {"a small raise while there is something to buy", Prestige::Auto, Strategy::Greedy, 10, true, 0.0, false},
      {"a small raise after a long wait unable to buy", Prestige::Auto, Strategy::Idle, 10, true,
       SaleRule::kPatience + 1.0, true},
      {"a small raise, a wait not yet long enough", Prestige::Auto, Strategy::Idle, 10, true,
       SaleRule::kPatience - 60.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GrownWorks works(c.beans);
    ASSERT_TRUE(Season::SaleOffered());
    ASSERT_EQ(Season::BeansASaleGivesNow(), c.beans);
    SimulatedPlayer player(c.strategy, false, nullptr, c.prestige);
    player.SellForTheRaise(c.sellForTheRaise);
    SeasonTable seasons(false);
    bool confirmSeen = false;
    for (int look = 0; look < 40 && Season::Number() == 1; ++look) {
      works.game.Frames(30);
      const double now = look == 0 ? 0.0 : c.clockFrom + look * 0.5;
      if (auto* page = dynamic_cast<SeasonPage*>(PlayerEye::TopPanel())) confirmSeen |= page->Confirming();
      player.Act(now);
      seasons.Observe(now);
    }
    works.game.Frames(2);  // the new season's world
    EXPECT_EQ(Season::Number(), c.sells ? 2 : 1);
    EXPECT_EQ(Season::Beans(), c.sells ? c.beans : 0);
    EXPECT_EQ(confirmSeen, c.sells) << "a sale only through the page's confirmation";
    ASSERT_EQ(seasons.rows().size(), c.sells ? 2u : 1u);
    if (c.sells) {
      EXPECT_EQ(seasons.rows()[0].beansGained, c.beans);
      EXPECT_TRUE(seasons.rows()[0].soldAfter.has_value());
      EXPECT_FLOAT_EQ(seasons.rows()[1].multiplier, Season::MultiplierFor(c.beans));
    }
  }
}

}  // namespace
}  // namespace cacao
