/*
 * Logs each tip and passes its id to one process-wide callback, which may be absent.
 */
#include "game/core/TipHook.h"

#include <utility>

#include "engine/core/Log.h"

namespace cacao {
namespace {
TipHook::Shower& CurrentShower() {
  static TipHook::Shower shower;
  return shower;
}
}  // namespace

void TipHook::Set(Shower shower) { CurrentShower() = std::move(shower); }

void TipHook::Clear() { CurrentShower() = nullptr; }

void TipHook::Show(std::string_view id) {
  Log::Info("tip: ", id);
  // Calling an empty std::function would throw.
  if (CurrentShower()) CurrentShower()(id);
}

}  // namespace cacao
