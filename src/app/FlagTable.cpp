/*
 * Holds the command line as data: a table of flags, each with its texts and a setter that writes
 * into Options, and a table of rules that name combinations which do not go together. A setter
 * returns false to refuse its argument, and some write their own error text. RowsOf turns a typed
 * word into its rows, more than one when a word has two meanings. The rules read a filled Options,
 * so they make sense only after the setters have run. Both tables are built on first use and then
 * kept, the rules after the flags because one message is made from the flag table.
 */
#include "app/FlagTable.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "app/Options.h"
#include "app/SaleRule.h"
#include "app/Strategy.h"
#include "engine/core/NumberText.h"
#include "game/localization/LanguageCodes.h"
#include "game/services/AdsMode.h"
#include "game/services/ServiceSettings.h"

namespace cacao {
namespace {

// Shared by --offline and --sessions, which both set the two time servers to it.
constexpr const char* kOfflineTimeServer = "http://127.0.0.1:9/";
constexpr double kLongestSimulation = 1000.0;  // game hours
constexpr int kCacheCheckFrames = 60;          // once a second of play
// This cap and the next fit an int, so the casts in the setters lose nothing once the range is
// checked.
constexpr std::uint64_t kMostCacheCheckFrames = 1'000'000;
constexpr std::uint64_t kMostEvents = 100'000;

// Infinity and NaN are refused here because the range tests in the setters would let NaN through:
// it is neither below 0 nor above the limit.
bool ParseNumber(const std::string& text, double& out) {
  return NumberText::ParseWhole(text, out) && std::isfinite(out);
}

// The whole word must be digits. An empty word, a sign, a leading space or a number past 64 bits
// is refused. "12x" stops at the x and is refused too, but out then already holds 12, so a caller
// must not use it after false.
bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end;
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a number.
bool ParseSize(const std::string& text, int& w, int& h) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  if (!ParseUnsigned(text.substr(0, x), a) || !ParseUnsigned(text.substr(x + 1), b)) return false;
  // Checked on the 64-bit values, before the casts, so a huge number cannot wrap into the range.
  if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
  // Written only when both halves passed, so a refused size leaves the width and height as they
  // were.
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

// A language whose flag is empty is left out and cannot be chosen on the command line.
std::vector<std::string> LanguageFlags() {
  std::vector<std::string> flags;
  for (const LanguageCode& language : LanguageCodes::All()) {
    if (*language.flag != '\0') flags.emplace_back(language.flag);
  }
  return flags;
}

// The words come from AdsModeName, so the choices follow its spelling. The modes themselves are
// listed by hand: a new one must be added here before --ads offers it.
std::vector<std::string> AdsModes() {
  std::vector<std::string> modes;
  for (AdsMode mode : {AdsMode::Off, AdsMode::Local, AdsMode::NeverReady, AdsMode::Fail}) {
    modes.emplace_back(AdsModeName(mode));
  }
  return modes;
}

// Like AdsModes: the names are looked up, but a new strategy has to be added to this list.
std::vector<std::string> Strategies() {
  std::vector<std::string> names;
  for (Strategy strategy : {Strategy::Greedy, Strategy::Cheapest, Strategy::Idle})
    names.emplace_back(StrategyName(strategy));
  return names;
}

// A flag that switches a member on.
template <auto Member>
bool Switch(Options& o, const std::string*, std::string&) {
  // The value of the assignment, true, is also the result: without an argument there is nothing to
  // refuse.
  return o.*Member = true;
}

// A flag whose argument a member keeps as given.
template <auto Member>
bool Keep(Options& o, const std::string* argument, std::string&) {
  // The argument is read without a null test, so this setter suits only flags whose argument is
  // required. An optional one needs a setter that tests the pointer first, as --check-tables has.
  o.*Member = *argument;
  return true;
}

// A setter gets a pointer to the argument, null when an optional one was left out. It returns
// false for a value it does not take; the row's refusal text says what is needed, unless the
// setter fills in error itself. The named fields of a row must keep the order in which Flag
// declares them. Help texts break their own lines with \n.
std::vector<Flag> MakeFlags() {
  using A = FlagArgument;
  using Text = const std::string*;
  return {
      {.name = "--headless",
       .help = "play without a window or sound, as fast as the machine allows,\n"
               "printing progress and a closing summary",
       .set = Switch<&Options::headless>},
      {.name = "--seconds",
       .argument = A::Number,
       .shown = "N",
       .needs = "a number of seconds",
       .refusal = "needs a number of seconds from 0 to 10000000",
       .help = "how many seconds of game time a headless run or a screenshot plays\n"
               "(default 60)",
       .set =
           [](Options& o, Text v, std::string&) {
             double s = 0;
             // Both ends are allowed. Up to 10000000 a float still holds each whole second
             // exactly.
             if (!ParseNumber(*v, s) || s < 0 || s > 1e7) return false;
             o.seconds = static_cast<float>(s);
             // Marks the length as chosen, so that a given 60 can be told from the default 60.
             return o.secondsGiven = true;
           }},
      {.name = "--screenshot",
       .argument = A::Path,
       .shown = "FILE.png",
       .needs = "a file name for the picture",
       .refusal = "needs a file name, not an empty one",
       .help = "play N seconds headless, then draw one frame off screen into FILE.png",
       .set = Keep<&Options::screenshot>},
      {.name = "--size",
       .argument = A::Text,
       .shown = "WxH",
       .needs = "a size WIDTHxHEIGHT",
       .refusal = "needs WIDTHxHEIGHT between 16 and 8192, like 540x960",
       .help = "the size of the screenshot (default 540x960)",
       .set = [](Options& o, Text v, std::string&) { return ParseSize(*v, o.width, o.height); }},
      {.name = "--data-dir",
       .argument = A::Path,
       .shown = "DIR",
       .needs = "a folder",
       .refusal = "needs a folder, not an empty name",
       .help = "where the save and the log live\n"
               "(default $XDG_DATA_HOME/cacaoworks or ~/.local/share/cacaoworks)",
       .set = Keep<&Options::dataFolder>},
      {.name = "--reset",
       .help = "start from a fresh save; the old one is kept aside, not deleted",
       .set = Switch<&Options::reset>},
      {.name = "--seed",
       .argument = A::Number,
       .shown = "N",
       .needs = "a whole number",
       .refusal = "needs a whole number",
       .help = "the seed of the game's random numbers (default 1)",
       .set = [](Options& o, Text v, std::string&) { return ParseUnsigned(*v, o.seed); }},
      {.name = "--lang",
       .argument = A::Choice,
       .shown = "CODE",
       .needs = "a language code",
       .refusal = "needs one of " + LanguageCodes::FlagList(),
       .choices = LanguageFlags(),
       .help = "play in this language from now on (kept in the save): one of\n" + LanguageCodes::FlagList() +
               "\n(without it: the language chosen before, else the system's)",
       .set =
           [](Options& o, Text v, std::string&) {
             // Nothing is refused here: the setter counts on the word already being one of the
             // choices.
             o.language = LanguageCodes::FromFlag(*v);
             return true;
           }},
      {.name = "--skip-tutorial",
       .help = "mark the tutorial as finished before the game starts",
       .set = Switch<&Options::skipTutorial>},
      {.name = "--check-tables",
       .argument = A::Path,
       .shown = "[DIR]",
       .optional = true,
       .help = "check the game's tables (or those in DIR), print what was found\n"
               "and exit 0 when they are sound, 1 when not",
       .set =
           [](Options& o, Text v, std::string&) {
             // Without DIR the folder keeps its earlier value and only the check is switched on.
             if (v) o.tablesFolder = *v;
             return o.checkTables = true;
           }},
      {.name = "--check-assets",
       .help = "check the tables, the interface atlas and every template the\n"
               "scenes and the code build; exit 0 when sound, 1 when not",
       .set = Switch<&Options::checkAssets>},
      {.name = "--skip-launch",
       .help = "start in the game scene, without the launch screen",
       .set = Switch<&Options::skipLaunch>},
      {.name = "--open-page",
       .argument = A::Choice,
       .shown = "AREA",
       .needs = "Plantation, Production, Office or Settings",
       .refusal = "needs Plantation, Production, Office or Settings",
       .choices = {"Plantation", "Production", "Office", "Settings"},
       .help = "with --screenshot: after the N seconds, open the upgrade page of\n"
               "Plantation, Production or Office as a tap on its building does (or Settings, as the gear),\n"
               "and play one more second before the picture (a developer's flag)",
       .set = Keep<&Options::openPage>},
      {.name = "--tap",
       .argument = A::Text,
       .shown = "SECONDS:X,Y",
       .needs = "SECONDS:X,Y",
       .help = "with --screenshot: a tap SECONDS of game time into the\n"
               "game scene at pixel X,Y from the top-left of the picture (--size);\n"
               "give it again for more taps (a developer's flag: the tutorial's\n"
               "steps in pictures)",
       .set =
           [](Options& o, Text v, std::string& error) {
             ScreenTap tap;
             // Parse explains a bad tap in error, which is why this row has no refusal text.
             if (!ScreenTaps::Parse(*v, tap, error)) return false;
             // Taps are added in the order they are given, not sorted by their time.
             o.taps.push_back(tap);
             return true;
           }},
      {.name = "--ads",
       .argument = A::Choice,
       .shown = "MODE",
       .needs = "off, local, never-ready or fail (or yes / no for --simulate)",
       .refusal = "needs off, local, never-ready or fail",
       .choices = AdsModes(),
       .help = "advertisements: off (the default, with --debug or without: rewards\n"
               "come without them), local (a sponsored-break card), never-ready, fail",
       .set =
           [](Options& o, Text v, std::string&) {
             // Goes into the same map that --setting writes, so for one key the setter that runs
             // last wins.
             o.settings["ads"] = *v;
             return true;
           }},
      {.name = "--debug",
       .help = "a developer's run: the settings page shows its debug section (coins,\n"
               "the real-ads switch), the attribution service reports to its sandbox",
       .set = Switch<&Options::debug>},
      {.name = "--simulate",
       .argument = A::Number,
       .shown = "HOURS",
       .needs = "a number of game hours",
       .refusal = "needs a number of game hours above 0 and up to 1000",
       .help = "a simulated player plays HOURS of game time headless through the\n"
               "game's own buttons (the tutorial counts as done unless the save\n"
               "has it), then prints the balance report: the time to each stage,\n"
               "to everything bought, the longest wait, the slowest link by stage",
       .set =
           [](Options& o, Text v, std::string&) {
             double hours = 0;
             // Zero is refused but the upper limit is allowed: 0.5 and 1000 pass, 0 and 1000.5 do
             // not.
             if (!ParseNumber(*v, hours) || hours <= 0 || hours > kLongestSimulation) return false;
             o.simulateHours = hours;
             return true;
           }},
      {.name = "--strategy",
       .argument = A::Choice,
       .shown = "S",
       .needs = "greedy, cheapest or idle",
       .refusal = "needs greedy, cheapest or idle",
       .choices = Strategies(),
       .simulatorOnly = true,
       .help = "with --simulate: greedy (best payback, the default), cheapest, idle",
       .set = Keep<&Options::strategy>},
      // The simulated player's choice: yes watches every video offered (the build's ads stay as set).
      {.name = "--ads",
       .argument = A::Choice,
       .shown = "yes|no",
       .choices = {"yes", "no"},
       .simulatorOnly = true,
       .help = "with --simulate: take the reward offers or not (default no)",
       .set =
           [](Options& o, Text v, std::string&) {
             // Sets only the simulated player's choice; the "ads" setting belongs to the other row
             // of this name. A word other than yes would count as no, so the choices must hold the
             // argument to the two.
             o.takeOffers = *v == "yes";
             return true;
           }},
      {.name = "--prestige",
       .argument = A::Choice,
       .shown = "never|auto",
       .needs = "never or auto",
       .refusal = "needs never or auto",
       .choices = {PrestigeName(Prestige::Never), PrestigeName(Prestige::Auto)},
       .simulatorOnly = true,
       .help = "with --simulate: whether the player sells the works for golden beans\n"
               "(default never); auto sells when a sale is worth it, by the rule\n"
               "the report states, and the report lists every season",
       .set = Keep<&Options::prestige>},
      {.name = "--diamonds",
       .argument = A::Choice,
       .shown = "spend|keep",
       .needs = "spend or keep",
       .refusal = "needs spend or keep",
       .choices = {"spend", "keep"},
       .simulatorOnly = true,
       .help = "with --simulate: whether the player spends its diamonds in the shop\n"
               "(default keep); spend buys the lasting sales bonus up to its cap, then\n"
               "the rest, and the report says the diamonds spent",
       .set =
           [](Options& o, Text v, std::string&) {
             // The same pattern as yes and no above: only "spend" switches it on.
             o.spendDiamonds = *v == "spend";
             return true;
           }},
      {.name = "--csv",
       .argument = A::Path,
       .shown = "FILE",
       .needs = "a file name",
       .refusal = "needs a file name, not an empty one",
       .simulatorOnly = true,
       .help = "with --simulate: one row a game minute (coins, income, levels,\n"
               "stages, slowest link, units waiting in the factory)",
       .set = Keep<&Options::csv>},
      {.name = "--plot",
       .argument = A::Path,
       .shown = "FILE.png",
       .needs = "a file name",
       .refusal = "needs a file name, not an empty one",
       .simulatorOnly = true,
       .help = "with --simulate: coins and income over time, stages marked\n"
               "(tools/plot_simulation.py, matplotlib)",
       .set = Keep<&Options::plot>},
      {.name = "--stage-saves",
       .argument = A::Path,
       .shown = "DIR",
       .needs = "a folder",
       .refusal = "needs a folder, not an empty name",
       .simulatorOnly = true,
       .help = "with --simulate: a copy of the save in DIR/stage-N each time the\n"
               "lowest stage of the areas reaches N (N = 1: the start), for idle\n"
               "runs from it (tools/offline_vs_idle.sh)",
       .set = Keep<&Options::stageSaves>},
      // The simulated player's clock is its own: a time server's answer would say no time passed.
      {.name = "--sessions",
       .argument = A::Text,
       .shown = "N:MINUTES:HOURS",
       .needs = "N:MINUTES:HOURS",
       .refusal = "needs N:MINUTES:HOURS (1 to 1000 sessions, of more than 0 and up to 1440 minutes, "
                  "0 to 720 hours away between them), like 28:20:12",
       .simulatorOnly = true,
       .help = "with --simulate: N sessions of MINUTES of play instead of HOURS\n"
               "on end, the game closed and the clock moved HOURS between them, the\n"
               "offline page taken at each return; the report lists every session\n"
               "(--csv: a row a session; the time servers are not asked)",
       .set =
           [](Options& o, Text v, std::string&) {
             // Parse leaves the plan empty when the text does not fit, and the last line of the
             // setter turns that into the refusal.
             o.sessions = SessionPlan::Parse(*v);
             // These are ordinary settings, so a --setting for a time server that is applied
             // afterwards replaces them.
             o.settings["timeServer0"] = kOfflineTimeServer;
             o.settings["timeServer1"] = kOfflineTimeServer;
             return o.sessions.has_value();
           }},
      {.name = "--record",
       .argument = A::Path,
       .shown = "FILE",
       .needs = "a file name",
       .refusal = "needs a file name, not an empty one",
       .help = "in a window: write every input event with its frame to FILE (an\n"
               "input script; the game plays at fixed 1/60 s frames meanwhile)",
       .set = Keep<&Options::record>},
      {.name = "--script",
       .argument = A::Path,
       .shown = "FILE",
       .needs = "a file name",
       .refusal = "needs a file name, not an empty one",
       .help = "play the input script FILE at its frames, in a window, with\n"
               "--headless (which then plays to the script's end unless --seconds)\n"
               "or during a --screenshot's seconds",
       .set = Keep<&Options::script>},
      {.name = "--end-state",
       .argument = A::Path,
       .shown = "FILE",
       .needs = "a file name",
       .refusal = "needs a file name, not an empty one",
       .help = "with --script or --record: write what the run ended with (the report's\n"
               "figures, the state hash, every analytics event without its time)",
       .set = Keep<&Options::endState>},
      {.name = "--check-caches",
       .argument = A::Number,
       .shown = "[N]",
       .optional = true,
       .refusal = "takes a number of frames from 1 to 1000000",
       .help = "every N frames (default 60) recompute the game values and the heaps'\n"
               "models from the save and the tables and log any difference",
       .set =
           [](Options& o, Text v, std::string&) {
             // Starts at the default, so the flag alone checks every 60 frames. With an argument
             // of 30 it is every 30, and 0 is refused.
             std::uint64_t frames = kCacheCheckFrames;
             if (v && (!ParseUnsigned(*v, frames) || frames < 1 || frames > kMostCacheCheckFrames)) return false;
             o.checkCaches = static_cast<int>(frames);
             return true;
           }},
      // Nothing listens on the discard port of this machine: every time fetch fails at once.
      {.name = "--offline",
       .help = "point both time servers at this machine (nothing is sent out)",
       .set =
           [](Options& o, Text, std::string&) {
             // Both servers are set, since leaving one as it was would still let a time request go
             // out.
             o.settings["timeServer0"] = kOfflineTimeServer;
             o.settings["timeServer1"] = kOfflineTimeServer;
             return true;
           }},
      {.name = "--setting",
       .argument = A::Text,
       .shown = "KEY=VALUE",
       .needs = "KEY=VALUE",
       .help = "one setting of services.json for this run (see the README)",
       .set =
           [](Options& o, Text v, std::string& error) {
             // The first equals sign divides key and value, so a value may hold more of them:
             // "a=b=c" is the key a with the value "b=c".
             const std::size_t eq = v->find('=');
             // Without an equals sign this takes the whole word, which is harmless because the
             // next test refuses it. That test must come before the value is cut out: one past
             // "not found" wraps to 0 and would take the whole word as the value.
             const std::string key = v->substr(0, eq);
             if (eq == std::string::npos || !ServiceSettings::IsKey(key)) {
               error = "--setting needs KEY=VALUE with a key of " + std::string(ServiceSettings::kFileName) +
                       ", not \"" + *v + "\"";
               return false;
             }
             // A scratch object tries the value, so a bad one is reported while the command line
             // is read. Only the text is kept in the options, and the scratch object is dropped.
             ServiceSettings check;
             if (!check.Set(key, v->substr(eq + 1))) {
               error = "--setting " + key + ": \"" + v->substr(eq + 1) + "\" is not a usable value";
               return false;
             }
             // Giving the same key again replaces the earlier value.
             o.settings[key] = v->substr(eq + 1);
             return true;
           }},
      {.name = "--events",
       .argument = A::Number,
       .shown = "[N]",
       .optional = true,
       .refusal = "takes a count from 1 to 100000",
       .help = "print the last N analytics events (default 40) and exit",
       .set =
           [](Options& o, Text v, std::string&) {
             // The count is read only when an argument came with the flag; otherwise eventCount
             // keeps its default.
             std::uint64_t count = 0;
             if (v && (!ParseUnsigned(*v, count) || count < 1 || count > kMostEvents)) return false;
             if (v) o.eventCount = static_cast<int>(count);
             return o.events = true;
           }},
      {.name = "--backups",
       .help = "list the save's backups (newest first) with their coins, levels\n"
               "and time, and exit",
       .set = Switch<&Options::backups>},
      {.name = "--restore",
       .argument = A::Path,
       .shown = "FILE",
       .needs = "a backup file (see --backups)",
       .refusal = "needs a backup file, not an empty name",
       .help = "put the backup FILE (a path, or a name from --backups) in the\n"
               "save's place; the current save is kept aside, not deleted",
       .set = Keep<&Options::restore>},
      {.name = "--help", .help = "show this text", .set = Switch<&Options::help>, .alias = "-h"},
  };
}

// "--strategy, --ads yes|no, --csv, --plot and --stage-saves": a flag with two meanings names
// the one meant.
std::string SimulatorOnlyFlags(const std::vector<Flag>& flags) {
  // Builds the flag list for the first rule's message from the table, so a new simulator flag
  // appears in it by itself. It looks words up through RowsOf, which needs the finished table, so
  // MakeFlags must not call it: the table would then be asked for while it is still being built.
  std::vector<std::string> names;
  for (const Flag& flag : flags) {
    if (!flag.simulatorOnly) continue;
    // --ads has two rows, so it is listed as "--ads yes|no"; a flag with one row is listed by its
    // name alone.
    const bool shared = FlagTable::RowsOf(flag.name).size() > 1;
    names.push_back(std::string(flag.name) + (shared ? std::string(" ") + flag.shown : ""));
  }
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Three names become "a, b and c". The first position is tested before the last, so a single
    // name gets no "and" in front.
    list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  }
  return list;
}

// Built once on the first call and not changed afterwards, so pointers and spans into the table
// stay valid while the program runs.
const std::vector<Flag>& AllFlags() {
  static const std::vector<Flag> flags = MakeFlags();
  return flags;
}

// Each test is true when the combination is wrong, and the text beside it is then the message. The
// first rule is told whether a simulator flag was given because Options cannot show it: --ads no
// leaves the same value as not giving the flag. The last rule also fires when --end-state meets
// --screenshot, even with a script.
std::vector<FlagRule> MakeRules() {
  return {
      {[](const Options& o, bool simulatorOnlyGiven) { return simulatorOnlyGiven && !o.simulateHours; },
       SimulatorOnlyFlags(AllFlags()) + " go with --simulate HOURS"},
      {[](const Options& o, bool) { return o.sessions && (o.plot || o.stageSaves); },
       "--sessions goes without --plot and --stage-saves"},
      {[](const Options& o, bool) { return o.record && (o.headless || o.screenshot || o.simulateHours); },
       "--record records a window's input: it goes without --headless, --screenshot and --simulate"},
      {[](const Options& o, bool) { return o.script && (o.simulateHours || !o.taps.empty()); },
       "--script goes without --simulate and --tap"},
      {[](const Options& o, bool) { return o.endState && (!(o.script || o.record) || o.screenshot); },
       "--end-state goes with --script FILE or --record FILE"},
  };
}

}  // namespace

// The span points into the table that AllFlags keeps, so the caller may hold on to it.
std::span<const Flag> FlagTable::Flags() { return AllFlags(); }

std::span<const FlagRule> FlagTable::Rules() {
  // Making the rules also builds the flag table if nothing has asked for it yet.
  static const std::vector<FlagRule> rules = MakeRules();
  return rules;
}

// Gives the rows in table order: "--ads" finds two, "-h" finds the row of --help through its
// alias, and an unknown word gives an empty list. The match is exact, so a shortened flag is not
// found.
std::vector<const Flag*> FlagTable::RowsOf(std::string_view word) {
  std::vector<const Flag*> rows;
  for (const Flag& flag : AllFlags()) {
    // Most rows have no alias, so the pointer is tested before it is compared.
    if (word == flag.name || (flag.alias && word == flag.alias)) rows.push_back(&flag);
  }
  return rows;
}

// Follows the same rule as the setters that call ParseUnsigned: "40" is one, while "-5", "1.5" and
// an empty word are not.
bool FlagTable::IsWholeNumber(const std::string& word) {
  std::uint64_t number = 0;
  return ParseUnsigned(word, number);
}

}  // namespace cacao
