#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace cacao {

TEST(Log, CaptureSeesEveryLevelAndStopsWhenGone) {
  {
    LogCapture capture;
    Log::Error("错误的str ", "BasicMoveSpeed_Froklift");
    Log::Debug("quiet ", 3);
    EXPECT_TRUE(capture.Contains("错误的str BasicMoveSpeed_Froklift"));
    EXPECT_EQ(capture.Count("quiet 3"), 1);
  }
  LogCapture later;
  EXPECT_FALSE(later.Contains("quiet"));
}

// A game left running writes its log for weeks: past a megabyte the file is kept as ".1", the
// older ones age, and never more than three files stay, each whole to its last line.
TEST(Log, TheFileIsRotatedAtAMegabyteKeepingThreeFiles) {
  namespace fs = std::filesystem;
  test::TempFolder folder("cacao-log");
  const fs::path file = folder / "cacaoworks.log";
  Log::SetStderrLevel(LogLevel::Error);
  Log::OpenFile(file);
  const std::string padding(200, 'c');
  const int lines = 5 * static_cast<int>(Log::kRotateBytes / 200);  // about five megabytes
  for (int i = 0; i < lines; ++i) Log::Debug("line ", i, " ", padding);
  Log::CloseFile();
  Log::SetStderrLevel(LogLevel::Info);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_TRUE(fs::exists(file.string() + ".1"));
  EXPECT_TRUE(fs::exists(file.string() + ".2"));
  EXPECT_FALSE(fs::exists(file.string() + ".3"));
  std::uintmax_t total = 0;
  for (const fs::path& kept : {file, fs::path(file.string() + ".1"), fs::path(file.string() + ".2")}) {
    EXPECT_LE(fs::file_size(kept), Log::kRotateBytes) << kept;
    total += fs::file_size(kept);
  }
  EXPECT_GT(total, 2 * Log::kRotateBytes);
  std::ifstream newest(file);
  std::string line, last;
  while (std::getline(newest, line)) last = line;
  EXPECT_NE(last.find("line " + std::to_string(lines - 1) + " " + padding), std::string::npos);
}

}  // namespace cacao
