#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../timing/TimingGame.h"
#include "engine/store/SettingsStore.h"
#include "game/core/UIManager.h"
#include "game/goals/AchievementPage.h"
#include "game/goals/DiamondShop.h"
#include "game/goals/DiamondShopPage.h"
#include "game/goals/DiamondShopRow.h"
#include "game/localization/LanguageCodes.h"
#include "game/pages/GlobalGameTip.h"
#include "game/pages/MainPage.h"
#include "game/production/ProductionReport.h"
#include "game/seasons/SeasonSale.h"
#include "game/state/ChainModel.h"
#include "game/state/DiamondShopModel.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/GloBalModel.h"
#include "game/state/OfferRests.h"
#include "game/state/SalesBonus.h"
#include "game/state/Season.h"
#include "game/timing/OfflinePending.h"
#include "game/timing/OfflineReward.h"

namespace cacao {
namespace {

using test::TimingGame;
using Effect = DiamondShopModel::Effect;
using Offer = OfferRests::Offer;

const DiamondShopModel::Item& ItemOf(Effect effect) {
  const DiamondShopModel::Item* item = DiamondShopModel::Instance().Find(effect);
  EXPECT_NE(item, nullptr) << DiamondShopModel::Name(effect);
  return *item;
}

float MaxDouble() { return GloBalModel::Config(GlobalNum::DoubleOutputMaxTime); }

// The shop as a player reaches it: the main page's trophy, then the achievements page's button.
DiamondShopPage* OpenShop(TimingGame& timing) {
  MainPage* main = UIManager::Instance().mainPage.get();
  EXPECT_TRUE(main && main->goalBtn);
  if (!main || !main->goalBtn) return nullptr;
  timing.TapOn(main->goalBtn->gameObject());
  timing.game.Seconds(0.5f);
  auto* goals = dynamic_cast<AchievementPage*>(UIManager::Instance().OpenPanels().back());
  EXPECT_TRUE(goals && goals->shopBtn);
  if (!goals || !goals->shopBtn) return nullptr;
  timing.TapOn(goals->shopBtn->gameObject());
  timing.game.Seconds(0.5f);
  return dynamic_cast<DiamondShopPage*>(UIManager::Instance().OpenPanels().back());
}

DiamondShopRow* RowOf(DiamondShopPage& page, Effect effect) {
  for (DiamondShopRow* row : page.Rows()) {
    if (row->item() && row->item()->effect == effect) return row;
  }
  ADD_FAILURE() << "no row for " << DiamondShopModel::Name(effect);
  return nullptr;
}

std::string TipText(TimingGame& timing) {
  GlobalGameTip* tip = timing.game.world().FindObjectOfType<GlobalGameTip>();
  return tip && tip->txtInfo ? tip->txtInfo->text : "";
}

// What each item does to a save that can use it, and what it leaves when refused.
struct ItemCase {
  Effect effect;
  std::function<void(SettingsStore&)> before;  // a save the item does something in
  std::function<void()> expectBought;
  std::function<void()> expectUnchanged;
};

std::vector<ItemCase> ItemCases() {
  return {
      {Effect::SalesBonus, [](SettingsStore& store) { store.SetInt("ShopSalesBonus", 2); },
       [] {
         EXPECT_EQ(SalesBonus::Owned(), 3);
         EXPECT_FLOAT_EQ(GameValue::IncomeMultiplier, 1.0f + 3 * 0.05f);
         EXPECT_TRUE(GameValue::Differences().empty());
       },
       [] {
         EXPECT_EQ(SalesBonus::Owned(), 2);
         EXPECT_FLOAT_EQ(GameValue::IncomeMultiplier, 1.1f);
       }},
      {Effect::DoubleEarnings, [](SettingsStore& store) { store.SetFloat("DoubleEarningsTime", 100.0f); },
       [] {
         // Less the second or two of play since the shop opened.
         EXPECT_NEAR(GameData::DoubleEarningsTime(), 100.0f + 3600.0f, 2.5f);
         EXPECT_EQ(GameValue::EarningsRatio, 2.0f);
       },
       [] { EXPECT_LT(GameData::DoubleEarningsTime(), 100.0f); }},
      // A fresh start rests every boost offer for a while: the item ends those rests.
      {Effect::EndOfferRests, [](SettingsStore&) {},
       [] {
         for (Offer offer : {Offer::WorkerSpeed, Offer::ForkliftSpeed, Offer::TruckSpeed, Offer::DoubleEarnings})
           EXPECT_EQ(OfferRests::Left(offer), 0.0f) << static_cast<int>(offer);
         EXPECT_TRUE(GameData::isWorkSpeed() && GameData::isForkliftSpeed() && GameData::isTruckSpeed() &&
                     GameData::isDoubleEarnings());
       },
       [] {
         EXPECT_GT(OfferRests::Left(Offer::DoubleEarnings), 200.0f);
         EXPECT_FALSE(GameData::isDoubleEarnings());
       }},
  };
}

// A press with the price held buys: the effect, the diamonds less by the price, both saved in
// the payment's one save (nothing is left unsaved, and a restart finds both).
TEST(DiamondShop, ABuyWithEnoughDiamondsPaysAndTakesEffectInOneSave) {
  for (const ItemCase& c : ItemCases()) {
    SCOPED_TRACE(DiamondShopModel::Name(c.effect));
    TimingGame timing;
    SettingsStore& store = timing.game.engine().store();
    const int price = ItemOf(c.effect).row.price;
    store.SetInt("GameDiam", price + 7);
    c.before(store);
    timing.Start();
    timing.game.Frames(2);
    DiamondShopPage* page = OpenShop(timing);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->diamondsText->text, std::to_string(price + 7));
    DiamondShopRow* row = RowOf(*page, c.effect);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->priceText->text, std::to_string(price));
    ASSERT_TRUE(row->buyBtn->interactable);
    store.Save();
    timing.TapOn(row->buyBtn->gameObject());
    EXPECT_FALSE(store.HasUnsavedChanges()) << "the effect was left out of the payment's save";
    EXPECT_EQ(GameData::GameDiam(), 7);
    c.expectBought();
    timing.game.Frames(1);
    EXPECT_EQ(page->diamondsText->text, "7");
    EXPECT_EQ(TipText(timing), "");

