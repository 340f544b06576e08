/*
 * Tests the command line on two levels: ParseOptions is called directly with lists of words, and
 * RunGame starts the game with a line of flags and hands back its exit status and output. The
 * parser tests look at the options set and the words of a refusal. FlagTable::Flags() is the
 * yardstick for the cases, the help and the README, so a new flag has to turn up in all three. The
 * run tests point the game at temporary folders and then read the files it left there, chaining
 * several runs on one folder where a kept choice matters. No state is shared between tests, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/FlagTable.h"
#include "app/Options.h"
#include "engine/store/SettingsStore.h"
#include "game/localization/LanguageCodes.h"
#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

// A broad pass over the parser: several flags on one line, then flags that interact, then short
// fragments of the refusals. The exact wording is left to the next test, so a reworded message
// breaks this one only when the fragment changes.
TEST(CommandLine, UnderstandsEveryFlagAndRejectsBadValues) {
  ParseResult r = ParseOptions({"--headless", "--seconds", "5", "--data-dir", "/tmp/x", "--reset", "--seed", "42",
                                "--skip-tutorial", "--screenshot", "a.png", "--size", "320x480"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.seconds, 5.0f);
  EXPECT_EQ(r.options.dataFolder, "/tmp/x");
  EXPECT_TRUE(r.options.reset);
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_TRUE(r.options.skipTutorial);
  EXPECT_EQ(*r.options.screenshot, "a.png");
  EXPECT_EQ(r.options.width, 320);
  EXPECT_EQ(r.options.height, 480);
  // The folder after --check-tables may be left out, and the option then stays empty instead of
  // being an error.
  EXPECT_TRUE(ParseOptions({"--check-tables", "assets/Doc"}).options.tablesFolder.has_value());
  EXPECT_FALSE(ParseOptions({"--check-tables"}).options.tablesFolder.has_value());
  const Options services = ParseOptions({"--skip-launch", "--ads", "never-ready", "--offline", "--setting",
                                         "timeServer1=http://127.0.0.1:5/", "--events", "12"})
                               .options;
  EXPECT_TRUE(services.skipLaunch);
  EXPECT_FALSE(services.debug);  // a player's run unless asked
  EXPECT_TRUE(ParseOptions({"--debug"}).options.debug);
  EXPECT_TRUE(services.events);
  EXPECT_EQ(services.eventCount, 12);
  // --ads, --offline and --setting all write into one map. --offline fills both time servers, and
  // the --setting that follows it replaces timeServer1 alone, which is why the two servers differ
  // here.
  EXPECT_EQ(services.settings, (std::map<std::string, std::string>{{"ads", "never-ready"},
                                                                   {"timeServer0", "http://127.0.0.1:9/"},
                                                                   {"timeServer1", "http://127.0.0.1:5/"}}));
  // With no count after it, --events falls back to 40.
  EXPECT_EQ(ParseOptions({"--events"}).options.eventCount, 40);
  EXPECT_EQ(ParseOptions({"--open-page", "Office"}).options.openPage, "Office");
  // A repeated --tap adds to the list instead of replacing the earlier one, and the order typed is
  // kept. "9.5:270,480" splits into 9.5 seconds, x 270 and y 480.
  const std::vector<ScreenTap> taps = ParseOptions({"--tap", "9.5:270,480", "--tap", "0:0,959"}).options.taps;
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_FLOAT_EQ(taps[0].seconds, 9.5f);
  EXPECT_FLOAT_EQ(taps[0].x, 270.0f);
  EXPECT_FLOAT_EQ(taps[1].y, 959.0f);

  // A line that must be refused, with a fragment its error has to contain.
  struct Bad {
    std::vector<std::string> args;
    const char* says;
  };
  // These are values a lenient reader could let through: "nan" is accepted by the standard number
  // parsers, "5s" and "1:2,3x" start with a good number and carry on, and in "--data-dir --reset"
  // the next flag must not be swallowed as the folder's name.
  for (const Bad& bad : {Bad{{"--bogus"}, "unknown option \"--bogus\""},
                         Bad{{"--seconds"}, "--seconds needs"},
                         Bad{{"--seconds", "-3"}, "--seconds needs"},
                         Bad{{"--seconds", "nan"}, "--seconds needs"},
                         Bad{{"--seconds", "5s"}, "--seconds needs"},
                         Bad{{"--size", "0x10"}, "--size needs"},
                         Bad{{"--seed", "x"}, "--seed needs"},
                         Bad{{"--data-dir", "--reset"}, "--data-dir needs"},
                         Bad{{"--ads", "often"}, "--ads needs"},
                         Bad{{"--ads"}, "--ads needs"},
                         Bad{{"--events", "0"}, "--events takes"},
                         Bad{{"--setting", "colour=red"}, "--setting needs"},
                         Bad{{"--setting", "timeServer0"}, "--setting needs"},
                         Bad{{"--setting", "timeServer0=gopher://x"}, "is not a usable value"},
                         Bad{{"--open-page", "Garden"}, "--open-page needs"},
                         Bad{{"--tap"}, "--tap needs"},
                         Bad{{"--tap", "5"}, "--tap needs"},
                         Bad{{"--tap", "-1:2,3"}, "--tap needs"},
                         Bad{{"--tap", "1:2,3x"}, "--tap needs"},
                         Bad{{"--tap", "nan:2,3"}, "--tap needs"}}) {
    // An understood line has an empty error, where no fragment can be found, so a bad value that
    // slips through fails here too.
    EXPECT_NE(ParseOptions(bad.args).error.find(bad.says), std::string::npos) << bad.args[0];
  }
}

// Every flag of the table, read as the player types it and refused with the words they see.
// A flag added to the table without cases here fails the last check.
TEST(CommandLine, EveryFlagReadsItsArgumentAndRefusesBadOnes) {
  // One command line and its outcome. A refused line gives the whole error text and leaves `holds`
  // null; an understood one gives a check without captures, which is what lets a lambda convert to
  // this plain function pointer.
  struct Case {
    std::vector<std::string> args;
    std::string error;                        // empty: understood
    bool (*holds)(const Options&) = nullptr;  // what an understood line set
  };
  // Taken from the language table, so the expected --lang refusal follows the codes listed there.
  const std::string lang = LanguageCodes::FlagList();
  // The start shared by the refusals of a malformed or out-of-range --sessions value; each case
  // adds the value it typed.
  const std::string sessionsNeed =
      "--sessions needs N:MINUTES:HOURS (1 to 1000 sessions, of more than 0 and up to 1440 minutes, 0 to 720 hours "
      "away between them), like 28:20:12";
  // Limits are tested on both sides where they matter. The seed 18446744073709551615 is 2^64 - 1,
  // the largest 64-bit value, and is taken, while one more is refused instead of wrapping to 0.
  // Widths of 16 pass and 15 fail. Some flags depend on others, so their good cases carry a
  // companion such as --simulate 1, and the same flag alone appears as a refused case. --ads has
  // two vocabularies: yes and no go with --simulate, the other words choose an ad setting.
  const Case cases[] = {
      {{"--headless"}, "", [](const Options& o) { return o.headless; }},
      {{"--seconds", "2.5"}, "", [](const Options& o) { return o.seconds == 2.5f && o.secondsGiven; }},
      {{"--seconds", "10000001"}, "--seconds needs a number of seconds from 0 to 10000000, not \"10000001\""},
      {{"--seconds", "--reset"}, "--seconds needs a number of seconds"},
      {{"--screenshot", "a.png"}, "", [](const Options& o) { return o.screenshot == "a.png"; }},
      {{"--screenshot"}, "--screenshot needs a file name for the picture"},
      {{"--screenshot", ""}, "--screenshot needs a file name, not an empty one"},
      {{"--size", "16x8192"}, "", [](const Options& o) { return o.width == 16 && o.height == 8192; }},
      {{"--size", "15x100"}, "--size needs WIDTHxHEIGHT between 16 and 8192, like 540x960, not \"15x100\""},
      {{"--size"}, "--size needs a size WIDTHxHEIGHT"},
      {{"--data-dir", "d"}, "", [](const Options& o) { return o.dataFolder == "d"; }},
      {{"--data-dir", ""}, "--data-dir needs a folder, not an empty name"},
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--reset"}, "", [](const Options& o) { return o.reset; }},
      {{"--seed", "18446744073709551615"}, "", [](const Options& o) { return o.seed == UINT64_MAX; }},
      {{"--seed", "-1"}, "--seed needs a whole number, not \"-1\""},
      {{"--seed", "18446744073709551616"}, "--seed needs a whole number, not \"18446744073709551616\""},
      {{"--lang", "ja"}, "", [](const Options& o) { return o.language == LanguageCodes::Japanese; }},
      {{"--lang", "it"}, "--lang needs one of " + lang + ", not \"it\""},
      {{"--lang"}, "--lang needs a language code"},
      {{"--skip-tutorial"}, "", [](const Options& o) { return o.skipTutorial; }},
      {{"--check-tables"}, "", [](const Options& o) { return o.checkTables && !o.tablesFolder; }},
      {{"--check-tables", "t", "--reset"}, "", [](const Options& o) { return o.tablesFolder == "t" && o.reset; }},
      {{"--check-tables", "--reset"}, "", [](const Options& o) { return !o.tablesFolder && o.reset; }},
      {{"--check-assets"}, "", [](const Options& o) { return o.checkAssets; }},
      {{"--skip-launch"}, "", [](const Options& o) { return o.skipLaunch; }},
      {{"--open-page", "Settings"}, "", [](const Options& o) { return o.openPage == "Settings"; }},
      {{"--open-page", "office"}, "--open-page needs Plantation, Production, Office or Settings, not \"office\""},
      {{"--open-page"}, "--open-page needs Plantation, Production, Office or Settings"},
      {{"--tap", "1:2,3"}, "", [](const Options& o) { return o.taps.size() == 1 && o.taps[0].y == 3.0f; }},
      {{"--tap", "5"},
       "--tap needs SECONDS:X,Y (game seconds, then pixels from the top-left), like 10.5:270,480, not \"5\""},
      {{"--tap"}, "--tap needs SECONDS:X,Y"},
      {{"--ads", "fail"}, "", [](const Options& o) { return o.settings.at("ads") == "fail" && !o.takeOffers; }},
      {{"--ads", "often"}, "--ads needs off, local, never-ready or fail, not \"often\""},
      {{"--ads"}, "--ads needs off, local, never-ready or fail (or yes / no for --simulate)"},
      {{"--ads", "--simulate", "1"}, "--ads needs off, local, never-ready or fail (or yes / no for --simulate)"},
      {{"--debug"}, "", [](const Options& o) { return o.debug; }},
      {{"--simulate", "0.5"}, "", [](const Options& o) { return o.simulateHours == 0.5; }},
      {{"--simulate", "1001"}, "--simulate needs a number of game hours above 0 and up to 1000, not \"1001\""},
      {{"--simulate"}, "--simulate needs a number of game hours"},
      {{"--simulate", "1", "--strategy", "idle"}, "", [](const Options& o) { return o.strategy == "idle"; }},
      {{"--strategy", "lucky", "--simulate", "1"}, "--strategy needs greedy, cheapest or idle, not \"lucky\""},
      {{"--strategy", "greedy"},
       "--strategy, --ads yes|no, --prestige, --diamonds, --csv, --plot, --stage-saves and --sessions go with "
       "--simulate HOURS"},
      {{"--simulate", "1", "--ads", "no", "--ads", "yes"},
       "",
       [](const Options& o) { return o.takeOffers && o.settings.empty(); }},
      {{"--ads", "no"},
       "--strategy, --ads yes|no, --prestige, --diamonds, --csv, --plot, --stage-saves and --sessions go with "
       "--simulate HOURS"},
      {{"--simulate", "1", "--prestige", "auto"}, "", [](const Options& o) { return o.prestige == "auto"; }},
      {{"--simulate", "1", "--prestige", "sometimes"}, "--prestige needs never or auto, not \"sometimes\""},
      {{"--simulate", "1", "--diamonds", "spend"}, "", [](const Options& o) { return o.spendDiamonds; }},
      {{"--simulate", "1"}, "", [](const Options& o) { return !o.spendDiamonds; }},
      {{"--simulate", "1", "--diamonds", "all"}, "--diamonds needs spend or keep, not \"all\""},
      {{"--prestige", "never"},
       "--strategy, --ads yes|no, --prestige, --diamonds, --csv, --plot, --stage-saves and --sessions go with "
       "--simulate HOURS"},
      {{"--simulate", "1", "--csv", "c.csv"}, "", [](const Options& o) { return o.csv == "c.csv"; }},
      {{"--csv", "", "--simulate", "1"}, "--csv needs a file name, not an empty one"},
      {{"--csv"}, "--csv needs a file name"},
      {{"--simulate", "1", "--plot", "p.png"}, "", [](const Options& o) { return o.plot == "p.png"; }},
      {{"--plot", "", "--simulate", "1"}, "--plot needs a file name, not an empty one"},
      {{"--simulate", "1", "--stage-saves", "s"}, "", [](const Options& o) { return o.stageSaves == "s"; }},
      {{"--stage-saves", "", "--simulate", "1"}, "--stage-saves needs a folder, not an empty name"},
      {{"--stage-saves"}, "--stage-saves needs a folder"},
      {{"--simulate", "1", "--sessions", "28:20:12"},
       "",
       [](const Options& o) {
         // "28:20:12" reads as 28 sessions of 20 minutes with 12 hours between them. The line sets
         // no server itself, so the last comparison shows that --sessions fills in both time
         // servers, with one value; `at` would throw if either were absent.
         return o.sessions && o.sessions->count == 28 && o.sessions->minutes == 20.0 && o.sessions->hours == 12.0 &&
                o.settings.at("timeServer0") == o.settings.at("timeServer1");
       }},
      {{"--simulate", "1", "--sessions", "1:0.5:0"},
       "",
       [](const Options& o) { return o.sessions && o.sessions->minutes == 0.5 && o.sessions->hours == 0.0; }},
      {{"--simulate", "1", "--sessions", "0:20:12"}, sessionsNeed + ", not \"0:20:12\""},
      {{"--simulate", "1", "--sessions", "3:-1:2"}, sessionsNeed + ", not \"3:-1:2\""},
      {{"--simulate", "1", "--sessions", "3:0:2"}, sessionsNeed + ", not \"3:0:2\""},
      {{"--simulate", "1", "--sessions", "a:b:c"}, sessionsNeed + ", not \"a:b:c\""},
      {{"--simulate", "1", "--sessions", "2.5:20:12"}, sessionsNeed + ", not \"2.5:20:12\""},
      {{"--simulate", "1", "--sessions", "3:20"}, sessionsNeed + ", not \"3:20\""},
      {{"--simulate", "1", "--sessions", "3:20:12:1"}, sessionsNeed + ", not \"3:20:12:1\""},
      {{"--simulate", "1", "--sessions", "3:20:721"}, sessionsNeed + ", not \"3:20:721\""},
      {{"--sessions"}, "--sessions needs N:MINUTES:HOURS"},
      {{"--sessions", "3:2:1"},
       "--strategy, --ads yes|no, --prestige, --diamonds, --csv, --plot, --stage-saves and --sessions go with "
       "--simulate HOURS"},
      {{"--simulate", "1", "--sessions", "3:2:1", "--plot", "p.png"},
       "--sessions goes without --plot and --stage-saves"},
      {{"--record", "r.input"}, "", [](const Options& o) { return o.record == "r.input"; }},
      {{"--record", ""}, "--record needs a file name, not an empty one"},
      {{"--record", "r.input", "--screenshot", "x.png"},
       "--record records a window's input: it goes without --headless, --screenshot and --simulate"},
      {{"--script", "s.input", "--headless"}, "", [](const Options& o) { return o.script == "s.input"; }},
      {{"--script"}, "--script needs a file name"},
      {{"--script", "s.input", "--simulate", "1"}, "--script goes without --simulate and --tap"},
      {{"--end-state", "e.txt", "--record", "r.input"}, "", [](const Options& o) { return o.endState == "e.txt"; }},
      {{"--end-state", ""}, "--end-state needs a file name, not an empty one"},
      {{"--end-state", "e.txt"}, "--end-state goes with --script FILE or --record FILE"},
      // Two rules broken: the later one answers.
      {{"--end-state", "e.txt", "--record", "r.input", "--headless", "--screenshot", "x.png"},
       "--end-state goes with --script FILE or --record FILE"},
      {{"--check-caches"}, "", [](const Options& o) { return o.checkCaches == 60; }},
      {{"--check-caches", "1000000"}, "", [](const Options& o) { return o.checkCaches == 1000000; }},
      {{"--check-caches", "1000001"}, "--check-caches takes a number of frames from 1 to 1000000, not \"1000001\""},
      {{"--check-caches", "-5"}, "unknown option \"-5\" (see --help)"},  // not a count, so the next word
      {{"--offline"}, "", [](const Options& o) { return o.settings.size() == 2; }},
      {{"--setting", "ads=local"}, "", [](const Options& o) { return o.settings.at("ads") == "local"; }},
      {{"--setting", "colour=red"}, "--setting needs KEY=VALUE with a key of services.json, not \"colour=red\""},
      {{"--setting", "timeServerTimeoutSeconds=soon"},
       "--setting timeServerTimeoutSeconds: \"soon\" is not a usable value"},
      {{"--setting"}, "--setting needs KEY=VALUE"},
      {{"--events"}, "", [](const Options& o) { return o.events && o.eventCount == 40; }},
      {{"--events", "100000"}, "", [](const Options& o) { return o.eventCount == 100000; }},
      {{"--events", "0"}, "--events takes a count from 1 to 100000, not \"0\""},
      {{"--events", "99999999999999999999"}, "unknown option \"99999999999999999999\" (see --help)"},
      {{"--backups"}, "", [](const Options& o) { return o.backups; }},
      {{"--restore", "b"}, "", [](const Options& o) { return o.restore == "b"; }},
      {{"--restore", ""}, "--restore needs a backup file, not an empty name"},
      {{"--restore"}, "--restore needs a backup file (see --backups)"},
      {{"--help"}, "", [](const Options& o) { return o.help; }},
      {{"-h"}, "", [](const Options& o) { return o.help; }},
      {{"--Help"}, "unknown option \"--Help\" (see --help)"},
  };
  // The words seen in understood and in refused lines, gathered while the cases run and compared
  // with the flag table afterwards.
  std::set<std::string> understood, refused;
  for (const Case& c : cases) {
    const ParseResult r = ParseOptions(c.args);
    // The whole text is compared, so a change in a message's wording has to be made here as well.
    EXPECT_EQ(r.error, c.error) << c.args[0];
    // The check runs only on a line that was both expected to parse and did. Several checks use
    // `at` or index into the taps, which would throw or read past the end on the options of a
    // failed parse.
    if (c.error.empty() && r.error.empty() && c.holds) {
      EXPECT_TRUE(c.holds(r.options)) << c.args[0];
    }
    // Sorting goes by the expected outcome, not the actual one. Values such as "a.png" land in the
    // sets too, which does no harm because only flag names are looked up. A flag also counts when
    // it is just the companion in another flag's case, so a new flag still deserves a line of its
    // own.
    for (const std::string& word : c.args) (c.error.empty() ? understood : refused).insert(word);
  }
  for (const Flag& flag : FlagTable::Flags()) {
    EXPECT_TRUE(understood.count(flag.name)) << flag.name << " has no case that is understood";
    // A flag without an argument, or with one that may be left out, does not have to appear in a
    // refused case; a flag that requires one does.
    if (flag.argument != FlagArgument::None && !flag.optional) {
      EXPECT_TRUE(refused.count(flag.name)) << flag.name << " has no case that is refused";
    }
  }
}

// Each row of the table has its line in the help, at the left, in the table's order, and the
// help names no flag the parser does not know.
TEST(CommandLine, HelpListsEveryFlag) {
  const std::string help = HelpText();
  // Where the next search begins. As it moves past each hit, a flag listed earlier than its place
  // in the table is not found, and that is how the order is checked.
  std::size_t at = 0;
  for (const Flag& flag : FlagTable::Flags()) {
    // A name "--x" shown with "N" gives "\n  --x N ", and with an empty `shown` it gives "\n  --x
    // ". The newline ties the match to the start of a line, and the closing space keeps a name
    // from matching a longer one that begins the same way.
    const std::string usage =
        std::string("\n  ") + flag.name + (*flag.shown ? std::string(" ") + flag.shown : "") + " ";
    const std::size_t found = help.find(usage, at);
    ASSERT_NE(found, std::string::npos) << usage << " missing or out of order";
    // A help text of a single line has no newline; find then returns npos and substr takes all of
    // it.
    const std::string firstLine = flag.help.substr(0, flag.help.find('\n'));
    // Both sides are positions in the help: where the flag's text is found, and the first
    // character after the usage that is not padding. They agree only when the text stands right
    // beside its own flag.
    EXPECT_EQ(help.find(firstLine, found), help.find_first_not_of(' ', found + usage.size())) << flag.name;
    at = found + 1;
  }
  // The other direction: the help is read line by line, and each name that opens a line is given
  // to the parser.
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    // rfind with position 0 can match only at the very start, so this keeps the lines that begin
    // with two spaces and a flag.
    if (line.rfind("  --", 0) != 0 && line.rfind("  -h", 0) != 0) continue;
    // In "  --seed N" the first space after the indent is at 8, so 8 - 2 = 6 characters are taken:
    // "--seed". Without such a space the rest of the line is the name.
    const std::string name = line.substr(2, line.find(' ', 2) - 2);
    // The flag is tried without its argument, so an error that a value is needed is fine here;
    // only an unknown name fails.
    EXPECT_EQ(ParseOptions({name}).error.find("unknown option"), std::string::npos) << line;
  }
}

// The README's list of the command line names every flag of the table and no other. Its
// wording is the README's own (it shows flags together, as they are used); only the names are
// held to the table.
TEST(CommandLine, TheReadmeNamesEveryFlag) {
  std::ifstream file(std::filesystem::path(CACAO_SOURCE_DIR) / "README.md");
  // The extra parentheses keep this from being read as the declaration of a function.
  const std::string readme((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::size_t section = readme.find("\n## Command line\n");
  ASSERT_NE(section, std::string::npos);
  const std::size_t open = readme.find("```\n", section);
  // The search starts 4 characters on, past the opening fence and its newline, so that the block's
  // end is found and not its beginning.
  const std::size_t close = readme.find("\n```", open + 4);
  ASSERT_NE(close, std::string::npos);
  const std::string list = readme.substr(open, close - open);
  std::set<std::string> named;
  // Two hyphens, a small letter, then small letters and hyphens. Values and the single-hyphen "-h"
  // are not collected.
  const std::regex flag("--[a-z][a-z-]*");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), flag); it != std::sregex_iterator(); ++it) {
    named.insert(it->str());
  }
  std::set<std::string> table;
  for (const Flag& row : FlagTable::Flags()) table.insert(row.name);
  // The two sets are compared in both directions, so a flag missing from the README and a leftover
  // name in it are each reported by name. Being sets, they ignore order and repeats.
  for (const std::string& name : table) EXPECT_TRUE(named.count(name)) << "the README does not list " << name;
  for (const std::string& name : named) EXPECT_TRUE(table.count(name)) << "the README lists " << name << ", no flag";
}

using test::RunGame;

// Runs the game itself. Twelve seconds are enough to pass the progress line at 10 s and still end
// on a summary with a different number, so the two outputs can be told apart. A mistyped flag ends
// with status 2, whereas broken tables give 1 in the tests further down.
TEST(CommandLine, HeadlessRunPrintsProgressAndSummaryAndUnknownFlagsExitTwo) {
  test::TempFolder data;
  std::string out;
  EXPECT_EQ(RunGame("--headless --seconds 12 --skip-tutorial --data-dir " + data.path().string(), out), 0) << out;
  EXPECT_NE(out.find("[    10 s]"), std::string::npos) << out;
  EXPECT_NE(out.find("Summary after 12"), std::string::npos) << out;
  EXPECT_TRUE(std::filesystem::exists(data.path() / "saves.sqlite"));
  EXPECT_TRUE(std::filesystem::exists(data.path() / "cacaoworks.log"));
  std::string bad;
  EXPECT_EQ(RunGame("--fly", bad), 2);
  EXPECT_NE(bad.find("unknown option \"--fly\""), std::string::npos);
}

// --debug reaches the game: only that run reports to the attribution sandbox and logs the
// kit's debugger.
TEST(CommandLine, OnlyADebugRunIsADevelopersRun) {
  for (const bool debug : {false, true}) {
    // A new folder for each pass: with a shared one, the events and log of the first run could be
    // mistaken for those of the second.
    test::TempFolder data;
    std::string out;
    // The closing space separates the flag from the next one when the line is put together; the
    // ordinary run gets an empty string.
    const std::string flag = debug ? "--debug " : "";
    EXPECT_EQ(RunGame(flag + "--headless --seconds 0 --skip-tutorial --data-dir " + data.path().string(), out), 0)
        << out;
    std::ifstream events(data.path() / "events.jsonl");
    const std::string text((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    // Each run must name its own environment in the events it wrote; zero seconds of play are
    // enough for that.
    EXPECT_NE(text.find(debug ? "\"environment\":\"sandbox\"" : "\"environment\":\"production\""), std::string::npos)
        << text;
    std::ifstream log(data.path() / "cacaoworks.log");
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    // Comparing with `debug` checks both directions at once: the line has to be there in the debug
    // run and has to be missing in the other.
    EXPECT_EQ(logged.find("publisher kit debugger") != std::string::npos, debug);
  }
}

// Without a folder the command checks the tables the game ships with, and they must pass. Each
// fixture then breaks them in one way, and the output has to name the culprit, not just fail.
TEST(CommandLine, CheckTablesPassesOnTheShippedTablesAndNamesWhatIsBroken) {
  std::string out;
  EXPECT_EQ(RunGame("--check-tables", out), 0) << out;
  EXPECT_NE(out.find("sound"), std::string::npos) << out;

  const std::filesystem::path shipped = std::filesystem::path(CACAO_SOURCE_DIR) / "assets" / "Doc";
  const std::filesystem::path fixtures = std::filesystem::path(CACAO_TEST_FIXTURES) / "tables";
  // A folder of broken tables and the words that must point to what is broken in it.
  struct Case {
    const char* fixture;
    const char* says;
  };
  for (const Case& c : {Case{"missing_level", "NumberOfTrucks"}, Case{"misspelt_constant", "BasicMoveSpeed_Froklift"},
                        Case{"truncated_file", "ChocolateUnitPrice.json: not valid JSON"}}) {
    test::TempFolder doc;
    // The shipped tables are copied first and the fixture is laid over them, so a fixture needs to
    // hold only the files it changes. overwrite_existing is required for the second copy, since a
    // file that already exists would otherwise be an error.
    std::filesystem::copy(shipped, doc.path(), std::filesystem::copy_options::recursive);
    std::filesystem::copy(fixtures / c.fixture, doc.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::string broken;
    EXPECT_EQ(RunGame("--check-tables " + doc.path().string(), broken), 1) << c.fixture << "\n" << broken;
    EXPECT_NE(broken.find(c.says), std::string::npos) << c.fixture << "\n" << broken;
  }
}

// Checks the codes in the parser first, then that a refusal reaches the player through the running
// game, and last that the choice outlives the run that made it.
TEST(CommandLine, LangTakesTheEightCodesAndKeepsTheChoice) {
  struct Case {
    const char* flag;
    int code;
  };
  // The number is the language's stored value, the same one that is read back from the save below:
  // 10 for "en" and 30 for "ru".
  for (const Case& c : {Case{"en", 10}, Case{"zh-Hans", 40}, Case{"zh-Hant", 41}, Case{"ja", 22}, Case{"ko", 23},
                        Case{"de", 15}, Case{"fr", 14}, Case{"ru", 30}}) {
    const ParseResult r = ParseOptions({"--lang", c.flag});
    ASSERT_TRUE(r.error.empty()) << c.flag << ": " << r.error;
    EXPECT_EQ(r.options.language, c.code) << c.flag;
  }
  // Near misses: a language outside the list, capitals, "zh" without its script, a number in place
  // of a code, and nothing at all. Each refusal must list the codes in this order.
  for (const char* bad : {"it", "EN", "zh", "6", ""}) {
    EXPECT_NE(ParseOptions({"--lang", bad}).error.find("en, zh-Hans, zh-Hant, ja, ko, de, fr, ru"), std::string::npos)
        << bad;
  }

  std::string refused;
  // The refusal comes with status 2, the same as for an unknown flag.
  EXPECT_EQ(RunGame("--lang klingon --headless", refused), 2);
  EXPECT_NE(refused.find("--lang needs one of en, zh-Hans, zh-Hant, ja, ko, de, fr, ru, not \"klingon\""),
            std::string::npos)
      << refused;

  // The three runs below share this folder, because each check depends on what the run before it
  // saved.
  test::TempFolder data;
  std::string out;
  // English is where a game starts anyway: the choice is kept all the same.
  EXPECT_EQ(RunGame("--lang en --headless --seconds 0 --skip-tutorial --data-dir " + data.path().string(), out), 0)
      << out;
  // The fallback of -1 tells a missing entry from a stored one: if the run had not written the
  // choice, -1 would come back instead of 10.
  EXPECT_EQ(SettingsStore::Open(data.path() / "saves.sqlite")->GetInt("_LOCALIZATION_", -1), 10);
  EXPECT_EQ(RunGame("--lang ru --headless --seconds 0 --data-dir " + data.path().string(), out), 0) << out;
  // This run has no --lang. The save must still say 30 afterwards, and the output must name
  // Russian, so the language was read from the save and not set back to the default.
  EXPECT_EQ(RunGame("--headless --seconds 0 --data-dir " + data.path().string(), out), 0) << out;
  EXPECT_EQ(SettingsStore::Open(data.path() / "saves.sqlite")->GetInt("_LOCALIZATION_", -1), 30);
  EXPECT_NE(out.find("language: Russian"), std::string::npos) << out;
}

// One broken table is met in two ways: --check-tables has to name the row and the column, and an
// ordinary start has to stop with status 1 instead of playing on.
TEST(CommandLine, ABrokenLocalizationTableIsNamedAndStopsTheStart) {
  test::TempFolder assets;
  // The whole assets folder is copied, not just the tables, because the second run below uses it
  // in place of the game's own assets. One file in it is then replaced by the broken one.
  std::filesystem::copy(std::filesystem::path(CACAO_SOURCE_DIR) / "assets", assets.path(),
                        std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(std::filesystem::path(CACAO_TEST_FIXTURES) / "localization/empty_column/Localization.json",
                             assets.path() / "Doc/Localization.json",
                             std::filesystem::copy_options::overwrite_existing);
  std::string checked;
  // The check is given the copy's Doc folder directly, while the start below gets the assets
  // folder above it.
  EXPECT_EQ(RunGame("--check-tables " + (assets.path() / "Doc").string(), checked), 1) << checked;
  EXPECT_NE(checked.find("id \"ui_maxlevel\": column \"French\" is empty"), std::string::npos) << checked;

  test::TempFolder data;
  std::string started;
  // The third argument sets an environment variable for this run, which points the game at the
  // altered copy.
  EXPECT_EQ(RunGame("--headless --seconds 1 --data-dir " + data.path().string(), started,
                    "CACAO_ASSETS=" + assets.path().string()),
            1);
  EXPECT_NE(started.find("the game cannot start on these tables"), std::string::npos) << started;
}

}  // namespace
}  // namespace cacao
