#pragma once
#include <string_view>

namespace cacao {

// The stored level of a value sheet as the game plays it. A save from elsewhere (another
// version, a hand-edited store) may hold a level beyond the sheet's last row: that level is
// played as the last row, written back once with a log line, so nothing downstream looks
// up a row that is not there.
class SheetLevel {
 public:
  static int Read(std::string_view sheet);
};

}  // namespace cacao
