/*
 * Ties each achievement kind to its sheet name, its tally count and its text ids. Name is the
 * single spelling: Parse searches it backwards and both id builders embed it, so renaming a kind
 * changes what the sheet and the localization keys must say. Progress keeps no state and reads the
 * Tally anew on each call.
 */
#include "game/state/AchievementKinds.h"

#include "game/state/Tally.h"

namespace cacao {

std::string_view AchievementKinds::Name(Kind kind) {
  switch (kind) {
    case Kind::CoinsThisSeason:
      return "CoinsThisSeason";
    case Kind::CoinsEarned:
      return "CoinsEarned";
    case Kind::BoxesPacked:
      return "BoxesPacked";
    case Kind::CocoaPicked:
      return "CocoaPicked";
    case Kind::LevelsBought:
      return "LevelsBought";
    case Kind::StagesAdvanced:
      return "StagesAdvanced";
    case Kind::SeasonsSold:
      return "SeasonsSold";
    case Kind::HoursAway:
      return "HoursAway";
    case Kind::FreeCoinCars:
      return "FreeCoinCars";
    case Kind::DaysPlayed:
      return "DaysPlayed";
  }
  // Reached only by a value outside the enum, since the switch covers every kind.
  return "?";
}

// Compares exactly, case included: "BoxesPacked" parses, "boxespacked" gives nullopt. A kind left
// out of All would never be found.
std::optional<AchievementKinds::Kind> AchievementKinds::Parse(std::string_view name) {
  for (Kind kind : All) {
    if (Name(kind) == name) return kind;
  }
  return std::nullopt;
}

double AchievementKinds::Progress(Kind kind) {
  using Count = Tally::Count;
  using Scope = Tally::Scope;
  switch (kind) {
    case Kind::CoinsThisSeason:
      return Tally::Read(Count::CoinsEarned, Scope::Season);
    case Kind::CoinsEarned:
      return Tally::Read(Count::CoinsEarned, Scope::Lifetime);
    case Kind::BoxesPacked:
      return Tally::Read(Count::BoxesPacked, Scope::Lifetime);
    case Kind::CocoaPicked:
      return Tally::Read(Count::CocoaPicked, Scope::Lifetime);
    case Kind::LevelsBought:
      return Tally::Read(Count::LevelsBought, Scope::Lifetime);
    case Kind::StagesAdvanced:
      return Tally::Read(Count::StagesAdvanced, Scope::Lifetime);
    case Kind::SeasonsSold:
      return Tally::Read(Count::SeasonsSold, Scope::Lifetime);
    case Kind::HoursAway:
      // The tally holds seconds and the targets are in hours; dividing by a double keeps the
      // fraction, so 5400 seconds read as 1.5.
      return Tally::Read(Count::SecondsAway, Scope::Lifetime) / 3600.0;
    case Kind::FreeCoinCars:
      return Tally::Read(Count::FreeCoinCars, Scope::Lifetime);
    case Kind::DaysPlayed:
      return Tally::Read(Count::DaysPlayed, Scope::Lifetime);
  }
  return 0.0;
}

// "goal_BoxesPacked_name" for BoxesPacked.
std::string AchievementKinds::TitleId(Kind kind) { return "goal_" + std::string(Name(kind)) + "_name"; }

std::string AchievementKinds::DescriptionId(Kind kind) { return "goal_" + std::string(Name(kind)) + "_des"; }

}  // namespace cacao
