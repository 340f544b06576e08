#pragma once
#include <optional>
#include <string_view>

namespace cacao {

// Whether the simulated player sells the works (--prestige): never, or by the rule below.
enum class Prestige {
  Never,
  Auto,
};

// The names of the command line; kept here alone so the parser needs nothing else.
inline std::optional<Prestige> ParsePrestige(std::string_view text) {
  if (text == "never") return Prestige::Never;
  if (text == "auto") return Prestige::Auto;
  return std::nullopt;
}

inline const char* PrestigeName(Prestige prestige) { return prestige == Prestige::Auto ? "auto" : "never"; }

// When a player who sells sells: once the office offers the sale and either the beans it gives
// would raise every sale by kWorthFactor or more, or the player has gone kPatience seconds
// unable to buy anything and the sale gives at least a bean. Waiting counts from the first
// look that found nothing affordable to the next purchase, so a session that opens on the
// offline pay spends it before the rule looks at the clock again. A player of sessions sells
// for the raise only in the day's first session (`byRaise`), so the new season has the day's
// sessions and the night between them to grow; a wait with nothing to buy sells in any.
class SaleRule {
 public:
  static constexpr double kWorthFactor = 3.0;
  static constexpr double kPatience = 30.0 * 60.0;

  // `waited`: seconds since the player last could buy something (0 while it can).
  static bool Worth(double waited, bool byRaise);
  // How much a sale now would raise every sale: the multiplier after it over the one now.
  static double Raise();
};

}  // namespace cacao
