#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "app/Strategy.h"
#include "engine/core/NumberText.h"
#include "game/localization/LanguageCodes.h"
#include "game/services/AdsMode.h"
#include "game/services/ServiceSettings.h"

namespace cacao {
namespace {

constexpr const char* kOfflineTimeServer = "http://127.0.0.1:9/";
constexpr double kLongestSimulation = 1000.0;  // game hours
constexpr int kCacheCheckFrames = 60;           // once a second of play
constexpr std::uint64_t kMostCacheCheckFrames = 1'000'000;

bool ParseNumber(const std::string& text, double& out) { return NumberText::ParseWhole(text, out) && std::isfinite(out); }

bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int& w, int& h) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  if (!ParseUnsigned(text.substr(0, x), a) || !ParseUnsigned(text.substr(x + 1), b)) return false;
  if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  bool simulatorFlag = false;  // a flag that means something only with --simulate
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        r.error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--seconds") {
      const std::string* v = value("a number of seconds");
      if (!v) return r;
      double s = 0;
      if (!ParseNumber(*v, s) || s < 0 || s > 1e7) {
        r.error = "--seconds needs a number of seconds from 0 to 10000000, not \"" + *v + "\"";
        return r;
      }
      o.seconds = static_cast<float>(s);
      o.secondsGiven = true;
    } else if (a == "--screenshot") {
      const std::string* v = value("a file name for the picture");
      if (!v) return r;
      o.screenshot = *v;
    } else if (a == "--size") {
      const std::string* v = value("a size WIDTHxHEIGHT");
      if (!v) return r;
      if (!ParseSize(*v, o.width, o.height)) {
        r.error = "--size needs WIDTHxHEIGHT between 16 and 8192, like 540x960, not \"" + *v + "\"";
        return r;
      }
    } else if (a == "--data-dir") {
      const std::string* v = value("a folder");
      if (!v) return r;
      if (v->empty()) {
        r.error = "--data-dir needs a folder, not an empty name";
        return r;
      }
      o.dataFolder = *v;
    } else if (a == "--reset") {
      o.reset = true;
    } else if (a == "--seed") {
      const std::string* v = value("a whole number");
      if (!v) return r;
      if (!ParseUnsigned(*v, o.seed)) {
        r.error = "--seed needs a whole number, not \"" + *v + "\"";
        return r;
      }
    } else if (a == "--lang") {
      const std::string* v = value("a language code");
      if (!v) return r;
      const int code = LanguageCodes::FromFlag(*v);
      if (code < 0) {
        r.error = "--lang needs one of " + LanguageCodes::FlagList() + ", not \"" + *v + "\"";
        return r;
      }
      o.language = code;
    } else if (a == "--skip-tutorial") {
      o.skipTutorial = true;
    } else if (a == "--check-assets") {
      o.checkAssets = true;
    } else if (a == "--check-tables") {
      o.checkTables = true;
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.tablesFolder = args[++i];
    } else if (a == "--open-page") {
      const std::string* v = value("Plantation, Production, Office or Settings");
      if (!v) return r;
      if (*v != "Plantation" && *v != "Production" && *v != "Office" && *v != "Settings") {
        r.error = "--open-page needs Plantation, Production, Office or Settings, not \"" + *v + "\"";
        return r;
      }
      o.openPage = *v;
    } else if (a == "--tap") {
      const std::string* v = value("SECONDS:X,Y");
      if (!v) return r;
      ScreenTap tap;
      if (!ScreenTaps::Parse(*v, tap, r.error)) return r;
      o.taps.push_back(tap);
    } else if (a == "--record" || a == "--script" || a == "--end-state") {
      const std::string* v = value("a file name");
      if (!v) return r;
      if (v->empty()) {
        r.error = a + " needs a file name, not an empty one";
        return r;
      }
      (a == "--record" ? o.record : a == "--script" ? o.script : o.endState) = *v;
    } else if (a == "--check-caches") {
      o.checkCaches = kCacheCheckFrames;
      std::uint64_t frames = 0;
      if (i + 1 < args.size() && ParseUnsigned(args[i + 1], frames)) {
        if (frames < 1 || frames > kMostCacheCheckFrames) {
          r.error = "--check-caches takes a number of frames from 1 to 1000000, not \"" + args[i + 1] + "\"";
          return r;
        }
        o.checkCaches = static_cast<int>(frames);
        ++i;
      }
    } else if (a == "--skip-launch") {
      o.skipLaunch = true;
    } else if (a == "--debug") {
      o.debug = true;
    } else if (a == "--backups") {
      o.backups = true;
    } else if (a == "--restore") {
      const std::string* v = value("a backup file (see --backups)");
      if (!v) return r;
      if (v->empty()) {
        r.error = "--restore needs a backup file, not an empty name";
        return r;
      }
      o.restore = *v;
    } else if (a == "--events") {
      o.events = true;
      std::uint64_t count = 0;
      if (i + 1 < args.size() && ParseUnsigned(args[i + 1], count)) {
        if (count < 1 || count > 100000) {
          r.error = "--events takes a count from 1 to 100000, not \"" + args[i + 1] + "\"";
          return r;
        }
        o.eventCount = static_cast<int>(count);
        ++i;
      }
    } else if (a == "--simulate") {
      const std::string* v = value("a number of game hours");
      if (!v) return r;
      double hours = 0;
      if (!ParseNumber(*v, hours) || hours <= 0 || hours > kLongestSimulation) {
        r.error = "--simulate needs a number of game hours above 0 and up to 1000, not \"" + *v + "\"";
        return r;
      }
      o.simulateHours = hours;
    } else if (a == "--strategy") {
      const std::string* v = value("greedy, cheapest or idle");
      if (!v) return r;
      if (!ParseStrategy(*v)) {
        r.error = "--strategy needs greedy, cheapest or idle, not \"" + *v + "\"";
        return r;
      }
      o.strategy = *v;
      simulatorFlag = true;
    } else if (a == "--csv" || a == "--plot" || a == "--stage-saves") {
      const std::string* v = value(a == "--stage-saves" ? "a folder" : "a file name");
      if (!v) return r;
      if (v->empty()) {
        r.error = a + (a == "--stage-saves" ? " needs a folder, not an empty name" : " needs a file name, not an empty one");
        return r;
      }
      (a == "--csv" ? o.csv : a == "--plot" ? o.plot : o.stageSaves) = *v;
      simulatorFlag = true;
    } else if (a == "--ads" && i + 1 < args.size() && (args[i + 1] == "yes" || args[i + 1] == "no")) {
      // The simulated player's choice: yes watches every video offered (the build's ads stay as set).
      o.takeOffers = args[++i] == "yes";
      simulatorFlag = true;
    } else if (a == "--ads") {
      const std::string* v = value("off, local, never-ready or fail (or yes / no for --simulate)");
      if (!v) return r;
      if (!ParseAdsMode(*v)) {
        r.error = "--ads needs off, local, never-ready or fail, not \"" + *v + "\"";
        return r;
      }
      o.settings["ads"] = *v;
    } else if (a == "--offline") {
      // Nothing listens on the discard port of this machine: every time fetch fails at once.
      o.settings["timeServer0"] = kOfflineTimeServer;
      o.settings["timeServer1"] = kOfflineTimeServer;
    } else if (a == "--setting") {
      const std::string* v = value("KEY=VALUE");
      if (!v) return r;
      const std::size_t eq = v->find('=');
      const std::string key = v->substr(0, eq);
      if (eq == std::string::npos || !ServiceSettings::IsKey(key)) {
        r.error = "--setting needs KEY=VALUE with a key of " + std::string(ServiceSettings::kFileName) + ", not \"" + *v + "\"";
        return r;
      }
      ServiceSettings check;
      if (!check.Set(key, v->substr(eq + 1))) {
        r.error = "--setting " + key + ": \"" + v->substr(eq + 1) + "\" is not a usable value";
        return r;
      }
      o.settings[key] = v->substr(eq + 1);
    } else {
      r.error = "unknown option \"" + a + "\" (see --help)";
      return r;
    }
  }
  if (simulatorFlag && !o.simulateHours) r.error = "--strategy, --ads yes|no, --csv, --plot and --stage-saves go with --simulate HOURS";
  const bool noWindow = o.headless || o.screenshot || o.simulateHours;
  if (o.record && noWindow) r.error = "--record records a window's input: it goes without --headless, --screenshot and --simulate";
  if (o.script && (o.simulateHours || !o.taps.empty())) r.error = "--script goes without --simulate and --tap";
  if (o.endState && (!(o.script || o.record) || o.screenshot)) r.error = "--end-state goes with --script FILE or --record FILE";
  return r;
}

