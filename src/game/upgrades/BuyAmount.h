#pragma once

namespace cacao {

// How many levels one press of a row's buy button asks for: the pages' x1 / x10 / max
// switch. One choice for the three areas, kept in the save, so a player who buys by tens
// finds the switch where it was left after a restart.
class BuyAmount {
 public:
  static constexpr int kOne = 1;
  static constexpr int kTen = 10;
  static constexpr int kMax = 0;  // as many levels as the coins pay for

  // The player's choice; x1 for a save that has none (or holds a number the switch does not offer).
  static int Chosen();
  // Keeps `amount` (kOne, kTen or kMax; anything else is ignored) and saves.
  static void Choose(int amount);
  // What a press buys now: the choice, but x1 while the tutorial runs, whose guided buys
  // each buy the one level its step speaks of.
  static int Current();
};

}  // namespace cacao
