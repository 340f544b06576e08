#pragma once
#include <filesystem>
#include <string>

namespace cacao::test {

// A small disk (a tmpfs of `size`, "256k") mounted at `at` for as long as it lives, to fill
// as a player's disk fills. Mounting needs root: `reason()` says why there is no disk, for
// the test to skip with.
class SmallDisk {
 public:
  SmallDisk(const std::filesystem::path& at, const std::string& size);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }
  const std::string& reason() const { return reason_; }

 private:
  std::filesystem::path at_;
  bool mounted_ = false;
  std::string reason_;
};

}  // namespace cacao::test
