#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenTaps.h"
#include "app/SessionPlan.h"

namespace cacao {

// What the command line asked for.
struct Options {
  bool help = false;
  bool headless = false;
  float seconds = 60.0f;
  bool secondsGiven = false;
  std::optional<std::filesystem::path> screenshot;
  int width = 540;
  int height = 960;
  std::filesystem::path dataFolder;
  bool reset = false;
  std::uint64_t seed = 1;
  bool skipTutorial = false;
  std::optional<int> language;  // --lang: the language code to switch to and keep
  bool checkTables = false;
  bool checkAssets = false;  // the tables and every template, then stop
  std::optional<std::filesystem::path> tablesFolder;
  bool skipLaunch = false;
  // --debug: a developer's run (the settings page's debug section, the kit's debugger, the
  // attribution sandbox); never the game a player runs.
  bool debug = false;
  // --open-page: the area ("Plantation", "Production", "Office") whose upgrade page a
  // screenshot opens after its seconds, as a tap on the building would.
  std::string openPage;
  // --tap: taps given during a screenshot's seconds, in the picture's pixels.
  std::vector<ScreenTap> taps;
  bool backups = false;                          // list the save's backups and stop
  std::optional<std::filesystem::path> restore;  // put this backup in the save's place and stop
  bool events = false;                           // print the last analytics events and stop
  int eventCount = 40;
  // --simulate HOURS: a simulated player plays the game headless (see SimulationRunner).
  std::optional<double> simulateHours;
  std::string strategy = "greedy";
  bool takeOffers = false;         // --ads yes
  std::string prestige = "never";  // --prestige: whether the simulated player sells the works
  bool spendDiamonds = false;      // --diamonds spend
  std::optional<std::filesystem::path> csv;
  std::optional<std::filesystem::path> plot;
  std::optional<std::filesystem::path> stageSaves;  // --stage-saves DIR: the save copied at each stage
  // --sessions N:MINUTES:HOURS: the simulated player comes back N times instead of playing on.
  std::optional<SessionPlan> sessions;
  // --record FILE: a window's input written as an input script; --script FILE: one played
  // (headless or in a window) at the frames it names.
  std::optional<std::filesystem::path> record;
  std::optional<std::filesystem::path> script;
  // --end-state FILE: after a headless run, what it ended with (see EndState).
  std::optional<std::filesystem::path> endState;
  // --check-caches [N]: the caches' self-check every N frames.
  std::optional<int> checkCaches;
  // Service settings from the command line (--ads, --offline, --setting KEY=VALUE), over
  // those of the settings file.
  std::map<std::string, std::string> settings;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace cacao
