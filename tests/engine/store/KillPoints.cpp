/*
 * Counts disk calls and kills the process just before a chosen one. SQLite's calls arrive through
 * a shim VFS that wraps the default one, and the C library's file calls through functions of the
 * same name defined at the end. Both lead to Pass, which shares one countdown, so n runs over the
 * two kinds in the order they happen. The shim is the default only while a KillPoints lives, so
 * databases must be opened after it is built and closed before it goes.
 */
#include "KillPoints.h"

#include <dlfcn.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>

namespace cacao {
namespace {

std::atomic<int> countdown{0};  // 0: disarmed

// With Arm(3) two calls bring the count to 2 and 1, and the third reaches 0 and dies before its
// work is done. SIGKILL cannot be caught, so no destructor or buffer flush runs. The check for a
// positive count keeps a disarmed counter at 0.
void Pass() {
  if (countdown.load() > 0 && --countdown == 0) raise(SIGKILL);
}

// SQLite sees only `base`, which must stay first for the cast in Real to hold. `real` points into
// the same block, so it is never freed on its own.
struct ShimFile {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs shimVfs{};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
// Pass comes before the forwarding here and in the other counted calls, so the fatal call leaves
// no trace on disk.
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  Pass();
  return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  Pass();
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  Pass();
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
// Shared-memory calls are forwarded uncounted, like reads and locks.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) { return Real(f)->pMethods->xUnfetch(Real(f), offset, page); }

// Version 3 tells SQLite that the shared-memory and fetch methods are there. They forward
// unchecked, so the real file must offer them too.
const sqlite3_io_methods shimMethods = {
    3, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock, FileControl,
    SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  Pass();
  auto* shim = reinterpret_cast<ShimFile*>(file);
  // The real file's bytes start right behind the shim, in the room that szOsFile asks for.
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  const int code = realVfs->xOpen(realVfs, name, shim->real, flags, outFlags);
  // SQLite calls xClose only when pMethods is set, so after a failed open it must be null.
  shim->base.pMethods = code == SQLITE_OK ? &shimMethods : nullptr;
  return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  // The real xDelete goes on to unlink, which has a kill point too, so one delete can use up two
  // counts.
  Pass();
  return realVfs->xDelete(realVfs, name, syncDir);
}

// Finds the definition that comes after this program's own; calling the function by name would
// recurse without end.
template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

KillPoints::KillPoints() {
  realVfs = sqlite3_vfs_find(nullptr);
  // The copy keeps the real VFS's other functions and its data pointer, so whatever is not
  // replaced below works as before.
  shimVfs = *realVfs;
  shimVfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + realVfs->szOsFile;
  shimVfs.zName = "cacao-kill-points";
  shimVfs.pNext = nullptr;
  shimVfs.xOpen = Open;
  shimVfs.xDelete = Delete;
  // The 1 makes the shim the default, so opens that name no VFS go through it.
  sqlite3_vfs_register(&shimVfs, 1);
}

KillPoints::~KillPoints() {
  Disarm();
  // The real VFS becomes the default again before the shim is taken out, so a default is in place
  // throughout.
  sqlite3_vfs_register(realVfs, 1);
  sqlite3_vfs_unregister(&shimVfs);
}

// Counts from this moment and replaces what was left of an earlier count; Arm(1) dies at the very
// next counted call.
void KillPoints::Arm(int n) { countdown = n; }
void KillPoints::Disarm() { countdown = 0; }

}  // namespace cacao

// The file system calls of the game's own file handling (std::filesystem and SQLite's own unlinks
// land here): this test program's definitions come before the C library's.
extern "C" {
// These count calls from anywhere in the process, the test's own preparations included, so arm
// only after those are done.
int rename(const char* from, const char* to) {
  cacao::Pass();
  return cacao::Next<int (*)(const char*, const char*)>("rename")(from, to);
}
int link(const char* from, const char* to) {
  cacao::Pass();
  return cacao::Next<int (*)(const char*, const char*)>("link")(from, to);
}
int unlink(const char* file) {
  cacao::Pass();
  return cacao::Next<int (*)(const char*)>("unlink")(file);
}
int remove(const char* file) {
  cacao::Pass();
  return cacao::Next<int (*)(const char*)>("remove")(file);
}
int mkdir(const char* folder, mode_t mode) {
  cacao::Pass();
  return cacao::Next<int (*)(const char*, mode_t)>("mkdir")(folder, mode);
}
}
