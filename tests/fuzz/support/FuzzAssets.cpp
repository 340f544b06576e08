#include "support/FuzzAssets.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace cacao::fuzz {
namespace {

// libFuzzer's time-out timer interrupts system calls now and then; the library's file copy
// (sendfile) gives up on an interrupted call, the streams retry it. So files are copied
// through streams.
void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  if (!in || !(out << in.rdbuf()) || !out.flush()) throw std::runtime_error("cannot copy " + from.string());
}

void CopyTree(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
    const std::filesystem::path target = to / std::filesystem::relative(entry.path(), from);
    if (entry.is_directory()) {
      std::filesystem::create_directories(target);
    } else {
      CopyFile(entry.path(), target);
    }
  }
}

// A new folder under the system's temporary folder. It goes when the process ends normally;
// a crash leaves it for the reproducer.
std::filesystem::path TemporaryFolder(const char* name) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  static struct Remover {
    std::vector<std::filesystem::path> paths;
    ~Remover() {
      std::error_code ignored;
      for (const auto& path : paths) std::filesystem::remove_all(path, ignored);
    }
  } remover;
  remover.paths.push_back(pattern);
  return pattern;
}

std::filesystem::path MakeCopy() {
  const std::filesystem::path root = TemporaryFolder("cacao-fuzz");
  CopyTree(CACAO_ASSET_DIR, root / "assets");
  Resources::SetRoot(root / "assets");
  return root / "assets";
}

}  // namespace

const std::filesystem::path& AssetCopy() {
  static const std::filesystem::path copy = MakeCopy();
  return copy;
}

const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = TemporaryFolder("cacao-fuzz-data");
  return folder;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write the fuzz input to " + file.string());
}

void WriteAsset(std::string_view relativePath, std::string_view bytes) {
  WriteFile(AssetCopy() / relativePath, bytes);
  Resources::ClearCache();
}

void RestoreAsset(std::string_view relativePath) {
  CopyFile(std::filesystem::path(CACAO_ASSET_DIR) / relativePath, AssetCopy() / relativePath);
  Resources::ClearCache();
}

void QuietLog() {
  const char* keep = std::getenv("CACAO_FUZZ_LOG");
  if (keep != nullptr && std::string_view(keep) == "1") return;
  // One level above errors: no message reaches stderr.
  Log::SetStderrLevel(static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1));
}

}  // namespace cacao::fuzz
