/*
 * Runs the game headless on a temporary copy of the assets with its font list swapped, then checks
 * exit status and output: one unreadable font is reported but tolerated while another loads, and
 * none at all ends the start with 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

// The real game on a copy of the assets whose font list is replaced.
int RunWithFonts(const std::string& fontList, std::string& output) {
  test::TempFolder assets("cacao-font-assets");
  test::TempFolder data("cacao-font-data");
  std::filesystem::copy(std::filesystem::path(CACAO_SOURCE_DIR) / "assets", assets.path(),
                        std::filesystem::copy_options::recursive);
  // The temporary stream closes at the end of this statement, so the whole list is on disk before
  // the game starts.
  std::ofstream(assets / "Fonts/Fonts.json") << fontList;
  return test::RunGame("--headless --seconds 1 --skip-tutorial --data-dir " + data.path().string(), output,
                       "CACAO_ASSETS=" + assets.path().string());
}

TEST(Fonts, TheGameStartsOnOneFontAndRefusesToStartWithNone) {
  std::string one;
  // The Droid file must be installed on the test machine; without it this list has no readable
  // font either.
  EXPECT_EQ(RunWithFonts(R"({"fonts": [{"name": "DejaVuSans", "file": "/nonexistent/DejaVuSans.ttf"},
      {"name": "DroidSansFallback", "file": "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"}]})",
                         one),
            0)
      << one;
  EXPECT_NE(one.find("font DejaVuSans cannot be read from /nonexistent/DejaVuSans.ttf"), std::string::npos) << one;

  std::string none;
  EXPECT_EQ(RunWithFonts(R"({"fonts": [{"name": "DejaVuSans", "file": "/nonexistent/DejaVuSans.ttf"}]})", none), 1)
      << none;
  EXPECT_NE(none.find("cacaoworks: no font can be read (tried: /nonexistent/DejaVuSans.ttf)"), std::string::npos)
      << none;
}

}  // namespace
}  // namespace cacao
