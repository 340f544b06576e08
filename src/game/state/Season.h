#pragma once

namespace cacao {

// The seasons of the works: the season's number, the golden beans held and the sales that earn
// more of them, over the settings store (as GameData is). A season runs from a fresh start to
// a sale of the works; the beans stay, and each adds SeasonBeanBonus to every sale from then on.
// A stored number that is negative, not a number or beyond its range reads as the nearest
// valid value, logged and mended in the save once.
class Season {
 public:
  static constexpr int kMaxSeason = 1000000;
  static constexpr int kMaxBeans = 1000000000;

  // 1 for a first season.
  static int Number();
  static int Beans();
  // Coins the trucks' sales and the offline pay brought in this season, as paid (with the
  // beans' bonus and double earnings): what the next sale's beans are counted from.
  static double SeasonSales();
  // The same over every season.
  static double LifetimeSales();
  // (1 + beans x the bonus per bean) x the diamond shop's sales bonus (SalesBonus, kept through a
  // sale): the one factor every sale, paid or predicted, is worth more by.
  static float IncomeMultiplier();
  // The same with `beans` held (what a sale would make it: the shop's bonus stays).
  static float MultiplierFor(int beans);
  // floor(SeasonBeanScale x (sales / SeasonSalesUnit) ^ SeasonBeanPower), 0 for no sales, at
  // most kMaxBeans.
  static int BeansForSales(double sales);
  // The beans a sale would give now.
  static int BeansASaleGivesNow();
  // Every area has reached SeasonUnlockStage.
  static bool SaleOffered();
  // A save from before the seasons never counted its sales: once, they are taken to be what its
  // levels cost and the coins it holds beyond a fresh game's (what the trucks and the time away
  // must at least have brought), so a grown works is offered the beans it earned. Saved with
  // the mark's removal in one commit; nothing happens on any other save.
  static void CountSalesBeforeTheSeasons();
  // Counts a sale into this season's and the lifetime sales; the caller's save commits them
  // (the truck's cash-in saves them with its coins).
  static void AddSale(double coins);
};

}  // namespace cacao
