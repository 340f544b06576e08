#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialize/JsonFields.h"

namespace cacao {

// How the loaders turn a table's text into rows: the bare array of a sheet, of the area
// table and of the global table is wrapped into an object by plain concatenation,
// "{" + "\"member\":" + text + "}", and filled by member name.
class TableText {
 public:
  static std::string Wrap(std::string_view member, std::string_view text);

  // Fills `target` from the wrapped text; the problems found (parse error, a member of the
  // wrong kind) are returned, each naming what it is about.
  template <class T>
  static std::vector<std::string> Fill(std::string_view member, std::string_view text, T& target) {
    return FillFromJsonText(Wrap(member, text), target);
  }
};

}  // namespace cacao
