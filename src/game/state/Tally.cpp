/*
 * Keeps each tally as text in the settings store, under one key for the season and one for the
 * lifetime. Coins are the exception: reading and adding them goes to Season, so there is no second
 * figure to drift from the sales. Additions and raised bests also move a counter in the running
 * engine's state, which a watcher can compare instead of rereading the store. Only a mended value
 * and a newly noted day are saved here; other writes wait for the caller's save.
 */
#include "game/state/Tally.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/store/SettingsStore.h"
#include "game/state/GameData.h"
#include "game/state/Season.h"
#include "game/state/StoreKeys.h"

namespace cacao {
namespace {

// The running engine's count of changes (a new game starts it again).
struct TallyChanges {
  std::uint64_t count = 0;
};

void NoteChange() { ++Engine::Current().run().Get<TallyChanges>().count; }

// The store keys, made once: the counts are read often (the achievements, the statistics page).
const std::string& Key(Tally::Count count, Tally::Scope scope) {
  // Built on the first call and kept for the process, so the returned references stay valid. Slot
  // 0 is the season and slot 1 the lifetime: BoxesPacked gives SeasonTallyBoxesPacked and
  // TallyBoxesPacked.
  static const auto keys = [] {
    std::array<std::array<std::string, 2>, Tally::kCounts> made;
    for (Tally::Count c : Tally::All) {
      const auto i = static_cast<std::size_t>(c);
      made[i][0] = std::string(Tally::kSeasonPrefix) + std::string(Tally::Name(c));
      made[i][1] = std::string(Tally::kLifetimePrefix) + std::string(Tally::Name(c));
    }
    return made;
  }();
  return keys[static_cast<std::size_t>(count)][scope == Tally::Scope::Season ? 0 : 1];
}

// A missing key is a count not yet started and reads 0 without a log. Unusable text is overwritten
// with "0" and saved at once, so later reads do not log it again.
double ReadKey(const std::string& key) {
  SettingsStore& store = GameData::Store();
  if (!store.HasKey(key)) return 0.0;
  const std::string_view text = store.GetStringView(key);
  double value = 0.0;
  if (NumberText::ParseWhole(text, value) && std::isfinite(value) && value >= 0.0) return value;
  Log::Error("the saved ", key, " was unusable (\"", text, "\"); it counts as 0");
  store.SetString(key, "0");
  GameData::SaveNow();
  return 0.0;
}

void WriteKey(const std::string& key, double value) {
  char text[32];
  const auto written = NumberText::Shortest(text, text + sizeof text, value);
  GameData::Store().SetString(key, std::string_view(text, static_cast<std::size_t>(written.ptr - text)));
}

}  // namespace

std::string_view Tally::Name(Count count) {
  switch (count) {
    case Count::CoinsEarned:
      return "CoinsEarned";
    case Count::BoxesPacked:
      return "BoxesPacked";
    case Count::CocoaPicked:
      return "CocoaPicked";
    case Count::TruckSales:
      return "TruckSales";
    case Count::LevelsBought:
      return "LevelsBought";
    case Count::StagesAdvanced:
      return "StagesAdvanced";
    case Count::SeasonsSold:
      return "SeasonsSold";
    case Count::SecondsAway:
      return "SecondsAway";
    case Count::FreeCoinCars:
      return "FreeCoinCars";
    case Count::DaysPlayed:
      return "DaysPlayed";
    case Count::SecondsPlayed:
      return "SecondsPlayed";
    case Count::OffersTaken:
      return "OffersTaken";
    case Count::BestIncome:
      return "BestIncome";
  }
  return "?";
}

// A capital starts a new word unless it comes first: SecondsAway becomes seconds_away.
std::string Tally::SnakeName(Count count) {
  std::string snake;
  for (const char c : Name(count)) {
    if (c >= 'A' && c <= 'Z') {
      if (!snake.empty()) snake += '_';
      snake += static_cast<char>(c - 'A' + 'a');
    } else {
      snake += c;
    }
  }
  return snake;
}

double Tally::Read(Count count, Scope scope) {
  // The coins are the seasons' sales, counted where the beans are counted from.
  if (count == Count::CoinsEarned) return scope == Scope::Season ? Season::SeasonSales() : Season::LifetimeSales();
  return ReadKey(Key(count, scope));
}

void Tally::Add(Count count, double amount) {
  // The negated comparison turns NaN away along with zero and negatives.
  if (!(amount > 0.0) || !std::isfinite(amount)) return;
  NoteChange();
  if (count == Count::CoinsEarned) {
    Season::AddSale(amount);
    return;
  }
  for (Scope scope : {Scope::Season, Scope::Lifetime}) WriteKey(Key(count, scope), Read(count, scope) + amount);
}

// Each figure is compared on its own: with a season best of 40 and a lifetime best of 90, a value
// of 60 raises the season only and moves the change count by one.
void Tally::RaiseTo(Count count, double value) {
  if (!std::isfinite(value)) return;
  for (Scope scope : {Scope::Season, Scope::Lifetime}) {
    if (!(value > Read(count, scope))) continue;
    WriteKey(Key(count, scope), value);
    NoteChange();
  }
}

std::uint64_t Tally::Changes() { return Engine::Current().run().Get<TallyChanges>().count; }

// Only the last day is kept, so further calls on that day stop at the comparison. The day and its
// count go out in the same save.
void Tally::NoteDayPlayed(std::string_view day) {
  SettingsStore& store = GameData::Store();
  if (store.StringEquals(StoreKeys::LastDayPlayed, day)) return;
  store.SetString(StoreKeys::LastDayPlayed, day);
  Add(Count::DaysPlayed);
  GameData::SaveNow();
}

}  // namespace cacao
