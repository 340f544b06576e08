#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/SystemClock.h"
#include "engine/time/Time.h"
#include "game/services/WorldTime.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

using test::HttpReplyHead;
using test::LoopbackHttpServer;

// 2035-11-06 20:00:00 UTC is already the 7th in a zone 8 hours ahead. The clock counts UTC.
constexpr const char* kGoodDate = "Date: Tue, 06 Nov 2035 20:00:00 GMT";
constexpr int kGoodDateUtc = 2077992000;
// The machine's clock, two hours behind the servers'.
constexpr std::int64_t kDevice = kGoodDateUtc - 2 * 3600;

class WorldTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("NO_PROXY", "*", 1);  // loopback never goes through a proxy
    if (const char* tz = std::getenv("TZ")) oldZone = tz;
    setenv("TZ", "CST-8", 1);  // a zone 8 hours ahead of UTC, without needing the zone files
    tzset();
    SystemClock::SetWallSource([] { return kDevice; });
  }
  void TearDown() override {
    SystemClock::SetWallSource({});
    if (oldZone) {
      setenv("TZ", oldZone->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

  static WorldTime::Settings Servers(const std::string& first, const std::string& second, float timeout = 2.0f) {
    return WorldTime::Settings{{first, second}, timeout};
  }

  // Frames run until the fetch ends, each a moment of real time apart as in a played game.
  void FramesUntilFetched(WorldTime& clock) {
    // A fetch that never ends fails the check after the loop instead of hanging the run. The 20
    // seconds are far above the server timeouts used with this helper.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (clock.fetching() && std::chrono::steady_clock::now() < give_up) {
      game.Frames(1);
      clock.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(clock.fetching());
  }

  // One fetch from a fresh clock; the answers its callback got.
  std::vector<bool> Fetch(WorldTime& clock) {
    // An empty result means the fetch ended without calling back, which differs from {false}.
    // Repeated calls on one clock keep its error count, and so its choice of server.
    std::vector<bool> answers;
    clock.UpdateWorldTime([&](bool ok) { answers.push_back(ok); });
    FramesUntilFetched(clock);
    return answers;
  }

  std::optional<std::string> oldZone;
  test::TestGame game;
};

TEST_F(WorldTimeTest, TheLocalClockIsTheFirstBase) {
  LogCapture log;
  WorldTime clock(Servers("", ""));
  clock.InitWorldTime();
  const auto now = static_cast<std::time_t>(kDevice);
  EXPECT_EQ(clock.UnixTimeFrom1970(), kDevice);  // UTC, whatever the zone
  std::tm local{};
  localtime_r(&now, &local);
  char today[16];
  std::strftime(today, sizeof today, "%Y-%m-%d", &local);
  EXPECT_EQ(clock.TodayDateString(), today);
  EXPECT_TRUE(log.Contains("本地时间:" + std::string(today) + " "));
  EXPECT_FALSE(clock.timeIsOK());
}

TEST_F(WorldTimeTest, AServersDateBecomesTheBaseOnTheLocalClock) {
  LoopbackHttpServer server(HttpReplyHead(200, {kGoodDate}));
  LogCapture log;
  WorldTime clock(Servers(server.url(), LoopbackHttpServer::RefusingUrl()));
  clock.InitWorldTime();
  EXPECT_EQ(Fetch(clock), std::vector<bool>{true});
  EXPECT_TRUE(clock.timeIsOK());
  EXPECT_EQ(clock.UnixTimeFrom1970(), kGoodDateUtc);
  EXPECT_EQ(clock.TodayDateString(), "2035-11-07");
  EXPECT_TRUE(log.Contains("网络时间:2035-11-07 04:00:00  " + std::to_string(kGoodDateUtc)));

  // Once the time is known, later asks answer at once and ask no server.
  bool answered = false;
  clock.UpdateWorldTime([&](bool ok) { answered = ok; });
  EXPECT_TRUE(answered);
  EXPECT_FALSE(clock.fetching());
  clock.UpdateWorldTime();
  EXPECT_EQ(server.requests(), 1);
  clock.InitWorldTime();  // nor does the local clock take its place again
  EXPECT_EQ(clock.UnixTimeFrom1970(), kGoodDateUtc);
}

TEST_F(WorldTimeTest, RealTimeSinceTheBaseIsAddedInWholeSeconds) {
  LoopbackHttpServer server(HttpReplyHead(200, {kGoodDate}));
  WorldTime clock(Servers(server.url(), server.url()));
  clock.InitWorldTime();
  ASSERT_EQ(Fetch(clock), std::vector<bool>{true});
  game.Seconds(10.9f);
  EXPECT_EQ(clock.UnixTimeFrom1970(), kGoodDateUtc + 10);
  // Real time runs on while the game is paused.
  Time::SetTimeScale(0.0f);
  game.Seconds(2.0f);
  EXPECT_EQ(clock.UnixTimeFrom1970(), kGoodDateUtc + 12);
  Time::SetTimeScale(1.0f);
}

// A game left running over midnight reads the new day, not the day it started on.
TEST_F(WorldTimeTest, TodaysDateTurnsAtLocalMidnight) {
  // 15:59:50 UTC is 23:59:50 in the zone 8 hours ahead.
  LoopbackHttpServer server(HttpReplyHead(200, {"Date: Tue, 06 Nov 2035 15:59:50 GMT"}));
  WorldTime clock(Servers(server.url(), server.url()));
  clock.InitWorldTime();
  ASSERT_EQ(Fetch(clock), std::vector<bool>{true});
  EXPECT_EQ(clock.TodayDateString(), "2035-11-06");
  game.Seconds(11.0f);
  EXPECT_EQ(clock.TodayDateString(), "2035-11-07");
}

struct Reply {
  const char* why;
  std::string bytes;
  std::vector<bool> answers;  // what the callback hears
  int errorCountAfter;        // 1: the next fetch asks the other server
};

TEST_F(WorldTimeTest, EachKindOfReplyEndsTheFetchItsOwnWay) {
  const Reply cases[] = {
      {"a good Date", HttpReplyHead(200, {kGoodDate}), {true}, 0},
      {"a Date on a redirect", HttpReplyHead(301, {"Location: /", kGoodDate}), {true}, 0},
      {"no Date", HttpReplyHead(200, {"Server: x"}), {false}, 0},
      // Header names have no case; HTTP/2 sends them in lower case.
      {"a date header in lower case", HttpReplyHead(200, {"date: Tue, 06 Nov 2035 20:00:00 GMT"}), {true}, 0},
      {"a DATE header in upper case", HttpReplyHead(200, {"DATE: Tue, 06 Nov 2035 20:00:00 GMT"}), {true}, 0},
      // Not the time: before this game was built, or more than a day past the machine's clock.
      {"a Date in 1970", HttpReplyHead(200, {"Date: Thu, 01 Jan 1970 00:50:00 GMT"}), {}, 0},
      {"a Date two days past the machine", HttpReplyHead(200, {"Date: Thu, 08 Nov 2035 18:00:00 GMT"}), {}, 0},
      {"a Date that cannot be read", HttpReplyHead(200, {"Date: yesterday"}), {}, 0},
      {"a Date beyond the 32-bit clock", HttpReplyHead(200, {"Date: Tue, 19 Jan 2038 03:14:07 GMT"}), {}, 0},
      {"a server error with a Date", HttpReplyHead(500, {kGoodDate}), {false}, 1},
      {"not found", HttpReplyHead(404, {kGoodDate}), {false}, 1},
      {"a garbled reply", "\x7f\x45LF garbage\r\n\r\n", {false}, 1},
      {"huge headers", HttpReplyHead(200, {kGoodDate, "X-Pad: " + std::string(200000, 'z')}), {false}, 1},
  };
  for (const Reply& c : cases) {
    LoopbackHttpServer server(c.bytes);
    LogCapture log;
    WorldTime clock(Servers(server.url(), server.url()));
    clock.InitWorldTime();
    const int localBase = clock.UnixTimeFrom1970();
    EXPECT_EQ(Fetch(clock), c.answers) << c.why;
    EXPECT_EQ(clock.timeErrorCount(), c.errorCountAfter) << c.why;
    const bool ok = c.answers == std::vector<bool>{true};
    EXPECT_EQ(clock.timeIsOK(), ok) << c.why;
    if (ok) {
      EXPECT_EQ(clock.UnixTimeFrom1970(), kGoodDateUtc) << c.why;
    } else {
      EXPECT_NEAR(clock.UnixTimeFrom1970(), localBase, 1.0) << c.why;  // the local base stays
      EXPECT_TRUE(log.Contains("World time: ")) << c.why;
    }
  }
}

TEST_F(WorldTimeTest, FailuresAlternateBetweenTheTwoServers) {
  LoopbackHttpServer first(HttpReplyHead(500, {}));
  LoopbackHttpServer second(HttpReplyHead(503, {}));
  WorldTime clock(Servers(first.url(), second.url()));
  clock.InitWorldTime();
  // The count picks the server: at 0 the first is asked and its failure makes the count 1; then
  // the second is asked and its failure brings it back to 0, so the third fetch returns to the
  // first.
  const int expectedFirst[] = {1, 1, 2};
  const int expectedSecond[] = {0, 1, 1};
  const int expectedCount[] = {1, 0, 1};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Fetch(clock), std::vector<bool>{false});
    EXPECT_EQ(first.requests(), expectedFirst[i]) << "fetch " << i;
    EXPECT_EQ(second.requests(), expectedSecond[i]) << "fetch " << i;
    EXPECT_EQ(clock.timeErrorCount(), expectedCount[i]) << "fetch " << i;
  }
}

