#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "support/TempFolder.h"
#include "support/WavBytes.h"

namespace cacao {
namespace {

class AudioClipLoaderTest : public ::testing::Test {
 protected:
  void TearDown() override { Resources::SetRoot(Resources::DefaultRoot()); }

  // Resources live one level down, so a path can try to climb out into the folder above.
  std::filesystem::path MakeRoot() {
    auto root = folder / "assets";
    Resources::SetRoot(root);
    return root;
  }
  test::TempFolder folder{"cacao-audio"};
};

TEST_F(AudioClipLoaderTest, EverySoundTheGamePlaysIsShipped) {
  struct Sound {
    const char* path;
    float minSeconds;
    float maxSeconds;
  };
  const Sound sounds[] = {
      {"Audio/bgm", 8.0f, 16.0f},
      {"Audio/ui_open", 0.05f, 2.0f},
      {"Audio/ui_close", 0.05f, 2.0f},
      {"Audio/ui_upgrade", 0.05f, 2.0f},
      {"Audio/ui_building_upgrade", 0.05f, 2.0f},
      {"Audio/ui_cash_claim", 0.05f, 2.0f},
      {"Audio/ui_click", 0.02f, 0.5f},
  };
  for (const auto& sound : sounds) {
    auto clip = AudioClipLoader::Load(sound.path);
    ASSERT_TRUE(clip) << sound.path;
    EXPECT_GE(clip->length(), sound.minSeconds) << sound.path;
    EXPECT_LE(clip->length(), sound.maxSeconds) << sound.path;
  }
}

// The background tune repeats for hours: its last sample must lead into its first as smoothly
// as any two neighbours inside it, or every repeat clicks.
TEST_F(AudioClipLoaderTest, TheBackgroundTuneLoopsWithoutASeam) {
  auto clip = AudioClipLoader::Load("Audio/bgm");
  ASSERT_TRUE(clip);
  const auto& data = clip->data();
  int largestStep = 0;
  for (std::size_t i = 1; i < data.size(); ++i) largestStep = std::max(largestStep, std::abs(data[i] - data[i - 1]));
  EXPECT_LE(std::abs(data.front() - data.back()), largestStep);
  EXPECT_GT(std::abs(data.front()), 0) << "the tune should already be sounding where it wraps";
}

TEST_F(AudioClipLoaderTest, OnePathGivesOneSharedClip) {
  auto root = MakeRoot();
  test::WriteFile(root / "Audio/pop.wav", test::MakeWavSeconds(0.25f));
  auto first = AudioClipLoader::Load("Audio/pop");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name(), "pop");
  EXPECT_FLOAT_EQ(first->length(), 0.25f);
  EXPECT_EQ(AudioClipLoader::Load("Audio/pop"), first);
}

TEST_F(AudioClipLoaderTest, MissingUnreadableAndEscapingPathsAreAbsent) {
  auto root = MakeRoot();
  test::WriteFile(root / "Audio/broken.wav", {'n', 'o', 'p', 'e'});
  test::WriteFile(root.parent_path() / "outside.wav", test::MakeWavSeconds(0.1f));
  LogCapture log;
  EXPECT_FALSE(AudioClipLoader::Load("Audio/none"));
  EXPECT_FALSE(AudioClipLoader::Load("Audio/broken"));
  EXPECT_TRUE(log.Contains("broken.wav")) << "an unreadable file is named in the log";
  EXPECT_FALSE(AudioClipLoader::Load("../outside"));
  EXPECT_FALSE(AudioClipLoader::Load((root.parent_path() / "outside").string()));
  EXPECT_FALSE(AudioClipLoader::Load(""));
}

// A sound whose path is a folder is a missing sound, named, not an exception out of the reader.
TEST_F(AudioClipLoaderTest, ASoundPathThatIsAFolderIsNamedAndAbsent) {
  const auto root = MakeRoot();
  std::filesystem::create_directories(root / "Audio" / "ui_open.wav");
  LogCapture log;
  std::shared_ptr<AudioClip> clip;
  EXPECT_NO_THROW(clip = AudioClipLoader::Load("Audio/ui_open"));
  EXPECT_EQ(clip, nullptr);
  EXPECT_TRUE(log.Contains("ui_open.wav")) << "the file is named";
}

}  // namespace
}  // namespace cacao
