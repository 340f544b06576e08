#include "engine/core/CallbackGuard.h"

#include <cstring>

#include "engine/core/Log.h"

namespace cacao {

void CallbackGuard::Note(const char* what) noexcept {
  if (failed_) return;  // the first failure is the one that stopped the library
  failed_ = true;
  std::strncpy(what_, what ? what : "", sizeof what_ - 1);
}

void CallbackGuard::LogOnce(std::string_view context) noexcept {
  if (!failed_ || logged_) return;
  logged_ = true;
  try {
    Log::Error(context, ": ", what_);
  } catch (...) {
    // The log itself failed (no memory, a sink that threw): the failure still stands.
  }
}

}  // namespace cacao
