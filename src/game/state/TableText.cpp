/*
 * Builds the wrapper as plain text; the 5 extra bytes reserved are two braces, two quotes and a
 * colon.
 */
#include "game/state/TableText.h"

namespace cacao {

std::string TableText::Wrap(std::string_view member, std::string_view text) {
  text = WithoutByteOrderMark(text);
  std::string wrapped;
  wrapped.reserve(text.size() + member.size() + 5);
  wrapped += "{\"";
  wrapped += member;
  wrapped += "\":";
  wrapped += text;
  wrapped += '}';
  return wrapped;
}

}  // namespace cacao
