#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace cacao {

// Which achievements are reached, in the save: "Achieved" + id holds the local date and time the
// player reached it ("2027-01-03 14:20"); no key, not reached. A mark and the diamonds it pays are
// saved in one commit, so a mark in the save is a payment made.
class AchievementMarks {
 public:
  static std::string Key(std::string_view id);
  // The date and time it was reached; absent while it is not.
  static std::optional<std::string> ReachedAt(std::string_view id);
  static bool Reached(std::string_view id) { return ReachedAt(id).has_value(); }
  // Stores the mark without saving: the payment's save commits it.
  static void Mark(std::string_view id, std::string_view when);
};

}  // namespace cacao
