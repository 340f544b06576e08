#include "engine/serialize/JsonText.h"

namespace cacao {
namespace {

// How deep arrays and objects go, counted without building anything; strings are skipped so
// brackets inside texts do not count. Stops as soon as the limit is passed.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

JsonText ParseJsonText(std::string_view text) {
  JsonText result;
  result.value = nlohmann::json(nlohmann::json::value_t::discarded);
  text = WithoutByteOrderMark(text);
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    result.error = "holds a NUL byte at offset " + std::to_string(nul);
  } else if (NestsTooDeep(text)) {
    result.error = "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
  } else {
    try {
      result.value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
      result.error = std::string("not valid JSON (") + e.what() + ")";
    }
  }
  return result;
}

}  // namespace cacao
