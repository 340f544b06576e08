/*
 * Checks the path from a game event to the player's analytics file and back to a printed table.
 * Events go in through GAUtil or LaunchCtr, AnalyticsLog appends them as JSON lines, and the tests
 * read them back with ReadLast to compare kinds, ids, values and fields. The file's own life is
 * covered too: its turn to an old file at the size limit, a torn last line, and text that would
 * upset a terminal. The log behind AnalyticsLog::Current() is shared by all tests of the process,
 * so each test has to close it before its data folder goes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/GAUtil.h"
#include "game/services/LaunchCtr.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// The events the game wrote so far, as the player's file holds them.
class AnalyticsTest : public ::testing::Test {
 protected:
  // Reads the file anew at each call, up to 1000 events. A test that compares counts has to stay
  // below that limit, or a new event would no longer change the size.
  std::vector<nlohmann::json> Events() { return AnalyticsLog::ReadLast(game.dataFolder(), 1000); }
  // Runs before the game member is destroyed, so the shared log lets go of its file before the
  // next test brings another data folder.
  void TearDown() override { AnalyticsLog::Current().Close(); }
  test::TestGame game;
};

// A single number becomes the event's value and its key ends the id; a single text joins the id
// after its key; two pairs leave the id alone and go into the fields; a lone bool sends nothing at
// all.
TEST_F(AnalyticsTest, CustomEventsFollowTheNamingRules) {
  struct Case {
    const char* name;
    std::optional<ServiceValues> kv;
    const char* id;  // nullptr: nothing is sent
    std::optional<double> value;
    nlohmann::json fields;
  };
  // Absent values and an empty set are separate cases here, yet both must give the bare id with no
  // value.
  const Case cases[] = {
      {"offline_cash_claim", std::nullopt, "Custom:offline_cash_claim", std::nullopt, nlohmann::json::object()},
      {"upgrade_tree:EfficiencyOfWorkers", ServiceValues{{"level", 5}}, "Custom:upgrade_tree:EfficiencyOfWorkers:level",
       5.0, nlohmann::json::object()},
      {"boost", ServiceValues{{"ratio", 2.5f}}, "Custom:boost:ratio", 2.5, nlohmann::json::object()},
      {"boost", ServiceValues{{"ratio", 0.1f}}, "Custom:boost:ratio", 0.1, nlohmann::json::object()},
      {"interstitial_show_by_time", ServiceValues{{"pos", std::string("game_over")}},
       "Custom:interstitial_show_by_time:pos:game_over", std::nullopt, nlohmann::json::object()},
      {"muted", ServiceValues{{"on", true}}, nullptr, std::nullopt, {}},
      {"nothing", ServiceValues{}, "Custom:nothing", std::nullopt, nlohmann::json::object()},
      {"two", ServiceValues{{"a", 1}, {"b", std::string("x")}}, "Custom:two", std::nullopt, {{"a", 1}, {"b", "x"}}},
  };
  for (const Case& c : cases) {
    // All cases write to one file, so each is judged by how much the file grew and not by its
    // total size.
    const std::size_t before = Events().size();
    GAUtil::CustomEvent(c.name, c.kv);
    const auto events = Events();
    if (!c.id) {
      EXPECT_EQ(events.size(), before) << c.name;
      continue;
    }
    ASSERT_EQ(events.size(), before + 1) << c.name;
    const nlohmann::json& e = events.back();
    EXPECT_EQ(e["kind"], "design");
    EXPECT_EQ(e["id"], c.id);
    if (c.value) {
      // The comparison is exact on purpose. A plain widening of 0.1f gives about 0.10000000149,
      // which is not the double 0.1, so the float has to be converted by way of its short decimal
      // form. 2.5f is exact either way.
      EXPECT_EQ(e["value"].get<double>(), *c.value) << c.id;
    } else {
      EXPECT_TRUE(e["value"].is_null()) << c.id;
    }
    EXPECT_EQ(e["fields"], c.fields) << c.id;
    EXPECT_TRUE(e["time"].is_string());
  }
}

TEST_F(AnalyticsTest, AFailureInsideACustomEventIsLoggedAndSendsNothing) {
  LogCapture log;
  // The bytes ff and fe can't occur in UTF-8, so the text can't be written as JSON. The second
  // pair matters: with two pairs the text goes into the fields instead of the id.
  GAUtil::CustomEvent("name", ServiceValues{{"a", std::string("\xff\xfe")}, {"b", 1}});
  EXPECT_TRUE(Events().empty());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].first, LogLevel::Error);
}

// Of the seven calls three become progressions and one a custom event. The text "7" counts as a
// level, while "seven" and a missing level are dropped with a message each, and level_restarted
// leaves neither an event nor that message.
TEST_F(AnalyticsTest, LevelEventsOfTheKitBecomeProgressionsOfWorld1) {
  LogCapture log;
  LaunchCtr::LogGAEvent({"level_complete", ServiceValues{{"level", 15}, {"score", 3}}});
  LaunchCtr::LogGAEvent({"level_started", ServiceValues{{"level", std::string("7")}}});
  LaunchCtr::LogGAEvent({"level_failed", ServiceValues{{"level", 2}}});
  LaunchCtr::LogGAEvent({"level_restarted", ServiceValues{{"level", 3}}});
  LaunchCtr::LogGAEvent({"level_complete", ServiceValues{{"level", std::string("seven")}}});
  LaunchCtr::LogGAEvent({"level_started", std::nullopt});
  LaunchCtr::LogGAEvent({"offline_cash_claim", std::nullopt});
  const auto events = Events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0]["kind"], "progression");
  EXPECT_EQ(events[0]["fields"]["status"], "Complete");
  EXPECT_EQ(events[0]["fields"]["progression01"], "World1");
  EXPECT_EQ(events[0]["fields"]["progression02"], "Level15");
  EXPECT_EQ(events[1]["fields"]["status"], "Start");
  EXPECT_EQ(events[1]["fields"]["progression02"], "Level7");
  EXPECT_EQ(events[2]["fields"]["status"], "Fail");
  EXPECT_EQ(events[3]["id"], "Custom:offline_cash_claim");
  EXPECT_EQ(log.Count("without a whole-number level is dropped"), 2);
}

TEST_F(AnalyticsTest, AdvertisementEventsNameTheirKitAsTheDashboardKnowsIt) {
  GAUtil::Event_RewardsAds(GAUtil::GAAdAction::RewardReceived, "unit-r");
  GAUtil::Event_IntersitialAds(GAUtil::GAAdAction::Show, "unit-i");
  GAUtil::Event_BannerAds(GAUtil::GAAdAction::FailedShow, "unit-b");
  const auto events = Events();
  ASSERT_EQ(events.size(), 3u);
  // The whole object is compared, so an added or missing field fails as well as a changed one.
  EXPECT_EQ(events[0]["fields"], nlohmann::json({{"action", "RewardReceived"},
                                                 {"adType", "RewardedVideo"},
                                                 {"adSdkName", "Banner"},
                                                 {"adPlacement", "unit-r"}}));
  EXPECT_EQ(events[1]["fields"]["adSdkName"], "Intersitial");
  EXPECT_EQ(events[2]["fields"]["adType"], "Banner");
  EXPECT_EQ(events[2]["kind"], "advertisement");
}

TEST_F(AnalyticsTest, PastOneMegabyteTheFileIsKeptAsTheOldOneAndANewOneStarts) {
  const std::filesystem::path file = game.dataFolder() / AnalyticsLog::kFileName;
  const std::filesystem::path old = file.string() + ".1";
  // A leftover old file stands in the way from the start; the turn must replace it, not append to
  // it or stop at it.
  std::ofstream(old) << "{\"kind\":\"stale\"}\n";
  const std::string padding(400, 'p');
  int written = 0;
  // The stale file is under 20 bytes, so an old file of 1000 bytes or more can only be the one
  // just turned.
  while (!std::filesystem::exists(old) || std::filesystem::file_size(old) < 1000) {
    GAUtil::CustomEvent("fill", ServiceValues{{"text", padding + std::to_string(written)}});
    ++written;
    // Ends a loop that would otherwise never stop if the turn failed. At over 400 bytes an event,
    // 10000 of them make more than 4 MB, far past the limit.
    ASSERT_LT(written, 10000);
  }
  EXPECT_LE(std::filesystem::file_size(old), AnalyticsLog::kRotateBytes);
  // An event line is shorter than 1000 bytes, so a file turned only when the next event no longer
  // fits ends within 1000 bytes of the limit.
  EXPECT_GT(std::filesystem::file_size(old), AnalyticsLog::kRotateBytes - 1000);
  // The loop stops right after the write that turned the file, so the new file can hold no more
  // than that one event.
  EXPECT_LT(std::filesystem::file_size(file), 1000u);
  // Every line is whole, none was lost or split at the turn, and the stale file is gone.
  const auto events = AnalyticsLog::ReadLast(game.dataFolder(), 100000);
  // ReadLast must join the old and the new file for this to hold; a surviving stale line would
  // make it one too many.
  ASSERT_EQ(events.size(), static_cast<std::size_t>(written));
  EXPECT_EQ(events.back()["id"], "Custom:fill:text:" + padding + std::to_string(written - 1));
}

TEST_F(AnalyticsTest, TheTableShowsTheLastEventsOldestFirst) {
  for (int i = 0; i < 5; ++i) GAUtil::CustomEvent("e" + std::to_string(i), std::nullopt);
  // Five events e0 to e4 are written and two asked for, so e3 and e4 are left, in that order.
  const auto last = AnalyticsLog::ReadLast(game.dataFolder(), 2);
  ASSERT_EQ(last.size(), 2u);
  const std::string table = AnalyticsLog::Table(last);
  EXPECT_NE(table.find("identifier"), std::string::npos);
  EXPECT_LT(table.find("Custom:e3"), table.find("Custom:e4"));
  EXPECT_EQ(table.find("Custom:e2"), std::string::npos);
}

// A game stopped in the middle of a line (killed, or its disk full) leaves it unfinished: the
// first event of the next run starts a line of its own and is kept; the torn line is skipped.
TEST_F(AnalyticsTest, AnEventAfterATornLineIsKept) {
  GAUtil::CustomEvent("before", std::nullopt);
  AnalyticsLog::Current().Close();  // the run ends
  // Append mode keeps the first event. The text has neither a closing brace nor a line break, so
  // an event written straight after it would be joined to it and lost.
  std::ofstream(game.dataFolder() / AnalyticsLog::kFileName, std::ios::app) << R"({"kind":"design","id":"Cus)";
  GAUtil::CustomEvent("after", std::nullopt);
  const auto events = Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["id"], "Custom:before");
  EXPECT_EQ(events[1]["id"], "Custom:after");
}

// A file edited by hand or written by another program may hold any text: every event keeps to
// its row of the table, a line break or a terminal's command inside it printed as an escape.
TEST_F(AnalyticsTest, TheTableKeepsEveryEventOnItsRow) {
  std::ofstream(game.dataFolder() / AnalyticsLog::kFileName)
      << R"({"time":"t","kind":"design","id":"two\nlines","value":null,"fields":{"k":"bell\u0007 del)" << '\x7f'
      << "\"}}\n"
      << R"({"time":"t","kind":"design","id":"tab\tand\u001b[2J","value":1,"fields":{}})"
      << "\n";
  const std::string table = AnalyticsLog::Table(Events());
  // One line break for the heading and one for each of the two events.
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 3);
  EXPECT_EQ(
      std::count_if(table.begin(), table.end(), [](unsigned char c) { return (c < 0x20 && c != '\n') || c == 0x7f; }),
      0)
      << table;
  EXPECT_NE(table.find("two\\nlines"), std::string::npos) << table;
  EXPECT_NE(table.find(R"({"k":"bell\u0007 del\x7f"})"), std::string::npos) << table;
  EXPECT_NE(table.find("tab\\tand\\x1b[2J"), std::string::npos) << table;
}

}  // namespace
}  // namespace cacao
