#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Options.h"
#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

using test::RunGame;

std::vector<std::vector<std::string>> ReadCsv(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::stringstream cellsOf(line);
    for (std::string cell; std::getline(cellsOf, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

std::string Cell(const std::vector<std::vector<std::string>>& csv, std::size_t row, const std::string& column) {
  for (std::size_t c = 0; c < csv[0].size(); ++c) {
    if (csv[0][c] == column) return csv[row].at(c);
  }
  ADD_FAILURE() << "no column " << column;
  return "";
}

int Levels(const std::vector<std::vector<std::string>>& csv, std::size_t row) {
  int total = 0;
  for (const char* sheet : {"NumberOfWorkers", "EfficiencyOfWorkers", "CapacityOfForklift", "ChocolateUnitPrice",
                            "WorkerSpeed", "ForkliftSpeed", "TruckSpeed", "TreeRecovery"}) {
    total += std::stoi(Cell(csv, row, sheet));
  }
  return total;
}

// A simulation from a fresh save in its own folder, and its CSV.
struct Simulation {
  test::TempFolder data{"cacao-sim"};
  std::string output;
  int status = -1;
  std::vector<std::vector<std::string>> csv;

  // The caches' self-check runs all along: a value gone stale under the simulated player fails.
  explicit Simulation(const std::string& flags) {
    const std::filesystem::path file = data / "sim.csv";
    status = RunGame(
        "--data-dir " + (data / "save").string() + " --check-caches 30 --csv " + file.string() + " " + flags, output);
    csv = ReadCsv(file);
    const std::size_t check = output.find("cache check: ");
    const std::string line =
        check == std::string::npos ? "no cache check ran" : output.substr(check, output.find('\n', check) - check);
    EXPECT_NE(line.find(" checks, 0 differences"), std::string::npos) << line << "\n" << StaleValues();
  }

  // What the self-check logged, for the failure message.
  std::string StaleValues() const {
    std::ifstream log(data / "save" / "cacaoworks.log");
    std::string found;
    for (std::string line; std::getline(log, line);) {
      if (line.find("cache check at frame") != std::string::npos) found += line + "\n";
    }
    return found;
  }
};

// The balance report's own lines (indented), without the run's folder.
std::vector<std::string> ReportLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("  ", 0) == 0 && line.rfind("  rows: ", 0) != 0) lines.push_back(line);
  }
  return lines;
}

// Offered and taken, from the report's line of a reward offer ({-1, -1} when it lacks one).
std::pair<int, int> Offers(const std::string& output, const std::string& kind) {
  std::pair<int, int> counts{-1, -1};
  for (const std::string& line : ReportLines(output)) {
    const std::string label = "  offer " + kind + ": ";
    if (line.rfind(label, 0) == 0)
      std::sscanf(line.c_str() + label.size(), "%d offered, %d taken", &counts.first, &counts.second);
  }
  return counts;
}

const char* const kOfferKinds[] = {"worker speed", "forklift speed",        "truck speed", "double earnings",
                                   "free coins",   "free upgrade of a row", "offline x2"};