TEST_F(WorldTimeTest, AServerThatNeverAnswersTimesOutAndTheOtherIsAskedNext) {
  LoopbackHttpServer silent(LoopbackHttpServer::kHold);
  LoopbackHttpServer good(HttpReplyHead(200, {kGoodDate}));
  LogCapture log;
  WorldTime clock(Servers(silent.url(), good.url(), 0.25f));
  clock.InitWorldTime();
  EXPECT_EQ(Fetch(clock), std::vector<bool>{false});
  EXPECT_EQ(silent.requests(), 1);
  EXPECT_TRUE(log.Contains("timed out"));
  EXPECT_EQ(clock.timeErrorCount(), 1);
  EXPECT_EQ(Fetch(clock), std::vector<bool>{true});
  EXPECT_EQ(good.requests(), 1);
  EXPECT_EQ(clock.UnixTimeFrom1970(), kGoodDateUtc);
}

TEST_F(WorldTimeTest, CallersDuringAFetchShareItsAnswer) {
  LoopbackHttpServer server(HttpReplyHead(200, {kGoodDate}));
  WorldTime clock(Servers(server.url(), server.url()));
  clock.InitWorldTime();
  // 1 and 2 tell the two callbacks apart and 0 would mean failure, so {1, 2} proves both success
  // and calling order. The call without a callback joins the same fetch.
  std::vector<int> heard;
  clock.UpdateWorldTime([&](bool ok) { heard.push_back(ok ? 1 : 0); });
  clock.UpdateWorldTime();
  clock.UpdateWorldTime([&](bool ok) { heard.push_back(ok ? 2 : 0); });
  FramesUntilFetched(clock);
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
  EXPECT_EQ(server.requests(), 1);
}

