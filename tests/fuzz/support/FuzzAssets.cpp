#include "support/FuzzAssets.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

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

std::filesystem::path MakeCopy() {
  std::string pattern = (std::filesystem::temp_directory_path() / "cacao-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  const std::filesystem::path root = pattern;
  CopyTree(CACAO_ASSET_DIR, root / "assets");
  Resources::SetRoot(root / "assets");
  // The folder goes when the process ends normally; a crash leaves it for the reproducer.
  static struct Remover {
    std::filesystem::path path;
    ~Remover() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  } remover{root};
  return root / "assets";
}

}  // namespace

const std::filesystem::path& AssetCopy() {
  static const std::filesystem::path copy = MakeCopy();
  return copy;
}

void WriteAsset(std::string_view relativePath, std::string_view bytes) {
  std::ofstream out(AssetCopy() / relativePath, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write the fuzz input into the asset copy");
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
