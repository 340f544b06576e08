#pragma once
#include <string_view>

namespace cacao {

// The stored level of a value sheet as the game plays it. A save from elsewhere (another
// version, a hand-edited or damaged store) may hold a level outside the sheet (9999, -1):
// that level is played as the nearest row, written back once with a log line, so nothing
// downstream looks up a row that is not there and no area starts with no workers or trucks.
class SheetLevel {
 public:
  static int Read(std::string_view sheet);
};

}  // namespace cacao
