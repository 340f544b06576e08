/*
 * Builds the new save beside the old one under a temporary name, so that a failure while copying
 * leaves the save's own name untouched. Each failure return clears the temporary files first.
 */
#include "engine/store/SaveSwap.h"

#include <system_error>

#include "engine/platform/DataFolderSync.h"
#include "engine/store/SaveBackups.h"
#include "engine/store/StoreAside.h"

namespace cacao {

namespace fs = std::filesystem;

fs::path SaveSwap::TemporaryName(const fs::path& saveFile) {
  fs::path temporary = saveFile;
  // Appends to the file name itself ("a.db" gives "a.db.restoring"), so the copy shares the save's
  // folder and the later rename need not cross file systems.
  temporary += ".restoring";
  return temporary;
}

void SaveSwap::RemoveTemporary(const fs::path& saveFile) {
  const fs::path temporary = TemporaryName(saveFile);
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    fs::path file = temporary;
    file += suffix;
    // Ignored: a missing file is the usual case.
    std::error_code ec;
    fs::remove(file, ec);
  }
}

bool SaveSwap::CopyIn(const fs::path& from, const fs::path& saveFile, std::string_view keepTag,
                      std::optional<fs::path>& kept, std::string& error) {
  kept.reset();
  RemoveTemporary(saveFile);
  const fs::path temporary = TemporaryName(saveFile);
  // The copy is written with a rollback journal and full syncs: when it returns, it is on the disk.
  if (!SaveBackups::RestoreInto(SaveBackups::Backup{from}, temporary, error)) {
    RemoveTemporary(saveFile);
    return false;
  }
  bool failed = false;
  kept = KeepStoreAsideAs(saveFile, keepTag, failed);
  // An empty `kept` alone is no failure, since there may have been no save to keep.
  if (failed) {
    RemoveTemporary(saveFile);
    error = "the save in place could not be kept aside";
    return false;
  }
  std::error_code ec;
  fs::rename(temporary, saveFile, ec);
  // On this path `kept` may still name the save set aside above, although the result is false.
  if (ec) {
    RemoveTemporary(saveFile);
    error = "the copy could not take the save's place: " + ec.message();
    return false;
  }
  DataFolderSync::Request();
  return true;
}

}  // namespace cacao
