/*
 * Reads a whole regular file into memory under a size cap and reports file errors as text in the
 * result. The path is opened once, and the type check, the size check and the reading all use that
 * descriptor. The text is handed over only when no problem was found.
 */
#include "engine/platform/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace cacao {
namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

SmallFile SmallFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
  SmallFile result;
  // Non-blocking, so that opening a pipe with no writer returns at once instead of waiting.
  const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int why = errno;
    if (why == ENOENT) {
      // `problem` stays empty here, so only `absent` tells a missing file from an empty one.
      result.absent = true;
    } else {
      result.problem = std::string("cannot be opened: ") + std::strerror(why);
    }
    return result;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    result.problem = std::string("cannot be examined: ") + std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    result.problem = std::string("is ") + KindOf(info.st_mode) + ", not a file; it is not read";
  } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    result.problem = "holds " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
                     " it may; it is not read";
  } else {
    // The file may still grow while it is read: never take more than the cap and one byte.
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    for (;;) {
      // A full buffer does not prove the end of the file, so it grows until read returns 0. With
      // maxBytes 100, a 10-byte file's buffer goes from 10 to min(101, 65546) = 101 bytes.
      if (got == text.size()) {
        // All maxBytes + 1 bytes are filled, which is proof enough that the file is too large.
        if (text.size() > maxBytes) break;
        text.resize(std::min(maxBytes + 1, text.size() + 65536));
      }
      const ssize_t n = read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.problem = std::string("cannot be read: ") + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    // Cuts off the zero bytes that no read filled.
    text.resize(got);
    if (result.problem.empty() && got > maxBytes) {
      result.problem = "grew past the " + std::to_string(maxBytes) + " bytes it may while it was read; it is not read";
    } else if (result.problem.empty()) {
      result.text = std::move(text);
    }
  }
  close(fd);
  return result;
}

}  // namespace cacao
