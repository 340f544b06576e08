// The disk calls of the process, wrapped: defined in the test program, they take the place of the
// C library's for SQLite and the C++ library too, and pass on to the real ones. Plain C, so the
// system headers' own declarations of these functions stay out of the way.
#define _GNU_SOURCE
#include "KillPoints.h"

#include <dlfcn.h>
#include <stdarg.h>
#include <sys/types.h>
#include <unistd.h>

static long armedAt = 0;
static long calls = 0;

void cacao_arm_kill_point(long at) {
  __atomic_store_n(&calls, 0, __ATOMIC_SEQ_CST);
  __atomic_store_n(&armedAt, at, __ATOMIC_SEQ_CST);
}

void cacao_disarm_kill_point(void) { __atomic_store_n(&armedAt, 0, __ATOMIC_SEQ_CST); }

long cacao_disk_calls(void) { return __atomic_load_n(&calls, __ATOMIC_SEQ_CST); }

static void Count(void) {
  const long at = __atomic_load_n(&armedAt, __ATOMIC_SEQ_CST);
  if (at <= 0) return;
  if (__atomic_add_fetch(&calls, 1, __ATOMIC_SEQ_CST) == at) _exit(kCacaoKilledStatus);
}

// The real function behind a wrapper, looked up once.
#define REAL(name)                   \
  static __typeof__(&name) real = 0; \
  if (!real) real = (__typeof__(&name))dlsym(RTLD_NEXT, #name);
#define kNeedsMode (0100 | 020000000)     /* O_CREAT | O_TMPFILE's own bit */
#define kWriting (01 | 02 | 0100 | 01000) /* O_WRONLY | O_RDWR | O_CREAT | O_TRUNC */

int open(const char* file, int flags, ...);
int open64(const char* file, int flags, ...);
int rename(const char* from, const char* to);
int remove(const char* file);
int mkdir(const char* folder, mode_t mode);
ssize_t sendfile(int out, int in, off_t* offset, size_t count);
ssize_t sendfile64(int out, int in, off_t* offset, size_t count);
ssize_t copy_file_range(int in, off_t* inOffset, int out, off_t* outOffset, size_t count, unsigned flags);

// open and open64 take their mode only when they may make the file; a write-opening counts.
#define OPEN_WRAPPER(name)                                                    \
  int name(const char* file, int flags, ...) {                                \
    REAL(name);                                                               \
    va_list args;                                                             \
    va_start(args, flags);                                                    \
    const unsigned mode = (flags & kNeedsMode) ? va_arg(args, unsigned) : 0u; \
    va_end(args);                                                             \
    if (flags & kWriting) Count();                                            \
    return real(file, flags, mode);                                           \
  }

OPEN_WRAPPER(open)
OPEN_WRAPPER(open64)

// Each wrapper counts its call, then passes it on unchanged.
#define PASS_ON(result, name, params, args) \
  result name params {                      \
    REAL(name);                             \
    Count();                                \
    return real args;                       \
  }

PASS_ON(ssize_t, write, (int fd, const void* data, size_t size), (fd, data, size))
PASS_ON(ssize_t, pwrite, (int fd, const void* data, size_t size, off_t offset), (fd, data, size, offset))
PASS_ON(ssize_t, pwrite64, (int fd, const void* data, size_t size, off_t offset), (fd, data, size, offset))
PASS_ON(int, fsync, (int fd), (fd))
PASS_ON(int, fdatasync, (int fd), (fd))
PASS_ON(int, ftruncate, (int fd, off_t size), (fd, size))
PASS_ON(int, rename, (const char* from, const char* to), (from, to))
PASS_ON(int, link, (const char* from, const char* to), (from, to))
PASS_ON(int, unlink, (const char* file), (file))
PASS_ON(int, remove, (const char* file), (file))
PASS_ON(int, mkdir, (const char* folder, mode_t mode), (folder, mode))
PASS_ON(int, rmdir, (const char* folder), (folder))
PASS_ON(ssize_t, sendfile, (int out, int in, off_t* offset, size_t count), (out, in, offset, count))
PASS_ON(ssize_t, sendfile64, (int out, int in, off_t* offset, size_t count), (out, in, offset, count))
PASS_ON(ssize_t, copy_file_range, (int in, off_t* inOffset, int out, off_t* outOffset, size_t count, unsigned flags),
        (in, inOffset, out, outOffset, count, flags))
