/*
 * Puts a shim in front of SQLite's default VFS that can refuse changes to files on demand. Open
 * lets the real VFS open the file and gives SQLite a wrapper whose methods forward to it; Write,
 * Truncate and Sync ask Refuse first. The switch, the counter and the VFS records are shared by
 * the whole process, so only one FailingVfs may live at a time: a second would find the shim as
 * the default and forward to itself.
 */
#include "support/FailingVfs.h"

#include <atomic>

namespace cacao {
namespace {

// SQLite holds a pointer to base and Real casts it back to the whole struct, so base must stay the
// first member.
struct ShimFile {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_vfs* realVfs = nullptr;
std::atomic<bool> failing{false};
std::atomic<int> failed{0};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real; }

// Counts a call only when it is refused; with the switch off the counter stands still.
bool Refuse() {
  if (!failing) return false;
  ++failed;
  return true;
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  // A refused write returns before it reaches the real file, so no part of it lands there.
  return Refuse() ? SQLITE_FULL : Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Refuse() ? SQLITE_IOERR_TRUNCATE : Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  return Refuse() ? SQLITE_IOERR_FSYNC : Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

const sqlite3_io_methods shimMethods = {3,
                                        Close,
                                        Read,
                                        Write,
                                        Truncate,
                                        Sync,
                                        FileSize,
                                        Lock,
                                        Unlock,
                                        CheckReservedLock,
                                        FileControl,
                                        SectorSize,
                                        DeviceCharacteristics,
                                        ShmMap,
                                        ShmLock,
                                        ShmBarrier,
                                        ShmUnmap,
                                        Fetch,
                                        Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* shim = reinterpret_cast<ShimFile*>(file);
  // The real VFS's own file record lies straight after the shim, in the one block SQLite allocates
  // from szOsFile.
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  const int code = realVfs->xOpen(realVfs, name, shim->real, flags, outFlags);
  // Null methods after a failed open tell SQLite that there is nothing to close.
  shim->base.pMethods = code == SQLITE_OK ? &shimMethods : nullptr;
  return code;
}

sqlite3_vfs shimVfs{};

}  // namespace

FailingVfs::FailingVfs() {
  realVfs = sqlite3_vfs_find(nullptr);
  // The copy keeps the real VFS's other functions, so deleting a file, for one, is never refused.
  shimVfs = *realVfs;
  shimVfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + realVfs->szOsFile;
  shimVfs.zName = "cacao-failing";
  shimVfs.pNext = nullptr;
  shimVfs.xOpen = Open;
  // The 1 makes the shim the default, so databases opened without naming a VFS go through it.
  sqlite3_vfs_register(&shimVfs, 1);
}

FailingVfs::~FailingVfs() {
  failing = false;
  // The real VFS becomes the default again before the shim leaves SQLite's list.
  sqlite3_vfs_register(realVfs, 1);
  sqlite3_vfs_unregister(&shimVfs);
}

void FailingVfs::FailWrites(bool fail) { failing = fail; }

// The count runs on across instances, as nothing sets it back to zero; compare it with an earlier
// reading.
int FailingVfs::failedCalls() const { return failed; }

}  // namespace cacao