TEST_F(WorldTimeTest, ACallbackMayAskAgainAtOnce) {
  LoopbackHttpServer broken(HttpReplyHead(500, {}));
  LoopbackHttpServer good(HttpReplyHead(200, {kGoodDate}));
  WorldTime clock(Servers(broken.url(), good.url()));
  clock.InitWorldTime();
  std::vector<bool> heard;
  // The failed fetch must be over and its error counted before the callback runs. Otherwise the
  // inner call would join the old fetch or ask the broken server again.
  clock.UpdateWorldTime([&](bool ok) {
    heard.push_back(ok);
    clock.UpdateWorldTime([&](bool again) { heard.push_back(again); });
  });
  FramesUntilFetched(clock);  // both fetches: the second starts inside the first's callback
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_EQ(good.requests(), 1);
}

TEST_F(WorldTimeTest, AClockDestroyedMidFetchLeavesNothingBehind) {
  LoopbackHttpServer silent(LoopbackHttpServer::kHold);
  bool called = false;
  {
    // The 5 second timeout outlasts the ten frames below, so the clock is still fetching when the
    // scope ends and destroys it.
    WorldTime clock(Servers(silent.url(), silent.url(), 5.0f));
    clock.InitWorldTime();
    clock.UpdateWorldTime([&](bool) { called = true; });
    for (int i = 0; i < 10; ++i) {
      game.Frames(1);
      clock.Poll();
    }
    EXPECT_TRUE(clock.fetching());
  }
  // These frames give anything left of the fetch a chance to run; called lives outside the scope,
  // so a late callback would show.
  game.Frames(10);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace cacao
