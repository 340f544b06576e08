#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace cacao {

// The one way the game turns a resource's text into JSON. A leading UTF-8 byte-order mark
// (editors add one) is skipped; a NUL byte, or arrays and objects nested deeper than
// kMaxJsonDepth, are refused with the reason instead of read (no resource of the game nests
// anywhere near that deep, and the readers that walk the tree recurse).
inline constexpr int kMaxJsonDepth = 256;

struct JsonText {
  nlohmann::json value;  // discarded when the text was refused
  std::string error;     // why, empty when it parsed
  bool ok() const { return error.empty(); }
};

JsonText ParseJsonText(std::string_view text);
// The text without its leading byte-order mark, if it has one.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace cacao
