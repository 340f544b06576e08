/*
 * Finds reply headers by exact, case-sensitive name, and turns a reply into a failed one with
 * status 0.
 */
#include "engine/net/HttpHeadRequest.h"

namespace cacao {

const std::string* HttpReply::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (key == name) return &value;
  }
  return nullptr;
}

void HttpReply::SetNetworkError(std::string reason) {
  networkError = true;
  status = 0;
  error = std::move(reason);
  headers.clear();
}

}  // namespace cacao
