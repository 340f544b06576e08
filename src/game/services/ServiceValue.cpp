/*
 * Turns an event parameter into text by visiting the variant with one overload per alternative, so
 * each type keeps its own format.
 */
#include "game/services/ServiceValue.h"

#include "engine/core/NumberText.h"

namespace cacao {

std::string ServiceValueText(const ServiceValue& value) {
  struct Text {
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const {
      char buffer[32];
      auto [end, ec] = NumberText::Shortest(buffer, buffer + sizeof buffer, f);
      // The string is cut at `end`, the end of the written digits; a failed conversion gives
      // "nan".
      return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
    }
    std::string operator()(double d) const { return NumberText::ShortestText(d); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Text{}, value);
}

}  // namespace cacao
