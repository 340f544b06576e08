#include "engine/net/HttpHeadRequest.h"

namespace cacao {
namespace {
// ASCII only: header names are tokens, and the locale must not fold them.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}
}  // namespace

const std::string* HttpReply::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (SameName(key, name)) return &value;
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