std::string HelpText() {
  std::ostringstream out;
  out << "Cacao Works: an idle chocolate-factory tycoon.\n\n"
         "Usage: cacaoworks [options]\n\n"
         "  (no options)            play in a window (540x960, resizable); mouse as finger, wheel to zoom\n"
         "  --headless              play without a window or sound, as fast as the machine allows,\n"
         "                          printing progress and a closing summary\n"
         "  --seconds N             how many seconds of game time a headless run or a screenshot plays\n"
         "                          (default 60)\n"
         "  --screenshot FILE.png   play N seconds headless, then draw one frame off screen into FILE.png\n"
         "  --size WxH              the size of the screenshot (default 540x960)\n"
         "  --data-dir DIR          where the save and the log live\n"
         "                          (default $XDG_DATA_HOME/cacaoworks or ~/.local/share/cacaoworks)\n"
         "  --reset                 start from a fresh save; the old one is kept aside, not deleted\n"
         "  --seed N                the seed of the game's random numbers (default 1)\n"
         "  --lang CODE             play in this language from now on (kept in the save): one of\n"
         "                          " + LanguageCodes::FlagList() + "\n"
         "                          (without it: the language chosen before, else the system's)\n"
         "  --skip-tutorial         mark the tutorial as finished before the game starts\n"
         "  --check-tables [DIR]    check the game's tables (or those in DIR), print what was found\n"
         "                          and exit 0 when they are sound, 1 when not\n"
         "  --check-assets          check the tables, the interface atlas and every template the\n"
         "                          scenes and the code build; exit 0 when sound, 1 when not\n"
         "  --skip-launch           start in the game scene, without the launch screen\n"
         "  --open-page AREA        with --screenshot: after the N seconds, open the upgrade page of\n"
         "                          Plantation, Production or Office as a tap on its building does (or Settings, as the gear),\n"
         "                          and play one more second before the picture (a developer's flag)\n"
         "  --tap SECONDS:X,Y       with --screenshot: a tap SECONDS of game time into the\n"
         "                          game scene at pixel X,Y from the top-left of the picture (--size);\n"
         "                          give it again for more taps (a developer's flag: the tutorial's\n"
         "                          steps in pictures)\n"
         "  --ads MODE              advertisements: off (the default, with --debug or without: rewards\n"
         "                          come without them), local (a sponsored-break card), never-ready, fail\n"
         "  --debug                 a developer's run: the settings page shows its debug section (coins,\n"
         "                          the real-ads switch), the attribution service reports to its sandbox\n"
         "  --simulate HOURS        a simulated player plays HOURS of game time headless through the\n"
         "                          game's own buttons (the tutorial counts as done unless the save\n"
         "                          has it), then prints the balance report: the time to each stage,\n"
         "                          to everything bought, the longest wait, the slowest link by stage\n"
         "  --strategy S            with --simulate: greedy (best payback, the default), cheapest, idle\n"
         "  --ads yes|no            with --simulate: take the reward offers or not (default no)\n"
         "  --csv FILE              with --simulate: one row a game minute (coins, income, levels,\n"
         "                          stages, slowest link, units waiting in the factory)\n"
         "  --plot FILE.png         with --simulate: coins and income over time, stages marked\n"
         "                          (tools/plot_simulation.py, matplotlib)\n"
         "  --stage-saves DIR       with --simulate: a copy of the save in DIR/stage-N each time the\n"
         "                          lowest stage of the areas reaches N (N = 1: the start), for idle\n"
         "                          runs from it (tools/offline_vs_idle.sh)\n"
         "  --record FILE           in a window: write every input event with its frame to FILE (an\n"
         "                          input script; the game plays at fixed 1/60 s frames meanwhile)\n"
         "  --script FILE           play the input script FILE at its frames, in a window, with\n"
         "                          --headless (which then plays to the script's end unless --seconds)\n"
         "                          or during a --screenshot's seconds\n"
         "  --end-state FILE        with --script or --record: write what the run ended with (the report's\n"
         "                          figures, the state hash, every analytics event without its time)\n"
         "  --check-caches [N]      every N frames (default 60) recompute the game values and the heaps'\n"
         "                          models from the save and the tables and log any difference\n"
         "  --offline               point both time servers at this machine (nothing is sent out)\n"
         "  --setting KEY=VALUE     one setting of services.json for this run (see the README)\n"
         "  --events [N]            print the last N analytics events (default 40) and exit\n"
         "  --backups               list the save's backups (newest first) with their coins, levels\n"
         "                          and time, and exit\n"
         "  --restore FILE          put the backup FILE (a path, or a name from --backups) in the\n"
         "                          save's place; the current save is kept aside, not deleted\n"
         "  --help                  show this text\n\n"
         "Exit status: 0 played (or a check passed, or stopped by SIGTERM/SIGINT with the game saved),\n"
         "1 the game could not start or a check failed, 2 a bad command line, 3 no window could be\n"
         "opened (no usable display), 4 the last saves failed (a full disk), 5 another copy of the\n"
         "game is running on the same data folder.\n";
  return out.str();
}

}  // namespace cacao