TEST(Simulate, GreedyPlayBuysAndWritesAMinuteARowTheSameEachTimeAndFurtherWithOffers) {
  const Simulation first("--simulate 0.05");
  ASSERT_EQ(first.status, 0) << first.output;
  ASSERT_EQ(first.csv.size(), 4u) << first.output;  // the header and three game minutes
  EXPECT_EQ(first.csv[0].front(), "time_s");
  EXPECT_EQ(first.csv[0].back(), "units_waiting");
  for (std::size_t r = 1; r < first.csv.size(); ++r) {
    EXPECT_EQ(first.csv[r].size(), first.csv[0].size()) << "row " << r;
    EXPECT_EQ(Cell(first.csv, r, "time_s"), std::to_string(60 * r));
  }
  EXPECT_GT(std::stod(Cell(first.csv, 3, "income_per_s")), 0.0) << "nothing was sold";
  EXPECT_GT(Levels(first.csv, 3), Levels(first.csv, 1)) << "the greedy player bought nothing";
  EXPECT_NE(first.output.find("Balance report after 0:03:00"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("longest wait between two purchases"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("slowest link while the lowest stage was 1"), std::string::npos) << first.output;

  // Offers are met and declined: no video is watched. A boost's button that stays up is one
  // offer, however many looks see it.
  for (const char* kind : kOfferKinds) EXPECT_EQ(Offers(first.output, kind).second, 0) << kind;
  EXPECT_EQ(Offers(first.output, "worker speed"), std::make_pair(1, 0));

  const Simulation second("--simulate 0.05");
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(second.csv, first.csv);
  EXPECT_EQ(ReportLines(second.output), ReportLines(first.output));

  // The videos' free levels and boosts take the same player further in the same time.
  const Simulation withOffers("--simulate 0.05 --ads yes");
  ASSERT_EQ(withOffers.status, 0) << withOffers.output;
  ASSERT_EQ(withOffers.csv.size(), first.csv.size()) << withOffers.output;
  EXPECT_GT(Levels(withOffers.csv, 3), Levels(first.csv, 3));
  // Each offer counts once as it appears, and the player who takes them takes every one
  // (a row's free level too, before it leaves the page); a boost's offer, once taken, rests
  // for its cooldown, so three minutes see it once.
  for (const char* kind : kOfferKinds) {
    const std::pair<int, int> counts = Offers(withOffers.output, kind);
    EXPECT_GE(counts.first, 0) << kind << "\n" << withOffers.output;
    EXPECT_EQ(counts.second, counts.first) << kind;
  }
  EXPECT_EQ(Offers(withOffers.output, "worker speed").first, 1);
  EXPECT_GT(Offers(withOffers.output, "free upgrade of a row").first, 0);
}

TEST(Simulate, TheIdlePlayerBuysNothingAndTheStageSaveItStartsFromIsAGameOfItsOwn) {
  test::TempFolder stages{"cacao-stages"};
  const Simulation idle("--simulate 0.0334 --strategy idle --stage-saves " + stages.path().string());
  ASSERT_EQ(idle.status, 0) << idle.output;
  ASSERT_EQ(idle.csv.size(), 3u) << idle.output;
  // Every level and stage (the columns between the income and the slowest link) stays.
  for (std::size_t c = 3; c < idle.csv[0].size() - 2; ++c) EXPECT_EQ(idle.csv[1][c], idle.csv[2][c]) << idle.csv[0][c];
  EXPECT_NE(idle.output.find("purchases in all: 0"), std::string::npos) << idle.output;
  EXPECT_NE(idle.output.find("offline page for an hour away from the starting save: "), std::string::npos)
      << idle.output;

  // The start's copy (stage 1) plays on from where the run found it; no later stage was reached.
  const std::filesystem::path copy = stages / "stage-1";
  ASSERT_TRUE(std::filesystem::exists(copy / "saves.sqlite")) << idle.output;
  EXPECT_FALSE(std::filesystem::exists(stages / "stage-2"));
  std::string again;
  EXPECT_EQ(RunGame("--data-dir " + copy.string() + " --simulate 0.0167 --strategy idle", again), 0) << again;
  EXPECT_NE(again.find("Balance report after 0:01:00"), std::string::npos) << again;
}

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Without --data-dir the simulated player starts a fresh game of its own: the player's save in
// the default data folder is neither played on nor changed.
TEST(Simulate, WithoutADataFolderItPlaysAFreshSaveAndLeavesThePlayersGameAlone) {
  test::TempFolder home{"cacao-player-home"};
  const std::filesystem::path players = home / "cacaoworks";
  std::string played;
  ASSERT_EQ(RunGame("--data-dir " + players.string() + " --simulate 0.0167", played), 0) << played;
  ASSERT_EQ(played.find("purchases in all: 0"), std::string::npos) << "the player's game needs some progress";
  const std::string before = FileBytes(players / "saves.sqlite");
  ASSERT_FALSE(before.empty());

  std::string fresh;
  ASSERT_EQ(RunGame("--simulate 0.0167", fresh, "XDG_DATA_HOME=" + home.path().string()), 0) << fresh;
  EXPECT_NE(fresh.find("purchase 1: 0:00:01"), std::string::npos) << "a fresh save's first buy\n" << fresh;
  EXPECT_EQ(FileBytes(players / "saves.sqlite"), before) << "the player's save was played on";
}

// The seconds of the report's "h:mm:ss" that follows `label`, or -1 when the report lacks it.
long ClockAfter(const std::string& report, const std::string& label) {
  const std::size_t at = report.find(label);
  if (at == std::string::npos) return -1;
  long h = 0, m = 0, sec = 0;
  if (std::sscanf(report.c_str() + at + label.size(), "%ld:%ld:%ld", &h, &m, &sec) != 3) return -1;
  return h * 3600 + m * 60 + sec;
}

std::string LineAfter(const std::string& report, const std::string& label) {
  const std::size_t at = report.find(label);
  return at == std::string::npos ? "" : report.substr(at, report.find('\n', at) - at);
}

// The number that follows `label` in the report, or -1 when the report lacks it.
double NumberAfter(const std::string& report, const std::string& label) {
  const std::size_t at = report.find(label);
  if (at == std::string::npos) return -1.0;
  double number = -1.0;
  if (std::sscanf(report.c_str() + at + label.size(), "%lf", &number) != 1) return -1.0;
  return number;
}

// The shipped tables' opening, as the greedy player meets it from a fresh save: a table change
// that slows the first minutes down, leaves stage 1 without growth or makes the free coins a
// windfall fails here before anyone plays it.
TEST(Simulate, TheShippedTablesOpenFastGrowInStageOneAndOfferFreeCoinsWorthMinutes) {
  const Simulation opening("--simulate 0.5");
  ASSERT_EQ(opening.status, 0) << opening.output;
  const long first = ClockAfter(opening.output, "purchase 1: "), second = ClockAfter(opening.output, "purchase 2: ");
  EXPECT_GE(first, 0) << opening.output;
  EXPECT_LE(first, 60) << opening.output;
  EXPECT_GE(second, first) << opening.output;
  EXPECT_LE(second, 180) << opening.output;
  for (const char* area : {"Plantation", "Production", "Office"}) {
    const long stage2 = ClockAfter(LineAfter(opening.output, std::string("  ") + area + ":"), "stage 2 ");
    EXPECT_GE(stage2, 0) << area << " never left stage 1\n" << opening.output;
    EXPECT_LE(stage2, 15 * 60) << area << "\n" << opening.output;
  }
  // The factory line's fixed pace is the last stage's limit, never the opening's.
  const std::string stage1 = LineAfter(opening.output, "slowest link while the lowest stage was 1:");
  EXPECT_NE(stage1, "") << opening.output;
  EXPECT_EQ(stage1.find("factory_line"), std::string::npos) << stage1;

  // Stage 1's purchases triple the income: the chain model's income when the last area leaves
  // the stage against the fresh game's (the model, since one truck's sale more or less decides
  // a measured minute this early).
  const std::string growth = LineAfter(opening.output, "  stage 1 income ");
  EXPECT_GE(NumberAfter(growth, "grew x"), 3.0) << growth;
  // The declining player opens the first car's page and reads the amount it shows: a few
  // minutes of the income the meter shows, never a windfall.
  const std::string coins = LineAfter(opening.output, "  free coins against the income meter");
  const double firstCoins = NumberAfter(coins, "in minutes of income: first ");
  EXPECT_GT(firstCoins, 0.0) << coins;
  EXPECT_LT(firstCoins, 10.0) << coins;

  // The first achievement comes within five minutes, and the report's count of them, their
  // moments and their diamonds agree.
  const std::string goals = LineAfter(opening.output, "Achievements: ");
  const double reached = NumberAfter(goals, "Achievements: ");
  EXPECT_GE(reached, 1.0) << opening.output;
  const long firstGoal = ClockAfter(opening.output, goals + "\n  ");
  EXPECT_GE(firstGoal, 0) << opening.output;
  EXPECT_LE(firstGoal, 5 * 60) << opening.output;
  int lines = 0, paid = 0;
  for (const std::string& line : ReportLines(opening.output.substr(opening.output.find(goals)))) {
    const std::size_t plus = line.rfind("  +");
    if (line.rfind("  not reached: ", 0) == 0 || plus == std::string::npos) break;
    ++lines;
    paid += std::stoi(line.substr(plus + 3));
  }
  EXPECT_EQ(lines, static_cast<int>(reached)) << goals;
  EXPECT_EQ(NumberAfter(goals, "reached, "), paid) << goals;
  EXPECT_NE(opening.output.find("  not reached: "), std::string::npos) << "half an hour reaches every one";
}

// Three short visits an hour apart: each return finds the coins the quit left, and the offline
// page's button pays what the page showed (the boot clock saw the hour pass, so it is no
// trifle); a player who watches the video gets twice the amount.
TEST(Simulate, SessionsComeBackToTheirCoinsAndTheOfflinePagePaysWhatItShows) {
  const Simulation visits("--simulate 1 --sessions 3:2:1");
  ASSERT_EQ(visits.status, 0) << visits.output;
  ASSERT_EQ(visits.csv.size(), 4u) << visits.output;  // the header and a row a session
  EXPECT_NE(visits.output.find("Sessions: 3 of 2 min, 1 h away between them"), std::string::npos) << visits.output;
  EXPECT_EQ(Cell(visits.csv, 1, "offered"), "0");  // a fresh game: nothing to welcome back
  for (std::size_t r = 1; r < visits.csv.size(); ++r) {
    EXPECT_EQ(Cell(visits.csv, r, "session"), std::to_string(r));
    EXPECT_GT(std::stoi(Cell(visits.csv, r, "purchases")), 0) << "session " << r;
    EXPECT_EQ(Cell(visits.csv, r, "sale_taken"), "0");
    if (r == 1) continue;
    EXPECT_EQ(Cell(visits.csv, r, "coins_on_return"), Cell(visits.csv, r - 1, "coins_at_end")) << "session " << r;
    EXPECT_GE(std::stod(Cell(visits.csv, r, "starts_at_s")),
              std::stod(Cell(visits.csv, r - 1, "starts_at_s")) + 120.0 + 3600.0);
    const double offered = std::stod(Cell(visits.csv, r, "offered"));
    // An hour away pays more than the two minutes before it sold.
    EXPECT_GT(offered, 120.0 * std::stod(Cell(visits.csv, r - 1, "income_per_s"))) << "session " << r;
    EXPECT_EQ(Cell(visits.csv, r, "paid"), Cell(visits.csv, r, "offered")) << "session " << r;
    // The pay comes at the first look: a truck may have sold in the half second before it.
    EXPECT_GE(std::stof(Cell(visits.csv, r, "coins_at_start")),
              std::stof(Cell(visits.csv, r, "coins_on_return")) + std::stof(Cell(visits.csv, r, "paid")))
        << "session " << r;
  }
  EXPECT_EQ(Offers(visits.output, "offline x2"), std::make_pair(2, 0));
  // On a clock of sessions an achievement's moment is a day and a clock; two hours away paid
  // reach the first hours-away tier.
  EXPECT_NE(visits.output.find("\n  day 1 "), std::string::npos) << visits.output;
  EXPECT_NE(LineAfter(visits.output, "  HoursAway_1 (").find("+"), std::string::npos) << visits.output;

  const Simulation watched("--simulate 1 --sessions 2:1:1 --ads yes");
  ASSERT_EQ(watched.status, 0) << watched.output;
  ASSERT_EQ(watched.csv.size(), 3u) << watched.output;
  EXPECT_GT(std::stof(Cell(watched.csv, 2, "offered")), 0.0f);
  EXPECT_EQ(std::stof(Cell(watched.csv, 2, "paid")), 2.0f * std::stof(Cell(watched.csv, 2, "offered")));
  EXPECT_EQ(Offers(watched.output, "offline x2"), std::make_pair(1, 1));

  for (const char* bad : {"--simulate 1 --sessions 0:20:12", "--simulate 1 --sessions 3:-1:2",
                          "--simulate 1 --sessions a:b:c", "--sessions 3:2:1"}) {
    std::string refused;
    EXPECT_EQ(RunGame(bad, refused), 2) << bad;
    EXPECT_NE(refused.find("--sessions"), std::string::npos) << refused;
  }
}

TEST(Simulate, ABadSimulationCommandLineIsRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--simulate", "0"}, "--simulate needs a number of game hours"},
      {{"--simulate", "many"}, "--simulate needs a number of game hours"},
      {{"--simulate", "1", "--strategy", "lucky"}, "--strategy needs greedy, cheapest or idle"},
      {{"--csv", "a.csv"}, "go with --simulate"},
      {{"--ads", "yes"}, "go with --simulate"},
      {{"--stage-saves", "stages"}, "go with --simulate"},
      {{"--simulate", "1", "--stage-saves", ""}, "--stage-saves needs a folder"},
      {{"--simulate", "1", "--plot", ""}, "--plot needs a file name"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(ParseOptions(c.args).error.find(c.error), std::string::npos)
        << c.args[0] << ": " << ParseOptions(c.args).error;
  }
  const ParseResult ok = ParseOptions({"--simulate", "2", "--strategy", "cheapest", "--ads", "yes"});
  EXPECT_EQ(ok.error, "");
  EXPECT_EQ(*ok.options.simulateHours, 2.0);
  EXPECT_TRUE(ok.options.takeOffers);
  EXPECT_EQ(ok.options.settings.count("ads"), 0u) << "yes is the player's choice, not an advertising mode";
}

}  // namespace
}  // namespace cacao