    timing.RestartAfter(0);
    timing.game.Frames(2);
    EXPECT_EQ(GameData::GameDiam(), 7);
    if (c.effect != Effect::EndOfferRests) c.expectBought();  // a new start rests the offers again
  }
}

// One diamond short: the tip says so, in the player's language, and nothing changes.
TEST(DiamondShop, TooFewDiamondsShowTheTipAndChangeNothing) {
  for (const ItemCase& c : ItemCases()) {
    SCOPED_TRACE(DiamondShopModel::Name(c.effect));
    TimingGame timing;
    SettingsStore& store = timing.game.engine().store();
    const int price = ItemOf(c.effect).row.price;
    store.SetInt("GameDiam", price - 1);
    c.before(store);
    timing.Start();
    timing.game.Frames(2);
    DiamondShopPage* page = OpenShop(timing);
    ASSERT_NE(page, nullptr);
    DiamondShopRow* row = RowOf(*page, c.effect);
    ASSERT_NE(row, nullptr);
    timing.TapOn(row->buyBtn->gameObject());
    EXPECT_EQ(TipText(timing), "Not enough diamonds!");
    EXPECT_EQ(GameData::GameDiam(), price - 1);
    c.expectUnchanged();
  }
  // The same tip in Chinese is the shop's "钻石不足".
  TimingGame timing;
  timing.game.engine().store().SetInt("_LOCALIZATION_", LanguageCodes::ChineseSimplified);
  timing.game.engine().store().SetInt("GameDiam", 0);
  timing.Start();
  timing.game.Frames(2);
  EXPECT_FALSE(DiamondShop::Buy(ItemOf(Effect::SalesBonus)));
  EXPECT_EQ(TipText(timing), "钻石不足");
  EXPECT_EQ(SalesBonus::Owned(), 0);
}

