/*
 * Decides what becomes of a save key when the works are sold, by looking it up in one fixed table
 * of patterns. RuleFor walks the table from the top and Matches tests the key against each row, so
 * where two rows fit, the upper one decides. Rules hands out the same table whole. Nothing here
 * reads or writes the save: the answer is a row, and acting on its fate is left to the caller.
 */
#include "game/seasons/SeasonKeys.h"

#include <array>

#include "game/state/StoreKeys.h"
#include "game/state/Tally.h"

namespace cacao {
namespace {

using Fate = SeasonKeys::Fate;
using Match = SeasonKeys::Match;

// The size must follow the rows: a row beyond the 39 does not compile, and a size too large leaves
// blank rows at the end, which read as Exact and Keep with an empty key. A new key must not fit an
// earlier pattern of the other fate: an Exact key meant to be kept would still be reset if it
// ended in LevelSuffix, since that row stands second.
constexpr std::array<SeasonKeys::Rule, 39> kRules = {{
    // A season's own: a sale starts them over as a fresh game has them.
    {StoreKeys::GameCoin, Match::Exact, Fate::Reset, "back to the starting coins"},
    {StoreKeys::LevelSuffix, Match::Suffix, Fate::Reset, "every level and every area's stage"},
    {StoreKeys::HeapCapacity, Match::Prefix, Fate::Reset, "the heaps' goods"},
    {StoreKeys::FactoryLineUnits, Match::Exact, Fate::Reset, "the chocolate on the line"},
    {StoreKeys::FreeUpGrade, Match::Prefix, Fate::Reset, "the free-upgrade marks"},
    {"OfferRest_", Match::Prefix, Fate::Reset, "the offers' rests: every offer may come again"},
    {StoreKeys::SeasonSales, Match::Exact, Fate::Reset, "the new season has sold nothing yet"},
    {StoreKeys::SeasonSalesUncounted, Match::Exact, Fate::Reset, "counted at the game's start, before any sale"},
    {Tally::kSeasonPrefix, Match::Prefix, Fate::Reset, "this season's counts of what the player did"},
    {Tally::kLifetimePrefix, Match::Prefix, Fate::Keep, "the lifetime counts of what the player did"},
    {StoreKeys::LastDayPlayed, Match::Exact, Fate::Keep, "the days played are counted across seasons"},
    {StoreKeys::Achieved, Match::Prefix, Fate::Keep, "an achievement reached stays reached: its diamonds are paid"},
    {StoreKeys::ShopSalesBonus, Match::Exact, Fate::Keep, "the diamond shop's sales bonus was bought for good"},
    // The player's: they outlast every season.
    {StoreKeys::Season, Match::Exact, Fate::Keep, "counted on by the sale"},
    {StoreKeys::GoldenBeans, Match::Exact, Fate::Keep, "added to by the sale"},
    {StoreKeys::LifetimeSales, Match::Exact, Fate::Keep, "the lifetime statistics"},
    {StoreKeys::GameDiam, Match::Exact, Fate::Keep, "diamonds"},
    {StoreKeys::GameGuide, Match::Exact, Fate::Keep, "the tutorial's end"},
    {StoreKeys::GuideCount, Match::Exact, Fate::Keep, "the tutorial's end"},
    // A running double earnings was paid for with a video: it runs on into the new season.
    {StoreKeys::DoubleEarningsTime, Match::Exact, Fate::Keep, "a running boost is carried over"},
    // The offline pay still waiting is owed: the new season's offline page pays it.
    {StoreKeys::OfflinePendingCoins, Match::Exact, Fate::Keep, "owed offline pay is carried over"},
    {StoreKeys::OfflinePendingAway, Match::Exact, Fate::Keep, "owed offline pay is carried over"},
    {StoreKeys::OfflinePendingCounted, Match::Exact, Fate::Keep, "owed offline pay is carried over"},
    {StoreKeys::GameOnlineTime, Match::Exact, Fate::Keep, "the clock of time away"},
    {StoreKeys::OfflineCountedUntil, Match::Exact, Fate::Keep, "the clock of time away"},
    {StoreKeys::OfflineBootId, Match::Exact, Fate::Keep, "the clock of time away"},
    {StoreKeys::OfflineBootSeconds, Match::Exact, Fate::Keep, "the clock of time away"},
    {StoreKeys::MomentsInUtc, Match::Exact, Fate::Keep, "the clock of time away"},
    {StoreKeys::SoundEnable, Match::Exact, Fate::Keep, "settings"},
    {StoreKeys::MusicVolume, Match::Exact, Fate::Keep, "settings"},
    {StoreKeys::EffectsVolume, Match::Exact, Fate::Keep, "settings"},
    {StoreKeys::TextSize, Match::Exact, Fate::Keep, "settings"},
    {StoreKeys::ReducedMotion, Match::Exact, Fate::Keep, "settings"},
    {StoreKeys::NumberNotation, Match::Exact, Fate::Keep, "settings"},
    {StoreKeys::BuyAmount, Match::Exact, Fate::Keep, "settings"},
    {StoreKeys::Localization, Match::Exact, Fate::Keep, "settings: the language"},
    {StoreKeys::SignDay, Match::Exact, Fate::Keep, "the daily sign-in"},
    {StoreKeys::SignNum, Match::Exact, Fate::Keep, "the daily sign-in"},
    {StoreKeys::SignGrounp, Match::Exact, Fate::Keep, "the daily sign-in"},
}};

// Case counts in the comparison. With the prefix "OfferRest_", a key "OfferRest_2" matches, while
// "OfferRest" does not, being shorter than the pattern.
bool Matches(const SeasonKeys::Rule& rule, std::string_view key) {
  switch (rule.match) {
    case Match::Exact:
      return key == rule.key;
    case Match::Prefix:
      return key.starts_with(rule.key);
    case Match::Suffix:
      return key.ends_with(rule.key);
  }
  // Reached only by a value outside the three enumerators; as the switch has no default, a
  // compiler can warn when a new Match lacks its case.
  return false;
}

}  // namespace

std::span<const SeasonKeys::Rule> SeasonKeys::Rules() { return kRules; }

// The pointer leads into kRules, which lives as long as the program, so a caller may hold on to it
// and must not free it.
const SeasonKeys::Rule* SeasonKeys::RuleFor(std::string_view key) {
  for (const Rule& rule : kRules) {
    if (Matches(rule, key)) return &rule;
  }
  return nullptr;
}

}  // namespace cacao
