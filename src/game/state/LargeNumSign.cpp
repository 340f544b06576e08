/*
 * Builds the suffix table for shortened numbers and extends it when a higher entry is asked for.
 */
#include "game/state/LargeNumSign.h"

#include <algorithm>

namespace cacao {

void LargeNumSign::Ensure(int length) {
  if (length <= Size()) return;
  std::vector<std::string> grown(static_cast<std::size_t>(length) + 50);
  static const char* const kNamed[] = {"K", "M", "B", "T"};
  for (int g = 0; g < static_cast<int>(grown.size()) && g <= kLastEntry; ++g) {
    if (g < 4) {
      grown[g] = kNamed[g];
    } else {
      // Two letters count in base 26: entry 4 is "AA", 30 is "BA", 679 is "ZZ".
      const int pair = g - 4;
      grown[g] = std::string{static_cast<char>('A' + pair / 26), static_cast<char>('A' + pair % 26)};
    }
  }
  entries_ = std::move(grown);
}

// The reference lasts only until the table next grows, which replaces all strings.
const std::string& LargeNumSign::At(int g) {
  g = std::clamp(g, 0, kLastEntry);
  Ensure(g + 1);
  return entries_[static_cast<std::size_t>(g)];
}

}  // namespace cacao
