#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace cacao {

// What the player has done, counted once where it happens and kept in the save: the boxes the
// factory packs, the cocoa the farmers hand over, the trucks' sales, the levels bought, and so
// on. Each count has a season's figure (started again by a sale of the works) and a lifetime
// one; the coins earned are the seasons' own sales (Season). The counts are never worked out
// from other numbers: the achievements and the statistics page read them as they stand.
//
// A count is kept as the text of a double, so it goes on counting one by one far beyond a
// float's 16,777,216. A stored count that is not a number, negative or infinite reads as 0,
// logged and mended once.
class Tally {
 public:
  enum class Count {
    CoinsEarned,     // the trucks' sales and the offline pay (Season's sales)
    BoxesPacked,     // boxes the factory put on its heaps
    CocoaPicked,     // goods the farmers handed over to the forklifts
    TruckSales,      // loads the trucks sold at the toll gate
    LevelsBought,    // levels bought or taken free for a video
    StagesAdvanced,  // advances of an area to its next stage
    SeasonsSold,     // sales of the works
    SecondsAway,     // time away the offline page paid for
    FreeCoinCars,    // free-coin cars whose coins were taken
    DaysPlayed,      // days (of the player's calendar) the game was played on
    SecondsPlayed,   // time the game scene ran
    OffersTaken,     // rewards given for a video (or without one, where videos are off)
    BestIncome,      // the best coins per second the income meter read: a best, not a sum
  };
  static constexpr int kCounts = 13;
  static constexpr std::array<Count, kCounts> All = {
      Count::CoinsEarned,    Count::BoxesPacked, Count::CocoaPicked, Count::TruckSales,   Count::LevelsBought,
      Count::StagesAdvanced, Count::SeasonsSold, Count::SecondsAway, Count::FreeCoinCars, Count::DaysPlayed,
      Count::SecondsPlayed,  Count::OffersTaken, Count::BestIncome};

  enum class Scope { Season, Lifetime };

  // "BoxesPacked": the count's name, in the store keys and the reports.
  static std::string_view Name(Count count);
  // "boxes_packed": the name as the simulator's columns and the statistics event write it.
  static std::string SnakeName(Count count);
  static double Read(Count count, Scope scope);
  // Adds to both figures. The caller's save commits it (most sources save anyway: the coins of a
  // sale, a heap's goods); a negative or non-finite amount adds nothing.
  static void Add(Count count, double amount = 1.0);
  // A best: both figures rise to `value` where it is higher.
  static void RaiseTo(Count count, double value);
  // Counts today once (on the player's calendar, `day` as "2027-01-03").
  static void NoteDayPlayed(std::string_view day);
  // Rises with every count Add or RaiseTo changed in this run of the game: a watcher of the
  // counts (the achievements) reads them again only when it has moved.
  static std::uint64_t Changes();

  // The store keys: "Tally" + name for the lifetime, "SeasonTally" + name for the season.
  static constexpr std::string_view kLifetimePrefix = "Tally";
  static constexpr std::string_view kSeasonPrefix = "SeasonTally";
};

}  // namespace cacao
