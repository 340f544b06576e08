/*
 * Follows the game from its launch screen into the game scene, and the start of the publisher kit,
 * attribution and analytics along the way. ServicesGame runs the launch with chosen settings while
 * the tests step frames and read scene, clock, log and event file. Other tests start the services
 * without a launch screen, check the smaller drawing size for machines short of memory, and run
 * the program itself from the command line. The analytics log is shared by the process, so each
 * test that starts the services in it closes the log before its game goes.
 */
#include <gtest/gtest.h>

#include "ServicesGame.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/LaunchCtr.h"
#include "game/services/PerformanceTuning.h"
#include "game/services/PublisherKit.h"
#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

// Frames until the game scene is up; the real time of the frame it loaded in.
float LoadTime(test::ServicesGame& services) {
  // 900 frames are 15 s at 60 frames a second, well beyond the longest start tested here, 4 s. If
  // the scene never comes, the -1 returned fails the callers' lower bound.
  for (int frame = 0; frame < 900; ++frame) {
    services.game.Frames(1);
    if (services.scene() == 1) return Time::realtimeSinceStartup();
  }
  return -1.0f;
}

TEST(Launch, AFreshGameShowsTheLaunchScreenForThreeSecondsThenTheGame) {
  test::ServicesGame services;
  ASSERT_EQ(services.scene(), 0);
  services.game.Frames(1);
  GameObject* screen = services.game.world().Find("LaunchScreen");
  ASSERT_NE(screen, nullptr);
  Text* name = screen->transform().Find("Name")->gameObject().GetComponent<Text>();
  EXPECT_EQ(name->text, "Cacao Works");
  EXPECT_EQ(Time::targetFrameRate(), 60);
  EXPECT_TRUE(std::filesystem::exists(services.game.dataFolder() / ".nomedia"));
  EXPECT_EQ(std::filesystem::file_size(services.game.dataFolder() / ".nomedia"), 0u);
  const float loaded = LoadTime(services);
  EXPECT_GE(loaded, 3.0f);
  // The scene can change only on a frame, so the load may come up to one frame after 3 s; the half
  // frame more allows for rounding.
  EXPECT_LT(loaded, 3.0f + 1.5f / 60.0f);
  // The launch screen stays over the game 0.2 s, fades for 0.35 s, then goes.
  CanvasGroup* group = screen->GetComponent<CanvasGroup>();
  // The times add up from the load: 0.18 s is still inside the 0.2 s hold, 0.38 s is about halfway
  // through the fade, and 0.58 s is past its end at 0.55 s.
  services.game.Seconds(0.18f);
  EXPECT_EQ(group->alpha, 1.0f);
  services.game.Seconds(0.2f);
  EXPECT_GT(group->alpha, 0.0f);
  EXPECT_LT(group->alpha, 1.0f);
  services.game.Seconds(0.2f);
  // From here on screen and group point to an object that is gone, so they must not be used again.
  EXPECT_EQ(services.game.world().Find("LaunchScreen"), nullptr);
  EXPECT_NE(services.game.world().Find("/Canvas"), nullptr);
  AnalyticsLog::Current().Close();
}

TEST(Launch, TheGameSceneWaitsForTheKitButNeverLessThanThreeSeconds) {
  struct Case {
    const char* kitStart;
    float loadsAt;
  };
  // The load comes at the later of 3 s and the kit's start: a start at 1.2 s still gives 3 s, a
  // start at 4 s gives 4 s.
  for (const Case& c : {Case{"0", 3.0f}, Case{"1.2", 3.0f}, Case{"4", 4.0f}}) {
    test::ServicesGame services(std::string("\"kitStartSeconds\": ") + c.kitStart);
    services.game.Frames(1);  // the launch scene's first frame
    // The wait is measured from the launch scene's first frame, not from the zero of the clock.
    const float first = Time::realtimeSinceStartup();
    const float loaded = LoadTime(services);
    EXPECT_GE(loaded - first, c.loadsAt - 1e-3f) << c.kitStart;
    EXPECT_LT(loaded - first, c.loadsAt + 1.5f / 60.0f) << c.kitStart;
    // Each pass has its own game and data folder, so the shared log is closed before services goes
    // at the end of the pass.
    AnalyticsLog::Current().Close();
  }
}

TEST(Launch, ServicesStartWhenTheKitIsInitialisedAndEventsWaitForThem) {
  LogCapture log;
  test::ServicesGame services("\"kitStartSeconds\": 1");
  services.game.Frames(1);
  // This event has to be held back, not lost: in the list below it comes after the attribution's
  // "start" though it was sent before it.
  services.plugins().CustomEvent("offline_cash_close");  // before the analytics are up
  EXPECT_FALSE(PublisherKit::Instance()->IsInitialized());
  EXPECT_FALSE(log.Contains("attribution started"));
  services.IntoTheGame();
  EXPECT_TRUE(log.Contains("attribution started: app token tk2rmbyu8vxa, environment production"));
  PublisherKit::Instance()->LogUAEvent("ua7tok");
  services.plugins().Event_LevelComplete(15, 100);
  // The level may come as text too, and "14" must end up as Level14 just as a number would.
  services.plugins().Event_LevelComplete(std::string("14"), 100);
  const auto events = AnalyticsLog::ReadLast(services.game.dataFolder(), 100);
  std::vector<std::string> ids;
  for (const auto& e : events) ids.push_back(e["id"]);
  // The order is part of the check. The default level-complete token m2cjro appears once for the
  // two completed levels, while both get their progression.
  EXPECT_EQ(ids, (std::vector<std::string>{"start", "Custom:offline_cash_close", "ua7tok", "Complete:World1:Level15",
                                           "m2cjro", "Complete:World1:Level14"}));
  AnalyticsLog::Current().Close();
}

