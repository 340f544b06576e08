/*
 * Gives a test derived from the fixture its own path in the system temp directory, plus helpers
 * that read and write whole files as raw bytes. SetUp clears and names the folder without creating
 * it; WriteBytes creates the directories a file needs.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace cacao {

// A fresh folder per test for the save files, removed afterwards.
class StoreFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("cacao-store-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(folder_);
    file_ = folder_ / "save" / "prefs.db";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A file that cannot be opened reads as an empty string, so a missing file and an empty one look
  // alike here.
  static std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }

  std::filesystem::path folder_;
  std::filesystem::path file_;
};

}  // namespace cacao
