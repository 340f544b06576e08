#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialize/JsonFields.h"
#include "engine/serialize/JsonText.h"

namespace cacao {

// How the loaders turn a table's text into rows: the bare array of a sheet, of the area
// table and of the global table is wrapped into an object by plain concatenation,
// "{" + "\"member\":" + text + "}", and filled by member name. The table check reads the
// tables through the same two steps, so it passes exactly what the game can read.
class TableText {
 public:
  // A byte-order mark at the start of the table is dropped before wrapping (it would land in
  // the middle of the wrapped text).
  static std::string Wrap(std::string_view member, std::string_view text);
  // The wrapped text parsed: the object holding `member`, or the reason it does not parse.
  static JsonText Parse(std::string_view member, std::string_view text) { return ParseJsonText(Wrap(member, text)); }

  // Fills `target` from the wrapped text; the problems found (parse error, a member of the
  // wrong kind) are returned, each naming what it is about.
  template <class T>
  static std::vector<std::string> Fill(std::string_view member, std::string_view text, T& target) {
    return Fill(Parse(member, text), target);
  }
  template <class T>
  static std::vector<std::string> Fill(const JsonText& parsed, T& target) {
    if (!parsed.ok()) return {"the text is " + parsed.error};
    JsonFields f = JsonFields::Reader(parsed.value);
    target.Fields(f);
    return f.problems();
  }
};

}  // namespace cacao
