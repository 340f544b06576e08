#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/GAUtil.h"
#include "game/services/ServiceSettings.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

namespace fs = std::filesystem;

// What a player or another program may leave under the name of a file the game reads whole.
enum class Stranger { Pipe, Device, Huge };

void Plant(Stranger kind, const fs::path& file) {
  fs::remove(file);
  switch (kind) {
    case Stranger::Pipe:
      ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
      break;
    case Stranger::Device:
      fs::create_symlink("/dev/zero", file);
      break;
    case Stranger::Huge: {
      {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
      }
      fs::resize_file(file, 1ull << 30);  // sparse: a gigabyte of nothing, no disk taken
      break;
    }
  }
}

const char* Named(Stranger kind) {
  switch (kind) {
    case Stranger::Pipe:
      return "is a pipe";
    case Stranger::Device:
      return "is a device";
    case Stranger::Huge:
      return "holds 1073741824 bytes";
  }
  return "";
}

// The game starts and plays through its launch with either file turned into a pipe with no
// writer, /dev/zero or a gigabyte: each is named in the log and skipped, the settings keep
// their defaults, and the events the game reports meanwhile go nowhere but the log.
TEST(UnusualFiles, APipeADeviceOrAHugeFileIsNamedAndSkippedAndTheGameStarts) {
  for (Stranger kind : {Stranger::Pipe, Stranger::Device, Stranger::Huge}) {
    SCOPED_TRACE(Named(kind));
    test::TestGame game;
    game.SkipTutorial();
    game.Stop();
    const fs::path settings = game.dataFolder() / ServiceSettings::kFileName;
    const fs::path events = game.dataFolder() / AnalyticsLog::kFileName;
    Plant(kind, settings);
    Plant(kind, events);
    LogCapture log;
    game.Restart();
    game.Launch();
    for (int frame = 0; frame < 600 && game.engine().scenes().activeSceneIndex() != 1; ++frame) game.Frames(1);
    EXPECT_EQ(game.engine().scenes().activeSceneIndex(), 1);
    EXPECT_EQ(ServiceSettings::Load(game.dataFolder()).timeServerTimeoutSeconds,
              ServiceSettings{}.timeServerTimeoutSeconds);
    EXPECT_TRUE(log.Contains(settings.string() + " " + Named(kind))) << settings;
    // The game's own events are kept where it can write them: a gigabyte is set aside whole as
    // the old file (and skipped when read back), a pipe or a device takes nothing.
    GAUtil::CustomEvent("probe", std::nullopt);
    const auto read = AnalyticsLog::ReadLast(game.dataFolder(), 1000);
    const fs::path skipped = kind == Stranger::Huge ? fs::path(events.string() + ".1") : events;
    EXPECT_TRUE(log.Contains(skipped.string() + " " + Named(kind))) << skipped;
    if (kind == Stranger::Huge) {
      ASSERT_FALSE(read.empty());
      EXPECT_EQ(read.back()["id"], "Custom:probe");
    } else {
      EXPECT_TRUE(read.empty());
    }
    AnalyticsLog::Current().Close();
  }
}

}  // namespace
}  // namespace cacao
