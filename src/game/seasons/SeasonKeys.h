#pragma once
#include <span>
#include <string_view>

namespace cacao {

// What a sale of the works does to each key of the save: the one list of the keys a season owns
// (reset to a fresh start's) and the keys the player keeps from season to season. A key is named
// exactly, or by the start or the end every key of its kind shares.
class SeasonKeys {
 public:
  enum class Fate { Keep, Reset };
  enum class Match { Exact, Prefix, Suffix };
  struct Rule {
    std::string_view key;
    Match match;
    Fate fate;
    std::string_view why;
  };

  static std::span<const Rule> Rules();
  // The rule the key falls under; null for a key in neither list (a key added without saying
  // whether a season owns it: the sale keeps it, logged).
  static const Rule* RuleFor(std::string_view key);
};

}  // namespace cacao
