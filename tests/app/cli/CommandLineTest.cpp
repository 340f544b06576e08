#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/Options.h"
#include "engine/store/SettingsStore.h"
#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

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
  EXPECT_TRUE(ParseOptions({"--check-tables", "assets/Doc"}).options.tablesFolder.has_value());
  EXPECT_FALSE(ParseOptions({"--check-tables"}).options.tablesFolder.has_value());
  const Options services =
      ParseOptions({"--skip-launch", "--ads", "never-ready", "--offline", "--setting", "timeServer1=http://127.0.0.1:5/",
                    "--events", "12"})
          .options;
  EXPECT_TRUE(services.skipLaunch);
  EXPECT_FALSE(services.debug);  // a player's run unless asked
  EXPECT_TRUE(ParseOptions({"--debug"}).options.debug);
  EXPECT_TRUE(services.events);
  EXPECT_EQ(services.eventCount, 12);
  EXPECT_EQ(services.settings, (std::map<std::string, std::string>{{"ads", "never-ready"},
                                                                  {"timeServer0", "http://127.0.0.1:9/"},
                                                                  {"timeServer1", "http://127.0.0.1:5/"}}));
  EXPECT_EQ(ParseOptions({"--events"}).options.eventCount, 40);
  EXPECT_EQ(ParseOptions({"--open-page", "Office"}).options.openPage, "Office");
  const std::vector<ScreenTap> taps = ParseOptions({"--tap", "9.5:270,480", "--tap", "0:0,959"}).options.taps;
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_FLOAT_EQ(taps[0].seconds, 9.5f);
  EXPECT_FLOAT_EQ(taps[0].x, 270.0f);
  EXPECT_FLOAT_EQ(taps[1].y, 959.0f);

  struct Bad {
    std::vector<std::string> args;
    const char* says;
  };
  for (const Bad& bad : {Bad{{"--bogus"}, "unknown option \"--bogus\""}, Bad{{"--seconds"}, "--seconds needs"},
                         Bad{{"--seconds", "-3"}, "--seconds needs"}, Bad{{"--seconds", "nan"}, "--seconds needs"},
                         Bad{{"--seconds", "5s"}, "--seconds needs"}, Bad{{"--size", "0x10"}, "--size needs"},
                         Bad{{"--seed", "x"}, "--seed needs"}, Bad{{"--data-dir", "--reset"}, "--data-dir needs"},
                         Bad{{"--ads", "often"}, "--ads needs"}, Bad{{"--ads"}, "--ads needs"},
                         Bad{{"--events", "0"}, "--events takes"}, Bad{{"--setting", "colour=red"}, "--setting needs"},
                         Bad{{"--setting", "timeServer0"}, "--setting needs"},
                         Bad{{"--setting", "timeServer0=gopher://x"}, "is not a usable value"},
                         Bad{{"--open-page", "Garden"}, "--open-page needs"}, Bad{{"--tap"}, "--tap needs"},
                         Bad{{"--tap", "5"}, "--tap needs"}, Bad{{"--tap", "-1:2,3"}, "--tap needs"},
                         Bad{{"--tap", "1:2,3x"}, "--tap needs"}, Bad{{"--tap", "nan:2,3"}, "--tap needs"}}) {
    EXPECT_NE(ParseOptions(bad.args).error.find(bad.says), std::string::npos) << bad.args[0];
  }
}

TEST(CommandLine, HelpListsEveryFlag) {
  const std::string help = HelpText();
  for (const char* flag : {"--headless", "--seconds", "--screenshot", "--size", "--data-dir", "--reset", "--seed",
                           "--skip-tutorial", "--lang", "--check-tables", "--skip-launch", "--ads", "--offline",
                           "--setting", "--events", "--open-page", "--tap", "--debug", "--help"}) {
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
  }
}

using test::RunGame;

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
    test::TempFolder data;
    std::string out;
    const std::string flag = debug ? "--debug " : "";
    EXPECT_EQ(RunGame(flag + "--headless --seconds 0 --skip-tutorial --data-dir " + data.path().string(), out), 0) << out;
    std::ifstream events(data.path() / "events.jsonl");
    const std::string text((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(debug ? "\"environment\":\"sandbox\"" : "\"environment\":\"production\""), std::string::npos)
        << text;
    std::ifstream log(data.path() / "cacaoworks.log");
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(logged.find("publisher kit debugger") != std::string::npos, debug);
  }
}

