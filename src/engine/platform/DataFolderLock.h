#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace cacao {

// One copy of the game per data folder: an exclusive flock on the folder itself (and on
// "cacaoworks.lock" in it), taken before the save opens and held until the process ends (the
// system lets go of it when the process dies, however it dies). Deleting the lock file does not
// free the folder. The holder's pid is written in the file so a second copy can say who has it.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "cacaoworks.lock";

  // The lock, or nothing with `holder` set to the pid in the file ("?" when it cannot be read)
  // or `error` set when the lock file cannot be made at all.
  static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder, std::string& holder,
                                              std::string& error);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  DataFolderLock(int fd, int folderFd) : fd_(fd), folderFd_(folderFd) {}
  int fd_ = -1;
  int folderFd_ = -1;
};

}  // namespace cacao
