/*
 * One function-local static holds the opener, built on first use and shared by all calls; while it
 * is empty, Open only writes its log line.
 */
#include "game/core/UpgradePageHook.h"

#include <utility>

#include "engine/core/Log.h"

namespace cacao {
namespace {
UpgradePageHook::Opener& CurrentOpener() {
  static UpgradePageHook::Opener opener;
  return opener;
}
}  // namespace

void UpgradePageHook::Set(Opener opener) { CurrentOpener() = std::move(opener); }

void UpgradePageHook::Clear() { CurrentOpener() = nullptr; }

void UpgradePageHook::Open(std::string_view area) {
  Log::Info("UpgradePage ", area);
  if (CurrentOpener()) CurrentOpener()(area);
}

}  // namespace cacao