TEST(CommandLine, CheckTablesPassesOnTheShippedTablesAndNamesWhatIsBroken) {
  std::string out;
  EXPECT_EQ(RunGame("--check-tables", out), 0) << out;
  EXPECT_NE(out.find("sound"), std::string::npos) << out;

  const std::filesystem::path shipped = std::filesystem::path(CACAO_SOURCE_DIR) / "assets" / "Doc";
  const std::filesystem::path fixtures = std::filesystem::path(CACAO_TEST_FIXTURES) / "tables";
  struct Case {
    const char* fixture;
    const char* says;
  };
  for (const Case& c : {Case{"missing_level", "NumberOfTrucks"}, Case{"misspelt_constant", "BasicMoveSpeed_Froklift"},
                        Case{"truncated_file", "ChocolateUnitPrice.json: not valid JSON"}}) {
    test::TempFolder doc;
    std::filesystem::copy(shipped, doc.path(), std::filesystem::copy_options::recursive);
    std::filesystem::copy(fixtures / c.fixture, doc.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::string broken;
    EXPECT_EQ(RunGame("--check-tables " + doc.path().string(), broken), 1) << c.fixture << "\n" << broken;
    EXPECT_NE(broken.find(c.says), std::string::npos) << c.fixture << "\n" << broken;
  }
}

TEST(CommandLine, LangTakesTheEightCodesAndKeepsTheChoice) {
  struct Case {
    const char* flag;
    int code;
  };
  for (const Case& c : {Case{"en", 10}, Case{"zh-Hans", 40}, Case{"zh-Hant", 41}, Case{"ja", 22}, Case{"ko", 23},
                        Case{"de", 15}, Case{"fr", 14}, Case{"ru", 30}}) {
    const ParseResult r = ParseOptions({"--lang", c.flag});
    ASSERT_TRUE(r.error.empty()) << c.flag << ": " << r.error;
    EXPECT_EQ(r.options.language, c.code) << c.flag;
  }
  for (const char* bad : {"it", "EN", "zh", "6", ""}) {
    EXPECT_NE(ParseOptions({"--lang", bad}).error.find("en, zh-Hans, zh-Hant, ja, ko, de, fr, ru"), std::string::npos)
        << bad;
  }

  std::string refused;
  EXPECT_EQ(RunGame("--lang klingon --headless", refused), 2);
  EXPECT_NE(refused.find("--lang needs one of en, zh-Hans, zh-Hant, ja, ko, de, fr, ru, not \"klingon\""),
            std::string::npos)
      << refused;

  test::TempFolder data;
  std::string out;
  // English is where a game starts anyway: the choice is kept all the same.
  EXPECT_EQ(RunGame("--lang en --headless --seconds 0 --skip-tutorial --data-dir " + data.path().string(), out), 0) << out;
  EXPECT_EQ(SettingsStore::Open(data.path() / "saves.sqlite")->GetInt("_LOCALIZATION_", -1), 10);
  EXPECT_EQ(RunGame("--lang ru --headless --seconds 0 --data-dir " + data.path().string(), out), 0) << out;
  EXPECT_EQ(RunGame("--headless --seconds 0 --data-dir " + data.path().string(), out), 0) << out;
  EXPECT_EQ(SettingsStore::Open(data.path() / "saves.sqlite")->GetInt("_LOCALIZATION_", -1), 30);
  EXPECT_NE(out.find("language: Russian"), std::string::npos) << out;
}

TEST(CommandLine, ABrokenLocalizationTableIsNamedAndStopsTheStart) {
  test::TempFolder assets;
  std::filesystem::copy(std::filesystem::path(CACAO_SOURCE_DIR) / "assets", assets.path(),
                        std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(std::filesystem::path(CACAO_TEST_FIXTURES) / "localization/empty_column/Localization.json",
                             assets.path() / "Doc/Localization.json",
                             std::filesystem::copy_options::overwrite_existing);
  std::string checked;
  EXPECT_EQ(RunGame("--check-tables " + (assets.path() / "Doc").string(), checked), 1) << checked;
  EXPECT_NE(checked.find("id \"ui_maxlevel\": column \"French\" is empty"), std::string::npos) << checked;

  test::TempFolder data;
  std::string started;
  EXPECT_EQ(RunGame("--headless --seconds 1 --data-dir " + data.path().string(), started,
                    "CACAO_ASSETS=" + assets.path().string()),
            1);
  EXPECT_NE(started.find("the game cannot start on these tables"), std::string::npos) << started;
}

}  // namespace
}  // namespace cacao
