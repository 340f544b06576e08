#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Picture.h"
#include "support/ScarceMemory.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

Picture Noise(int width, int height) {
  Picture picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  std::uint32_t seed = 12345;
  // Takes the top byte of the generator, as the low bits of such a sequence repeat after a few
  // steps and would compress.
  for (auto& byte : picture.pixels) byte = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
  return picture;
}

// A picture that cannot be written whole is a failure with the reason, and leaves no partial
// file behind (a device like /dev/full is reported and left alone).
TEST(PictureWrite, AWriteThatFailsSaysWhyAndLeavesNoPartialFile) {
  std::string error;
  EXPECT_FALSE(WritePng(Noise(64, 64), "/dev/full", error));
  EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));

  test::TempFolder folder("cacao-png");
  // Cleared so that a message from the call before can't satisfy the next check.
  error.clear();
  EXPECT_FALSE(WritePng(Noise(8, 8), folder.path() / "no" / "such" / "folder.png", error));
  EXPECT_FALSE(error.empty());

  const std::filesystem::path disk = folder.path() / "disk";
  // The results are kept in variables because the file must be looked for while the small disk is
  // in scope, and the checks come after it.
  bool written = false, partialLeft = false;
  {
    const test::SmallDisk small(disk, "64k");
    // Skipping returns from the test, but the device and folder checks above have already counted.
    if (!small.mounted()) GTEST_SKIP() << small.reason();
    error.clear();
    written = WritePng(Noise(512, 512), disk / "shot.png", error);  // ~1 MB of noise
    partialLeft = std::filesystem::exists(disk / "shot.png");
  }
  EXPECT_FALSE(partialLeft);
  EXPECT_FALSE(written);
  EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
}

// The encoder is C and hands the picture over a piece at a time: a piece that finds no memory
// loses the picture, said as such, and nothing is written.
TEST(PictureWrite, APictureThatFindsNoMemoryIsNotWritten) {
  test::TempFolder folder("cacao-png");
  const Picture noise = Noise(512, 512);  // about a megabyte encoded
  std::string error;
  bool written = true;
  {
    const test::ScarceMemory scarce(256 * 1024);
    written = WritePng(noise, folder.path() / "shot.png", error);
    EXPECT_GT(scarce.refused(), 0);
  }
  EXPECT_FALSE(written);
  EXPECT_NE(error.find("cannot encode the picture for"), std::string::npos) << error;
  EXPECT_NE(error.find("std::bad_alloc"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "shot.png"));
  EXPECT_TRUE(WritePng(noise, folder.path() / "shot.png", error)) << error;
}

TEST(PictureWrite, AWholePictureIsWritten) {
  test::TempFolder folder("cacao-png");
  std::string error;
  ASSERT_TRUE(WritePng(Noise(16, 16), folder.path() / "ok.png", error)) << error;
  std::ifstream in(folder.path() / "ok.png", std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  // A PNG file begins with a non-text byte followed by these three letters, hence the offset of 1.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

}  // namespace
}  // namespace cacao