// The lasting bonus stops at its cap: the row shows the count owned, the last level is bought,
// then the button takes no more and a buy pays nothing. Its level is the save's, whatever is
// stored there: a damaged count reads as none, one beyond a lowered cap as the cap.
TEST(DiamondShop, TheSalesBonusStopsAtItsCap) {
  const DiamondShopModel::Item& bonus = ItemOf(Effect::SalesBonus);
  const int cap = bonus.row.cap;
  ASSERT_GT(cap, 1);
  TimingGame timing;
  timing.game.engine().store().SetInt("ShopSalesBonus", cap - 1);
  timing.game.engine().store().SetInt("GameDiam", 3 * bonus.row.price);
  timing.Start();
  timing.game.Frames(2);
  DiamondShopPage* page = OpenShop(timing);
  ASSERT_NE(page, nullptr);
  DiamondShopRow* row = RowOf(*page, Effect::SalesBonus);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->ownedText->gameObject().activeSelf());
  EXPECT_EQ(row->ownedText->text, "Owned " + std::to_string(cap - 1) + " / " + std::to_string(cap));
  EXPECT_FALSE(RowOf(*page, Effect::DoubleEarnings)->ownedText->gameObject().activeSelf());
  timing.TapOn(row->buyBtn->gameObject());
  EXPECT_EQ(SalesBonus::Owned(), cap);
  EXPECT_EQ(row->ownedText->text, "Owned " + std::to_string(cap) + " / " + std::to_string(cap));
  EXPECT_FALSE(row->buyBtn->interactable);
  EXPECT_FLOAT_EQ(GameValue::IncomeMultiplier, static_cast<float>(1.0 + cap * bonus.row.amount));
  timing.TapOn(row->buyBtn->gameObject());
  EXPECT_FALSE(DiamondShop::Buy(bonus));
  EXPECT_EQ(SalesBonus::Owned(), cap);
  EXPECT_EQ(GameData::GameDiam(), 2 * bonus.row.price);

  SettingsStore& store = timing.game.engine().store();
  store.SetInt("ShopSalesBonus", cap + 4);
  EXPECT_EQ(SalesBonus::Owned(), cap);
  store.SetInt("ShopSalesBonus", -3);
  EXPECT_EQ(SalesBonus::Owned(), 0);
  EXPECT_EQ(store.GetInt("ShopSalesBonus", 99), 0) << "mended";
  store.SetFloat("ShopSalesBonus", std::nanf(""));
  EXPECT_EQ(SalesBonus::Owned(), 0);
  EXPECT_FLOAT_EQ(SalesBonus::Factor(), 1.0f);
}

// Double earnings bought never run past their maximum: bought near it they stop there, at it
// the item is not offered and a buy pays nothing.
TEST(DiamondShop, DoubleEarningsNeverPassTheirMaximum) {
  const DiamondShopModel::Item& hour = ItemOf(Effect::DoubleEarnings);
  TimingGame timing;
  timing.game.engine().store().SetFloat("DoubleEarningsTime", MaxDouble() - 600.0f);
  timing.game.engine().store().SetInt("GameDiam", 2 * hour.row.price);
  timing.Start();
  timing.game.Frames(2);
  DiamondShopPage* page = OpenShop(timing);
  ASSERT_NE(page, nullptr);
  DiamondShopRow* row = RowOf(*page, Effect::DoubleEarnings);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->buyBtn->interactable);
  timing.TapOn(row->buyBtn->gameObject());
  EXPECT_EQ(GameData::DoubleEarningsTime(), MaxDouble());
  EXPECT_EQ(GameData::GameDiam(), hour.row.price);
  EXPECT_FALSE(row->buyBtn->interactable);
  EXPECT_FALSE(DiamondShop::Offered(hour));
  EXPECT_FALSE(DiamondShop::Buy(hour));
  EXPECT_EQ(GameData::GameDiam(), hour.row.price);
  // Once it has run down a little, an hour may be bought again, up to the maximum.
  timing.game.Seconds(2.0f);
  EXPECT_TRUE(row->buyBtn->interactable);
}

