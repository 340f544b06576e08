#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace cacao {

// What an achievement counts: each kind reads one of the player's counts (Tally) as it stands,
// never a figure of its own. The coins of this season start again with every sale of the works;
// every other kind reads the lifetime count, so a sale never takes a step back.
class AchievementKinds {
 public:
  enum class Kind {
    CoinsThisSeason,  // coins the sales brought this season
    CoinsEarned,      // the same over every season
    BoxesPacked,
    CocoaPicked,
    LevelsBought,
    StagesAdvanced,
    SeasonsSold,
    HoursAway,  // hours of time away the offline page paid for
    FreeCoinCars,
    DaysPlayed,
  };
  static constexpr int kKinds = 10;
  static constexpr std::array<Kind, kKinds> All = {
      Kind::CoinsThisSeason, Kind::CoinsEarned, Kind::BoxesPacked, Kind::CocoaPicked,  Kind::LevelsBought,
      Kind::StagesAdvanced,  Kind::SeasonsSold, Kind::HoursAway,   Kind::FreeCoinCars, Kind::DaysPlayed};

  // "BoxesPacked": the kind as the sheet "Doc/Achievement" names it.
  static std::string_view Name(Kind kind);
  static std::optional<Kind> Parse(std::string_view name);
  // The count the kind's targets are measured against, now.
  static double Progress(Kind kind);
  // The localization ids of the kind's title ("{0}": the tier, I, II, ...) and its one-line
  // description ("{0}": the target).
  static std::string TitleId(Kind kind);
  static std::string DescriptionId(Kind kind);
};

}  // namespace cacao
