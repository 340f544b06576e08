// The page's twin of SmallDisk: the browser's file system has no disks to mount, so the tests
// of a full disk are skipped there (the desktop suite runs them).
#include "support/SmallDisk.h"

namespace cacao::test {

SmallDisk::SmallDisk(const std::filesystem::path& at, const std::string&) : at_(at) {
  reason_ = "the browser's file system cannot mount a small disk";
}

SmallDisk::~SmallDisk() = default;

}  // namespace cacao::test
