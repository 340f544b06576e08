/*
 * Mounts a tmpfs on construction and unmounts it on destruction if the mount worked.
 */
#include "support/SmallDisk.h"

#include <sys/mount.h>
#include <unistd.h>

namespace cacao::test {

SmallDisk::SmallDisk(const std::filesystem::path& at, const std::string& size) : at_(at) {
  if (getuid() != 0) {
    reason_ = "mounting a small disk needs root";
    return;
  }
  std::filesystem::create_directories(at_);
  mounted_ = mount("tmpfs", at_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
  if (!mounted_) reason_ = "cannot mount a tmpfs";
}

SmallDisk::~SmallDisk() {
  // A detaching unmount goes through even while files on the disk are still open.
  if (mounted_) umount2(at_.c_str(), MNT_DETACH);
}

}  // namespace cacao::test
