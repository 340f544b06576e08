/*
 * Checks how ServiceSettings::Load builds the settings: defaults first, then the values of a file
 * in the data folder, then overrides from the command line. A value that can't be used costs one
 * line of the log and leaves the value below it in force. Each test writes a file into its own
 * temporary folder, loads it under a LogCapture, and compares settings and log lines. The
 * overrides are static, so a test that sets them has to clear them again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "game/services/ServiceSettings.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

// Binary mode keeps line ends as they are, so the comparison with the written text is byte for
// byte.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A settings file in a temporary folder of its own.
struct SettingsFile {
  explicit SettingsFile(const std::string& text) {
    // The stream is a temporary and closes at the end of this statement, so the text is on file
    // before Load reads it. The folder member is made before the constructor's body runs, although
    // it is declared last.
    std::ofstream(folder / ServiceSettings::kFileName, std::ios::binary) << text;
  }
  std::filesystem::path file() const { return folder / ServiceSettings::kFileName; }
  test::TempFolder folder{"cacao-settings"};
};

TEST(ServiceSettings, WithoutAFileEverySettingHasItsDefault) {
  test::TempFolder empty("cacao-settings");
  LogCapture log;
  const ServiceSettings s = ServiceSettings::Load(empty.path());
  EXPECT_EQ(s.attributionAppToken, "tk2rmbyu8vxa");
  EXPECT_EQ(s.levelCompleteTokenIPhone, "q7nhud");
  EXPECT_EQ(s.levelCompleteToken, "m2cjro");
  EXPECT_EQ(s.timeServerTimeoutSeconds, 5.0f);
  EXPECT_EQ(s.timeServers[0].rfind("https://", 0), 0u);
  EXPECT_EQ(s.timeServers[1].rfind("https://", 0), 0u);
  EXPECT_NE(s.timeServers[0], s.timeServers[1]);
  EXPECT_TRUE(s.ads.empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST(ServiceSettings, AGoodFileSetsItsKeysAndAMisspeltKeyIsNamed) {
  SettingsFile f(R"({"timeServer0": "http://127.0.0.1:8080/", "timeServerTimeoutSeconds": 0.25,
                     "ads": "local", "attributionAppToken": "abc123", "timeserver1": "http://x/"})");
  LogCapture log;
  const ServiceSettings s = ServiceSettings::Load(f.folder.path());
  // Four good keys pass without a word; the only line is for timeserver1, whose small s makes it
  // another key. Nothing is guessed from the likeness, and timeServer1 keeps its default.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].second.find("\"timeserver1\" = \"http://x/\""), std::string::npos);
  EXPECT_EQ(s.timeServers[0], "http://127.0.0.1:8080/");
  EXPECT_EQ(s.timeServerTimeoutSeconds, 0.25f);
  EXPECT_EQ(s.ads, "local");
  EXPECT_EQ(s.attributionAppToken, "abc123");
  EXPECT_EQ(s.timeServers[1], ServiceSettings{}.timeServers[1]);
}

// Each bad value costs one line naming the file, the key and the value; that key keeps its
// default, the others are read, and the file stays as the player wrote it.
TEST(ServiceSettings, ABadValueIsReportedOnceAndKeepsItsDefault) {
  // The shown text is the value as the log must print it: a string without its JSON quotes, an
  // array in compact form, so [1, 2] becomes [1,2].
  struct Case {
    const char* key;
    const char* json;
    const char* shown;
  };
  const Case cases[] = {
      {"timeServerTimeoutSeconds", "\"soon\"", "soon"},
      {"timeServerTimeoutSeconds", "-1", "-1"},
      {"timeServerTimeoutSeconds", "61", "61"},
      {"timeServer1", "\"ftp://example.org\"", "ftp://example.org"},
      {"timeServer1", "\"http://a b\"", "http://a b"},
      {"timeServer0", "\"https://\"", "https://"},
      {"timeServer0", "[1, 2]", "[1,2]"},
      {"ads", "\"sometimes\"", "sometimes"},
      {"attributionAppToken", "\"\"", ""},
      {"levelCompleteToken", "\"m2c jro\"", "m2c jro"},
      // Numbers no double holds: only their key is dropped, not the whole file.
      {"timeServerTimeoutSeconds", "1e999", "1e999"},
      {"kitStartSeconds", "-1E+400", "-1E+400"},
      {"timeServer0", "[1, 1e999]", "[1,\"1e999\"]"},
  };
  for (const Case& c : cases) {
    // For the ads case this gives {"levelCompleteTokenIPhone": "zzz1", "ads": "sometimes"}. The
    // good key in front shows that one bad value doesn't spoil the rest.
    const std::string text = std::string("{\"levelCompleteTokenIPhone\": \"zzz1\", \"") + c.key + "\": " + c.json + "}";
    SettingsFile f(text);
    LogCapture log;
    const ServiceSettings s = ServiceSettings::Load(f.folder.path());
    ASSERT_EQ(log.lines().size(), 1u) << text;
    const std::string& line = log.lines()[0].second;
    EXPECT_NE(line.find(f.file().string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.key), std::string::npos) << line;
    // The quotes belong to the search: they make sure the whole value is shown, and for the empty
    // token they are all there is to find.
    EXPECT_NE(line.find(std::string("\"") + c.shown + "\""), std::string::npos) << line;
    EXPECT_EQ(s.levelCompleteTokenIPhone, "zzz1") << text;  // the good key still counts
    ServiceSettings defaults;
    ServiceSettings expected = defaults;
    // Only the good key may differ from the defaults, so a bad value that slipped into a field
    // compared below would show.
    expected.levelCompleteTokenIPhone = "zzz1";
    EXPECT_EQ(s.timeServers, expected.timeServers) << text;
    EXPECT_EQ(s.timeServerTimeoutSeconds, expected.timeServerTimeoutSeconds) << text;
    EXPECT_EQ(s.ads, expected.ads) << text;
    EXPECT_EQ(s.attributionAppToken, expected.attributionAppToken) << text;
    EXPECT_EQ(s.levelCompleteToken, expected.levelCompleteToken) << text;
    EXPECT_EQ(ReadAll(f.file()), text);
  }
}

// Whatever a key or a value holds, its problem is one line of the log: a line break or a
// terminal's escape is shown as an escape, a long key is cut short like a long value.
TEST(ServiceSettings, WhatTheFileHoldsStaysOnItsLineOfTheLog) {
  const std::string longKey(200, 'k');
  SettingsFile f(R"({"time\nServer0": "http://x/", "ads": "lo\u001bcal", "kitSt\rtSeconds": 1, ")" + longKey +
                 R"(": 2})");
  LogCapture log;
  const ServiceSettings s = ServiceSettings::Load(f.folder.path());
  ASSERT_EQ(log.lines().size(), 4u);
  for (const auto& [level, line] : log.lines()) {
    // The bytes are taken as unsigned, so those from 0x80 up don't turn negative and count as
    // control characters.
    EXPECT_EQ(std::count_if(line.begin(), line.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }), 0)
        << line;
  }
  EXPECT_TRUE(log.Contains("\"time\\nServer0\" = \"http://x/\" is not a setting"));
  EXPECT_TRUE(log.Contains("the value \"lo\\x1bcal\" of \"ads\""));
  EXPECT_TRUE(log.Contains("\"kitSt\\rtSeconds\" = \"1\""));
  // Of the 200 letters 80 are kept, followed by three dots.
  EXPECT_TRUE(log.Contains("\"" + longKey.substr(0, 80) + "...\" = \"2\""));
  EXPECT_TRUE(s.ads.empty());
}

TEST(ServiceSettings, AFileThatDoesNotParseLeavesTheDefaultsAndTheFile) {
  // In turn: a missing closing brace, valid JSON that is an array and not an object, bytes that
  // are not UTF-8, and an empty file.
  for (const char* text : {"{\"ads\": \"local\"", "[\"ads\"]", "\xff\xfe{}", ""}) {
    SettingsFile f(text);
    LogCapture log;
    const ServiceSettings s = ServiceSettings::Load(f.folder.path());
    ASSERT_EQ(log.lines().size(), 1u) << text;
    EXPECT_NE(log.lines()[0].second.find(f.file().string()), std::string::npos);
    EXPECT_TRUE(s.ads.empty());
    EXPECT_EQ(s.timeServers, ServiceSettings{}.timeServers);
    // Load must not repair or replace a file it can't read, or the player's own text would be
    // lost.
    EXPECT_EQ(ReadAll(f.file()), text);
  }
}

TEST(ServiceSettings, TheCommandLineWinsOverTheFileAndABadOneIsReported) {
  SettingsFile f(R"({"ads": "fail", "timeServer0": "http://127.0.0.1:1/"})");
  ServiceSettings::SetOverrides({{"ads", "never-ready"}, {"timeServerTimeoutSeconds", "forever"}});
  LogCapture log;
  const ServiceSettings s = ServiceSettings::Load(f.folder.path());
  // Cleared before the first check, so the overrides don't reach other tests whatever the checks
  // find.
  ServiceSettings::SetOverrides({});
  EXPECT_EQ(s.ads, "never-ready");
  EXPECT_EQ(s.timeServers[0], "http://127.0.0.1:1/");
  // The file says nothing about the timeout and the override "forever" is no number, so the
  // default of 5 s stays.
  EXPECT_EQ(s.timeServerTimeoutSeconds, 5.0f);
  ASSERT_EQ(log.lines().size(), 1u);
  // The message has to name the command line as the source, or the player would look for the
  // mistake in the file.
  EXPECT_NE(log.lines()[0].second.find("command line"), std::string::npos);
  EXPECT_NE(log.lines()[0].second.find("\"forever\""), std::string::npos);
}

}  // namespace
}  // namespace cacao