// The rests' end brings every boost offer and double earnings back at once; with none resting
// there is nothing to end and the item is not offered.
TEST(DiamondShop, EndingTheRestsBringsEveryOfferBackAndOnlyWhileOneRests) {
  const DiamondShopModel::Item& rests = ItemOf(Effect::EndOfferRests);
  TimingGame timing;
  timing.game.engine().store().SetInt("GameDiam", 2 * rests.row.price);
  timing.game.engine().store().SetFloat("OfferRest_TruckSpeed", 900.0f);
  timing.Start();
  timing.game.Frames(2);
  EXPECT_NEAR(OfferRests::Left(Offer::TruckSpeed), 900.0f, 0.1f);
  ASSERT_TRUE(DiamondShop::Buy(rests));
  for (Offer offer : {Offer::WorkerSpeed, Offer::ForkliftSpeed, Offer::TruckSpeed, Offer::DoubleEarnings})
    EXPECT_EQ(OfferRests::Left(offer), 0.0f);
  timing.game.Frames(2);
  MainPage* main = UIManager::Instance().mainPage.get();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->truckSpeedBtn->gameObject().activeInHierarchy()) << "the truck boost is offered again";
  EXPECT_TRUE(main->workerSpeedBtn->gameObject().activeInHierarchy());
  EXPECT_FALSE(DiamondShop::Offered(rests));
  EXPECT_FALSE(DiamondShop::Buy(rests));
  EXPECT_EQ(GameData::GameDiam(), rests.row.price);
  // The free-upgrade marks and the car keep their own rests.
  EXPECT_GT(OfferRests::Left(Offer::FreeCoinCar), 0.0f);
}

// The bonus is the player's for good: a sale of the works keeps it, and the new season's truck
// sale and offline pay are worth it on top of the beans' bonus.
TEST(DiamondShop, TheSalesBonusOutlastsASaleAndRaisesTheTrucksAndTheOfflinePay) {
  TimingGame timing;
  SettingsStore& store = timing.game.engine().store();
  for (const char* area : {"Plantation", "Production", "Office"}) store.SetInt(std::string(area) + "_Level", 3);
  store.SetFloat("SeasonSales", 1e9f);
  store.SetInt("ShopSalesBonus", 4);
  timing.Start();
  timing.game.Frames(2);
  ASSERT_TRUE(Season::SaleOffered());
  const int beans = Season::Beans() + Season::BeansASaleGivesNow();
  ASSERT_GT(beans, 0);
  ASSERT_TRUE(SeasonSale::Sell());
  timing.game.Frames(2);
  EXPECT_EQ(Season::Number(), 2);
  EXPECT_EQ(SalesBonus::Owned(), 4);
  const float beanBonus =
      static_cast<float>(1.0 + beans * static_cast<double>(GloBalModel::Config(GlobalNum::SeasonBeanBonus)));
  const float multiplier = Season::IncomeMultiplier();
  EXPECT_FLOAT_EQ(multiplier, beanBonus * 1.2f);
  EXPECT_EQ(GameValue::IncomeMultiplier, multiplier);
  EXPECT_TRUE(GameValue::Differences().empty());

  ProductionReport& report = ProductionReport::Current();
  for (int second = 0; second < 600 && report.sales == 0; ++second) timing.game.Seconds(1.0f);
  ASSERT_EQ(report.sales, 1) << "a truck sold within ten minutes";
  EXPECT_EQ(static_cast<float>(report.coinsEarned),
            GameValue::ChocolateUnitPrice * static_cast<float>(report.goodsSold) * multiplier);

  ChainInputs plain = ChainInputs::FromGameValue();
  plain.IncomeMultiplier = 1.0f;
  timing.RestartAfter(5000);
  OfflinePage* page = timing.offlinePage();
  ASSERT_NE(page, nullptr);
  const std::optional<OfflinePending> pending = OfflinePending::Load();
  ASSERT_TRUE(pending);
  const float withoutBonus = OfflineReward::For(pending->awaySeconds, plain, ChainConstants::FromTables(),
                                                GloBalModel::Config(GlobalNum::OfflineReward_MaxTime))
                                 .coinValue;
  EXPECT_FLOAT_EQ(page->coinValue, withoutBonus * multiplier);
  EXPECT_FLOAT_EQ(ChainModel::Compute(ChainInputs::FromGameValue()).incomePerSecond,
                  ChainModel::Compute(plain).incomePerSecond * multiplier);
}

}  // namespace
}  // namespace cacao
