// Recorded play replayed headless: the golden session ends where it always did, and the
// command line refuses what it cannot play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

const std::filesystem::path kGolden = std::filesystem::path(CACAO_TEST_FIXTURES) / "replay";

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first line where the two differ, for a readable failure.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> a = Lines(expected), b = Lines(actual);
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string left = i < a.size() ? a[i] : "(nothing)", right = i < b.size() ? b[i] : "(nothing)";
    if (left != right) return "line " + std::to_string(i + 1) + ":\n  golden: " + left + "\n  now:    " + right;
  }
  return "";
}

// One replay of a script from a fresh save, with the caches' self-check on.
struct Replay {
  test::TempFolder data{"cacao-replay"};
  std::string output;
  int status = -1;
  std::string end;

  explicit Replay(const std::filesystem::path& script) {
    const std::filesystem::path endFile = data / "end.txt";
    status =
        test::RunGame("--headless --skip-launch --ads local --check-caches 30 --data-dir " + (data / "save").string() +
                          " --script " + script.string() + " --end-state " + endFile.string(),
                      output);
    end = ReadAll(endFile);
  }
};

// Each golden session from a fresh save: the hand-made ten minutes (the tutorial, buys, a boost
// through its break, the free-coin car), and a short one recorded in a window, whose end the
// window wrote.
TEST(GoldenReplay, RecordedPlayEndsInTheCommittedState) {
  struct Session {
    const char* name;
    const char* played;
    std::vector<const char*> events;  // what the session is there to cover
  };
  const Session sessions[] = {
      {"ten-minutes",
       "Playing 600 s of game time headless",
       {"Custom:Tutorial:free_coin_complete", "Custom:Ads:worker_boost",
        "Custom:upgrade_production:CapacityOfForklift:level", "Custom:upgrade_tree:WorkerSpeed:level"}},
      {"recorded-in-a-window", "(1026 frames of 1/60 s)", {"Custom:Tutorial:guide_tree_upg_complete"}},
  };
  for (const Session& session : sessions) {
    const Replay replay(kGolden / (std::string(session.name) + ".input"));
    ASSERT_EQ(replay.status, 0) << replay.output;
    EXPECT_NE(replay.output.find(session.played), std::string::npos) << replay.output;
    EXPECT_NE(replay.output.find(" checks, 0 differences"), std::string::npos) << replay.output;
    const std::filesystem::path golden = kGolden / (std::string(session.name) + ".end");
    // tools/update_golden.sh: the golden file takes what the game does now.
    if (std::getenv("CACAO_UPDATE_GOLDEN")) {
      std::ofstream(golden, std::ios::trunc) << replay.end;
      continue;
    }
    const std::string expected = ReadAll(golden);
    EXPECT_EQ(expected, replay.end) << session.name
                                    << " no longer ends as it did: " << FirstDifference(expected, replay.end)
                                    << "\nIf the change of behaviour is meant, run tools/update_golden.sh and say why "
                                       "in the commit.";
    for (const char* event : session.events) EXPECT_NE(replay.end.find(event), std::string::npos) << event;
  }
}

TEST(GoldenReplay, ABadScriptStopsTheStartWithItsLineAndTheFlagsGoTogetherOnly) {
  test::TempFolder data("cacao-replay-bad");
  const std::filesystem::path script = data / "bad.input";
  std::ofstream(script) << "cacaoworks-input 1\n10 tap 540 960\n12 tap 540\n";
  std::string output;
  EXPECT_EQ(test::RunGame("--headless --data-dir " + (data / "save").string() + " --script " + script.string(), output),
            1);
  EXPECT_NE(output.find("bad.input: line 3: tap is missing its arguments"), std::string::npos) << output;

  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--record", "r.input", "--headless"}, "--record records a window's input"},
      {{"--record", "r.input", "--simulate", "1"}, "--record records a window's input"},
      {{"--script", "s.input", "--tap", "1:2,3", "--screenshot", "x.png"},
       "--script goes without --simulate and --tap"},
      {{"--end-state", "e.txt", "--headless"}, "--end-state goes with --script FILE or --record FILE"},
      {{"--end-state", "e.txt", "--script", "s.input", "--screenshot", "x.png"}, "--end-state goes with"},
      {{"--script", ""}, "--script needs a file name"},
      {{"--check-caches", "0"}, "--check-caches takes a number of frames from 1 to 1000000"},
  };
  for (const Case& c : cases) {
    const std::string error = ParseOptions(c.args).error;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.args[0] << ": " << error;
  }
  const ParseResult ok = ParseOptions({"--headless", "--script", "s.input", "--check-caches", "--end-state", "e.txt"});
  EXPECT_EQ(ok.error, "");
  EXPECT_EQ(ok.options.checkCaches, 60) << "once a second by default";
}

}  // namespace
}  // namespace cacao
