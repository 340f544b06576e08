// The browser build's data folder is an IDBFS mount (the page mounts it and loads it from
// IndexedDB before the game starts); this writes it back after saves, one sync at a time.
#include <emscripten.h>

#include <cstdint>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolderSync.h"

namespace cacao {
namespace {

std::uint64_t requested = 0;
std::uint64_t inFlight = 0;  // the request the running sync serves, 0 when none runs
std::uint64_t durableUpTo = 0;

// The page's JavaScript: the formatter would read it as C++.
// clang-format off
EM_JS(void, cacao_sync_data_folder, (), {
  FS.syncfs(false, (error) => {
    if (error) console.warn("cacaoworks: the saves could not be written to IndexedDB: " + error);
    _cacao_data_folder_synced(error ? 0 : 1);
  });
});
// clang-format on

void StartSync() {
  inFlight = requested;
  cacao_sync_data_folder();
}

void Synced(bool ok) {
  if (ok) {
    durableUpTo = inFlight;
    // The page's JavaScript: the formatter would read it as C++.
    // clang-format off
    EM_ASM({ if (Module.onDataFolderSynced) Module.onDataFolderSynced($0); }, static_cast<double>(durableUpTo));
    // clang-format on
  } else {
    Log::Error("the saves could not be written to the browser's storage; trying again at the next save");
  }
  inFlight = 0;
  if (ok && requested > durableUpTo) StartSync();
}

}  // namespace

// The page's storage calls this when a sync ends, from its own event loop, where nothing of ours
// may be thrown: a failure here leaves no sync running, so the next save starts one again.
extern "C" EMSCRIPTEN_KEEPALIVE void cacao_data_folder_synced(int ok) noexcept {
  CallbackGuard guard;
  if (!guard.Run([ok] { Synced(ok != 0); })) {
    inFlight = 0;
    guard.LogOnce("the end of a sync to the browser's storage failed");
  }
}

void DataFolderSync::Request() {
  ++requested;
  if (inFlight == 0) StartSync();
}

}  // namespace cacao
