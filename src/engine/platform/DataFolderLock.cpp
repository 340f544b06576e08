#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace cacao {

namespace {

// The pid a running copy wrote in the lock file, "?" when the file is gone or says nothing.
std::string HolderIn(const std::filesystem::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return "?";
  char text[32] = {};
  const ssize_t n = pread(fd, text, sizeof text - 1, 0);
  close(fd);
  std::string holder = n > 0 ? std::string(text, static_cast<std::size_t>(n)) : "";
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
  return holder.empty() ? "?" : holder;
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, std::string& holder,
                                                     std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kFileName;
  // The lock is held on the folder itself: a lock file deleted under a running game (by hand, by
  // a cleaning tool) would let a second copy or a restore make a new one and lock that, and swap
  // the save under the game. No one deletes the folder's lock away without deleting the game's
  // whole data folder.
  const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) {
    error = "cannot open the data folder " + folder.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  if (flock(folderFd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    close(folderFd);
    if (why != EWOULDBLOCK) {
      error = "cannot lock " + folder.string() + ": " + std::strerror(why);
    } else {
      holder = HolderIn(file);
    }
    return nullptr;
  }
  // The file keeps the pid for a second copy's message, and its own lock for a copy of the game
  // from before the folder was locked.
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot make the lock file " + file.string() + ": " + std::strerror(errno);
    close(folderFd);
    return nullptr;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    if (why != EWOULDBLOCK) {
      error = "cannot lock " + file.string() + ": " + std::strerror(why);
    } else {
      holder = HolderIn(file);
    }
    close(fd);
    close(folderFd);
    return nullptr;
  }
  const std::string pid = std::to_string(getpid()) + "\n";
  // The pid is only for the message of a second copy: failing to write it does not stop the game.
  if (ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) < 0) {
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd, folderFd));
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) close(fd_);
  if (folderFd_ >= 0) close(folderFd_);
}

}  // namespace cacao
