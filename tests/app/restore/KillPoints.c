// The disk calls of the process, wrapped: defined in the test program, they take the place of the
// C library's for SQLite and the C++ library too, and pass on to the real ones. Plain C, so the
// system headers' own declarations of these functions stay out of the way.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdarg.h>
#include <sys/types.h>
#include <unistd.h>

static long armedAt = 0;
static long calls = 0;

void cacao_arm_kill_point(long at) {
  calls = 0;
  armedAt = at;
}

long cacao_disk_calls(void) { return calls; }

static void Count(void) {
  if (armedAt <= 0) return;
  if (++calls == armedAt) _exit(137);
}

#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))
#define kNeedsMode (0100 | 020000000) /* O_CREAT | O_TMPFILE's own bit */
#define kWriting (01 | 02 | 0100 | 01000) /* O_WRONLY | O_RDWR | O_CREAT | O_TRUNC */

int open(const char* file, int flags, ...);
int open64(const char* file, int flags, ...);
int rename(const char* from, const char* to);
int remove(const char* file);

int open(const char* file, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const unsigned mode = (flags & kNeedsMode) ? va_arg(args, unsigned) : 0u;
  va_end(args);
  if (flags & kWriting) Count();
  return REAL(open)(file, flags, mode);
}
int open64(const char* file, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const unsigned mode = (flags & kNeedsMode) ? va_arg(args, unsigned) : 0u;
  va_end(args);
  if (flags & kWriting) Count();
  return REAL(open64)(file, flags, mode);
}
ssize_t write(int fd, const void* data, size_t size) {
  Count();
  return REAL(write)(fd, data, size);
}
ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
  Count();
  return REAL(pwrite)(fd, data, size, offset);
}
ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset) {
  Count();
  return REAL(pwrite64)(fd, data, size, offset);
}
int fsync(int fd) {
  Count();
  return REAL(fsync)(fd);
}
int fdatasync(int fd) {
  Count();
  return REAL(fdatasync)(fd);
}
int ftruncate(int fd, off_t size) {
  Count();
  return REAL(ftruncate)(fd, size);
}
int rename(const char* from, const char* to) {
  Count();
  return REAL(rename)(from, to);
}
int link(const char* from, const char* to) {
  Count();
  return REAL(link)(from, to);
}
int unlink(const char* file) {
  Count();
  return REAL(unlink)(file);
}
int remove(const char* file) {
  Count();
  return REAL(remove)(file);
}
