#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Picture.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

Picture Noise(int width, int height) {
  Picture picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  std::uint32_t seed = 12345;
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
  error.clear();
  EXPECT_FALSE(WritePng(Noise(8, 8), folder.path() / "no" / "such" / "folder.png", error));
  EXPECT_FALSE(error.empty());

  if (getuid() != 0) GTEST_SKIP() << "mounting a small disk needs root";
  const std::filesystem::path disk = folder.path() / "disk";
  std::filesystem::create_directories(disk);
  if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "cannot mount a tmpfs";
  error.clear();
  const bool written = WritePng(Noise(512, 512), disk / "shot.png", error);  // ~1 MB of noise
  const bool partialLeft = std::filesystem::exists(disk / "shot.png");
  umount2(disk.c_str(), MNT_DETACH);
  EXPECT_FALSE(partialLeft);
  EXPECT_FALSE(written);
  EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
}

TEST(PictureWrite, AWholePictureIsWritten) {
  test::TempFolder folder("cacao-png");
  std::string error;
  ASSERT_TRUE(WritePng(Noise(16, 16), folder.path() / "ok.png", error)) << error;
  std::ifstream in(folder.path() / "ok.png", std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

}  // namespace
}  // namespace cacao
