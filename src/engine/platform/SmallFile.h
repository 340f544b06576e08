#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace cacao {

// A file of the data folder the game reads whole (its settings, its event log): only a regular
// file, and no larger than the reader's cap. A FIFO someone left under that name would block the
// start forever and a device such as /dev/zero would read until memory runs out, so anything but
// a regular file is refused without reading a byte; the open never waits for a writer.
struct SmallFile {
  std::optional<std::string> text;  // the whole file, when it was read
  bool absent = false;              // no file of that name: the caller's quiet default
  std::string problem;              // why it was refused or could not be read, when it was there

  static SmallFile Read(const std::filesystem::path& file, std::size_t maxBytes);
};

}  // namespace cacao