// Only a developer's run (--debug) reports to the attribution sandbox and shows the kit's
// debugger; the game a player runs reports to production.
TEST(Launch, TheAttributionEnvironmentAndTheKitsDebuggerFollowTheDebugFlag) {
  for (const bool debug : {false, true}) {
    // Made anew in each pass, so a debugger line logged in one pass can't count for the other.
    LogCapture log;
    test::ServicesGame services("", debug);
    services.IntoTheGame();
    std::vector<std::string> environments;
    for (const auto& e : AnalyticsLog::ReadLast(services.game.dataFolder(), 100)) {
      if (e["kind"] == "attribution" && e["id"] == "start") environments.push_back(e["fields"]["environment"]);
    }
    // Comparing whole lists also proves that attribution started exactly once.
    EXPECT_EQ(environments, std::vector<std::string>{debug ? "sandbox" : "production"});
    EXPECT_EQ(log.Contains("publisher kit debugger"), debug);
    AnalyticsLog::Current().Close();
  }
}

TEST(Launch, WithoutTheLaunchScreenTheServicesStillStart) {
  test::TestGame game;
  LaunchCtr::OnGameStart();
  ASSERT_TRUE(game.LoadScene(1));
  LaunchCtr::RunWithoutLaunchScreen();
  game.Seconds(1.0f);
  EXPECT_TRUE(PublisherKit::Instance()->IsInitialized());
  EXPECT_NE(PluginManager::Instance()->_ShowRewardedAdRequest, nullptr);
  // The helper object that starts the services must have removed itself, and the scene loaded
  // before must still be the active one.
  EXPECT_EQ(game.world().Find("LaunchCtr"), nullptr);
  EXPECT_EQ(game.engine().scenes().activeSceneIndex(), 1);
  AnalyticsLog::Current().Close();
}

TEST(PerformanceTuning, MachinesShortOfMemoryDrawSmaller) {
  struct Case {
    int memory, width, height;
    std::optional<std::pair<int, int>> lowered;
  };
  // 4608 is the first size that is not lowered, 4607 the last that is. Widths above 1000 are
  // scaled by 0.8, others by 0.85, rounded down: 1001 gives 800.8 and so 800, while 1000 gives
  // 850. The height takes the same factor.
  const Case cases[] = {
      {4608, 1080, 1920, std::nullopt},
      {16000, 720, 1280, std::nullopt},
      {4607, 1080, 1920, std::pair{864, 1536}},
      {4096, 720, 1280, std::pair{612, 1088}},
      {2048, 1001, 2000, std::pair{800, 1600}},
      {2048, 1000, 2000, std::pair{850, 1700}},
      {0, 1080, 1920, std::nullopt},  // a machine that says nothing is not judged
  };
  for (const Case& c : cases) {
    const auto got = PerformanceTuning::ForMemory(c.memory, c.width, c.height);
    ASSERT_EQ(got.has_value(), c.lowered.has_value()) << c.memory << " " << c.width;
    if (got) {
      EXPECT_EQ(std::pair(got->width, got->height), *c.lowered) << c.memory << " " << c.width;
    }
  }
}

TEST(PerformanceTuning, TheLaunchAsksTheWindowForTheSmallerSizeWithoutAntiAliasing) {
  SystemInfo::SetSystemMemorySize(4096);
  test::TestGame game;
  Screen::SetSize(1080, 1920);
  PluginManager::Instance()->PerformanceOptimize();
  // The memory size is static and would reach later tests. It is put back to 0, the unknown size,
  // before the first ASSERT, which could leave the test early.
  SystemInfo::SetSystemMemorySize(0);
  ASSERT_TRUE(Screen::requestedResolution().has_value());
  EXPECT_EQ(Screen::requestedResolution()->width, 864);
  EXPECT_EQ(Screen::requestedResolution()->height, 1536);
  EXPECT_EQ(Screen::antiAliasing(), 0);
  // The screen size is static as well, so the large one isn't left behind for the tests that
  // follow.
  Screen::SetSize(540, 960);
}

TEST(CommandLine, AHeadlessRunGoesThroughTheLaunchAndEventsListsWhatWasLogged) {
  test::TempFolder data("cacao-run");
  std::string out;
  ASSERT_EQ(test::RunGame("--headless --seconds 1 --skip-tutorial --data-dir " + data.path().string(), out), 0) << out;
  EXPECT_NE(out.find("Launch screen for 3.0"), std::string::npos) << out;
  std::string events;
  // A second run of the program reads what the first one left in the same folder, so the events
  // must have reached the disk by the time the first run ended.
  ASSERT_EQ(test::RunGame("--events 5 --data-dir " + data.path().string(), events), 0) << events;
  EXPECT_NE(events.find("identifier"), std::string::npos) << events;
  EXPECT_NE(events.find("attribution"), std::string::npos) << events;
  EXPECT_NE(events.find("tk2rmbyu8vxa"), std::string::npos) << events;
  std::string bad;
  // A bad option value ends the run with code 2 and a message that lists the accepted values.
  EXPECT_EQ(test::RunGame("--ads sometimes", bad), 2);
  EXPECT_NE(bad.find("--ads needs off, local, never-ready or fail"), std::string::npos) << bad;
}

}  // namespace
}  // namespace cacao
