/*
 * Opens the lock file, tries an exclusive lock without waiting, and reports either the holder or
 * an error. The returned object owns the descriptor, and closing it in the destructor releases the
 * lock. The file itself stays on disk, so its existence alone does not mean the folder is taken.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace cacao {

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, std::string& holder,
                                                     std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kFileName;
  // There is no O_TRUNC because the lock is not yet won, and truncating here would wipe the
  // holder's pid. A folder that could not be created also shows up as a failure here.
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot make the lock file " + file.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, since later calls may overwrite errno.
    const int why = errno;
    if (why != EWOULDBLOCK) {
      error = "cannot lock " + file.string() + ": " + std::strerror(why);
    } else {
      char text[32] = {};
      const ssize_t n = pread(fd, text, sizeof text - 1, 0);
      holder = n > 0 ? std::string(text, static_cast<std::size_t>(n)) : "?";
      while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
      if (holder.empty()) holder = "?";
    }
    close(fd);
    return nullptr;
  }
  const std::string pid = std::to_string(getpid()) + "\n";
  // The pid is only for the message of a second copy: failing to write it does not stop the game.
  if (ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) < 0) {
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace cacao
