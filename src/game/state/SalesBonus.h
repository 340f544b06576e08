#pragma once

namespace cacao {

// The diamond shop's lasting bonus on every sale: the levels the player owns (kept through a
// sale of the works) and what they make a sale worth. Each level adds the sheet's amount, so
// ten levels of 5 % make a sale worth 1.5 times as much; the beans' bonus multiplies on top.
class SalesBonus {
 public:
  // The levels owned, at most the sheet's cap; a damaged count (negative, not a number) reads
  // as 0, logged and mended in the save once.
  static int Owned();
  // The cap of the sheet's sales-bonus item (0 when the shop has none: nothing can be bought).
  static int Cap();
  // 1 + owned x the item's amount: the factor every sale is worth more by.
  static float Factor();
  // One more level into the save, at most the cap; the caller's save commits it with its payment.
  static void AddLevel();
};

}  // namespace cacao
