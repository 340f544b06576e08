/*
 * Plays the game without a screen at a fixed frame length and reports how its balance turned out,
 * either as one continuous run or as sessions with time away between them. In both loops the
 * engine steps first; on a look frame the offers are noted, the player acts, and the tables and
 * log then observe the result. A stop request ends the loops early but still leads to the reports
 * and the last save. The wall clock paces the progress line and has no part in the game's time.
 * The returned number is an exit status in which a failed save has its own value.
 */
#include "app/SimulationRunner.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <ostream>

#include "app/AchievementTable.h"
#include "app/BalanceFigures.h"
#include "app/ExitStatus.h"
#include "app/OfflineHour.h"
#include "app/PlayerEye.h"
#include "app/RewardOffers.h"
#include "app/SeasonTable.h"
#include "app/SessionClock.h"
#include "app/SessionTable.h"
#include "app/SimulationLog.h"
#include "app/StageSaves.h"
#include "engine/Engine.h"
#include "engine/platform/StopSignal.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "game/state/ChainModel.h"
#include "game/state/GameData.h"
#include "game/state/SalesBonus.h"
#include "game/state/Season.h"
#include "game/state/StateHash.h"
#include "game/state/TableCheck.h"
#include "game/timing/OfflinePage.h"

namespace cacao {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr long kFramesPerLook = 30;      // the player looks twice a second of game time
// A multiple of kFramesPerLook, so a row's frame is also a look's frame and the log has observed
// the current stages before the row is written.
constexpr long kFramesPerRow = 60 * 60;  // one CSV row a game minute
constexpr double kProgressEvery = 1.0;   // seconds of real time between progress lines

// The progress line: game time reached, how many times real time, and the real time left.
void ShowProgress(std::ostream& progress, double played, double total, double wall) {
  const double speed = wall > 0.0 ? played / wall : 0.0;
  progress << "\r[simulate] " << SimulationLog::Clock(played) << " of " << SimulationLog::Clock(total) << " game time, "
           << std::fixed << std::setprecision(0) << speed << "x real time, about "
           << SimulationLog::Clock(speed > 0.0 ? (total - played) / speed : 0.0) << " left   " << std::defaultfloat
           << std::flush;
}

std::filesystem::path PlotScript() { return std::filesystem::path(CACAO_TOOLS_DIR) / "plot_simulation.py"; }

// Makes a path one word for the shell. A single quote cannot stand inside single quotes, so the
// text is closed, an escaped quote added and the text opened again: it's becomes 'it'\''s'.
std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  for (const char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// matplotlib draws it: a failure to draw is reported, the CSV stays.
bool DrawPlot(const std::filesystem::path& csv, const std::filesystem::path& png, std::ostream& out) {
  // Through its own first line: Debian's python3, where python3-matplotlib is installed.
  const std::string command = Quoted(PlotScript()) + " " + Quoted(csv) + " " + Quoted(png);
  if (std::system(command.c_str()) != 0) {
    out << "  the plot could not be drawn (" << command << ")\n";
    return false;
  }
  out << "  plot: " << png.string() << "\n";
  return true;
}

bool OpenCsv(const std::optional<std::filesystem::path>& path, std::ofstream& csv, std::ostream& out) {
  // No path is a success that leaves the stream closed, so callers have to check before writing to
  // it.
  if (!path) return true;
  csv.open(*path, std::ios::trunc);
  if (csv) return true;
  out << "cacaoworks: cannot write the CSV " << path->string() << "\n";
  return false;
}

// A page never opened has stored no stage yet: it shows stage 1.
std::array<int, SessionTable::kAreas> AreaStages() {
  std::array<int, SessionTable::kAreas> stages{};
  for (std::size_t a = 0; a < stages.size(); ++a)
    stages[a] = std::max(1, GameData::GetLevelValue(TableCheck::kAreas[a]));
  return stages;
}

// What the diamonds bought: the achievements' report says what they paid.
void ReportDiamonds(std::ostream& out, const SimulatedPlayer& player, bool spend) {
  out << "Diamond shop (--diamonds " << (spend ? "spend" : "keep") << "): " << player.diamondsSpent()
      << " diamonds spent on " << player.purchases() << " items, " << GameData::GameDiam() << " held; sales bonus "
      << SalesBonus::Owned() << " / " << SalesBonus::Cap() << " owned\n";
}

}  // namespace

// Returns 0 when the run was saved and the wanted plot drawn, 1 when the CSV could not be opened
// or the plot failed, and kSavesFailed when the store's last save failed.
int RunSimulation(Engine& engine, const SimulationSettings& settings, std::ostream& out, std::ostream& progress) {
  // A plot needs the rows: without --csv they go beside the picture.
  std::optional<std::filesystem::path> csvPath = settings.csv;
  // The suffix is added to the whole name, so a plot run.png gets its rows in run.png.csv.
  if (!csvPath && settings.plot) csvPath = std::filesystem::path(settings.plot->string() + ".csv");
  std::ofstream csv;
  // A path that cannot be written ends the run here, before any frame is played.
  if (!OpenCsv(csvPath, csv, out)) return 1;
  const double total = settings.hours * 3600.0;
  // Rounded because the frame length is a fraction that need not divide the total exactly. At
  // sixty frames a second one hour is 216000 frames.
  const long frames = std::lround(total / static_cast<double>(Engine::kHeadlessFrame));
  out << "Simulating " << SimulationLog::Clock(total) << " of game time: strategy " << StrategyName(settings.strategy)
      << ", offers " << (settings.takeOffers ? "taken" : "declined") << ", sales of the works "
      << PrestigeName(settings.prestige) << "\n"
      << std::flush;

  // Declared before the player, which keeps a pointer to it, so it outlives the player.
  RewardOffers offers;
  SimulatedPlayer player(settings.strategy, settings.takeOffers, &offers, settings.prestige);
  player.SpendDiamonds(settings.spendDiamonds);
  // Takes its baseline of coins, levels and stages from the save as it stands, so it has to be
  // made before the first step.
  SimulationLog log(csvPath ? &csv : nullptr);
  SeasonTable seasons(false);
  AchievementTable achievements(false);
  OfflineHour offlineHour;
  std::optional<StageSaves> stageSaves;
  if (settings.stageSaves) {
    stageSaves.emplace(engine.store(), *settings.stageSaves);
    // The starting stage is handed over before any frame, as the loop below passes a stage on look
    // frames only.
    stageSaves->Capture(log.LowestStage(), out);
  }
  std::optional<double> firstSale;  // the look that saw the first sale of the works
  const auto start = WallClock::now();
  double nextProgress = 0.0;
  long f = 1;
  for (; f <= frames && !StopSignal::Requested(); ++f) {
    engine.Step(Engine::kHeadlessFrame);
    // Multiplied from the frame number and not summed up, so rounding errors do not grow over a
    // long run.
    const double played = static_cast<double>(f) * static_cast<double>(Engine::kHeadlessFrame);
    if (f % kFramesPerLook == 0) {
      offers.Look(played);  // what the screen offers as the player looks, before it presses
      player.Act(played);
      seasons.Observe(played);
      achievements.Observe(played);
      // The balance report is the first season's: a sale starts the stages and levels again.
      if (seasons.rows().size() == 1)
        log.Observe(played);
      else if (!firstSale)
        firstSale = played;
      // Once the first season is over the log is no longer observed, so the stage given here stays
      // at the last one it saw.
      if (stageSaves) stageSaves->Capture(log.LowestStage(), out);
    }
    offlineHour.Observe(played);
    // Rows end with the first season, like the log's looks, so the CSV and the report cover the
    // same stretch.
    if (f % kFramesPerRow == 0 && !firstSale) log.Minute(std::lround(played));
    const double wall = std::chrono::duration<double>(WallClock::now() - start).count();
    // Paced by real time, since the frames go by far faster than a terminal needs; nextProgress
    // starts at 0, so the first frame prints a line at once.
    if (wall >= nextProgress) {
      ShowProgress(progress, played, total, wall);
      nextProgress = wall + kProgressEvery;
    }
  }
  // The loop leaves f one past the last frame stepped, whether it ran to its end or was stopped:
  // after 100 frames f is 101.
  const double played = static_cast<double>(f - 1) * static_cast<double>(Engine::kHeadlessFrame);
  ShowProgress(progress, played, total, std::chrono::duration<double>(WallClock::now() - start).count());
  progress << "\n";
  if (firstSale) out << "The first season, to its sale at " << SimulationLog::Clock(*firstSale) << ":\n";
  // With a sale the report ends at the sale, so the later seasons do not lengthen the wait since
  // the last purchase.
  log.Report(out, firstSale.value_or(played));
  BalanceFigures(BalanceFigures::Inputs::From(log, firstSale.value_or(played))).Report(out);
  offers.Report(out, log.everythingAt());
  offlineHour.Report(out);
  seasons.Report(out, played);
  achievements.Report(out);
  ReportDiamonds(out, player, settings.spendDiamonds);
  out << "  state hash " << StateHash::Text() << "\n";
  // Closed before the plot script opens the same file.
  csv.close();
  if (csvPath) out << "  rows: " << csvPath->string() << "\n";
  // csvPath is filled whenever a plot is asked for, so it can be read here without a check.
  const bool drawn = !settings.plot || DrawPlot(*csvPath, *settings.plot, out);
  engine.store().Save();
  // A failed save takes precedence over a failed plot in the status.
  if (engine.store().failedSavesInARow() > 0) return kSavesFailed;
  return drawn ? 0 : 1;
}

// Each session is played as the continuous run plays its hours, with a log of its own: the
// game's sales are counted per start, so one log would not span a quit.
int RunSessions(Engine& engine, const GameLife& life, const SimulationSettings& settings, std::ostream& out,
                std::ostream& progress) {
  const SessionPlan& plan = *settings.sessions;
  std::ofstream csv;
  if (!OpenCsv(settings.csv, csv, out)) return 1;
  if (csv.is_open()) csv << SessionTable::CsvHeader() << "\n" << std::flush;
  out << "Simulating " << plan.count << " sessions of " << SimulationLog::Clock(plan.SessionSeconds())
      << " of game time, " << SimulationLog::Clock(plan.AwaySeconds()) << " away between them: strategy "
      << StrategyName(settings.strategy) << ", offers " << (settings.takeOffers ? "taken" : "declined")
      << ", sales of the works " << PrestigeName(settings.prestige) << "\n"
      << std::flush;

  RewardOffers offers;
  // The player and the tables are made once and live through the restarts, so what they have
  // counted carries over from session to session; the log is made anew.
  SimulatedPlayer player(settings.strategy, settings.takeOffers, &offers, settings.prestige);
  player.SpendDiamonds(settings.spendDiamonds);
  SessionTable table(plan);
  SeasonTable seasons(true);
  AchievementTable achievements(true);
  SessionClock clock;
  // `engine` serves the first session. Later ones run on what life.start() returns, so code below
  // has to go through this pointer.
  Engine* running = &engine;
  const long frames = std::lround(plan.SessionSeconds() / static_cast<double>(Engine::kHeadlessFrame));
  const double total = plan.count * plan.SessionSeconds();
  double playedBefore = 0.0;  // in the sessions before this one
  double lastStart = 0.0;     // the session before this one began
  const auto start = WallClock::now();
  double nextProgress = 0.0;
  for (int n = 1; n <= plan.count && !StopSignal::Requested(); ++n) {
    if (n > 1) {
      // The order matters: the time since startup belongs to the game now running, so it is read
      // before the quit. The time away is added next, and the new game starts after it.
      clock.Played(Time::realtimeSinceStartup());
      life.quit();
      clock.Closed(plan.AwaySeconds());
      running = life.start();
      // A failed restart ends the run at once, without the tables' reports.
      if (!running) {
        out << "cacaoworks: the game did not start again for session " << n << "\n";
        return 1;
      }
    }
    SessionTable::Session session;
    session.number = n;
    session.startsAt = clock.startedAt();
    // Read before the first step. coinsAtStart begins equal and is replaced once the welcome-back
    // page has been closed, so the two differ by what came in between.
    session.coinsOnReturn = GameData::GameCoin();
    session.coinsAtStart = session.coinsOnReturn;
    const int seasonAtStart = Season::Number();
    // The day's first session is the one whose day differs from that of the session before; two
    // starts on the same day give true, then false. lastStart may be updated only after this
    // comparison.
    player.SellForTheRaise(n == 1 || SessionTable::DayOf(session.startsAt) != SessionTable::DayOf(lastStart));
    lastStart = session.startsAt;
    // Gets no CSV stream because the CSV here holds one line per session; its rows stay in memory
    // for the income at the end.
    SimulationLog log(nullptr);
    double played = 0.0;
    for (long f = 1; f <= frames && !StopSignal::Requested(); ++f) {
      running->Step(Engine::kHeadlessFrame);
      played = static_cast<double>(f) * static_cast<double>(Engine::kHeadlessFrame);
      if (f % kFramesPerLook == 0) {
        clock.Played(Time::realtimeSinceStartup());
        // The offers are timed by play alone, without the time away: 600 s into the third session
        // of 1800 s each is 4200 s. The player and the tables get startsAt plus the time played,
        // which includes it.
        offers.Look(playedBefore + played);
        // The welcome-back page's amount, and what its button puts in the wallet.
        const auto* page = dynamic_cast<OfflinePage*>(PlayerEye::TopPanel());
        const float before = GameData::GameCoin();
        // Read before the player acts, because the press may close the page; afterwards the
        // pointer is compared and not read through.
        if (page) session.offered = page->coinValue;
        player.Act(session.startsAt + played);
        // The page was on top before the press and no longer is, so the change in coins across Act
        // is counted as its payment.
        if (page && static_cast<const UIBase*>(page) != PlayerEye::TopPanel()) {
          session.paid += GameData::GameCoin() - before;
          session.coinsAtStart = GameData::GameCoin();
        }
        log.Observe(played);
        seasons.Observe(session.startsAt + played);
        achievements.Observe(session.startsAt + played);
      }
      if (f % kFramesPerRow == 0) log.Minute(std::lround(played));
      const double wall = std::chrono::duration<double>(WallClock::now() - start).count();
      if (wall >= nextProgress) {
        ShowProgress(progress, playedBefore + played, total, wall);
        nextProgress = wall + kProgressEvery;
      }
    }
    // Adds what was really played, so a session cut short by a stop request counts with its true
    // length.
    playedBefore += played;
    session.playedSeconds = Time::realtimeSinceStartup();
    session.coinsAtEnd = GameData::GameCoin();
    session.purchases = static_cast<int>(log.purchases().size());
    // A session shorter than a minute has no row, and its measured income is then 0.
    session.incomeAtEnd = log.rows().empty() ? 0.0 : log.rows().back().incomePerSecond;
    session.modelledAtEnd = static_cast<double>(ChainModel::Compute(ChainInputs::FromGameValue()).incomePerSecond);
    session.stages = AreaStages();
    session.everythingBought = log.everythingAt().has_value();
    // The season number goes up with a sale, so a difference from the start of the session shows
    // that one was taken.
    session.saleTaken = Season::Number() != seasonAtStart;
    session.counts = SimulationLog::LifetimeCounts();
    table.Add(session);
    if (csv.is_open()) csv << SessionTable::CsvLine(session) << "\n" << std::flush;
  }
  ShowProgress(progress, playedBefore, total, std::chrono::duration<double>(WallClock::now() - start).count());
  progress << "\n";
  table.Report(out);
  seasons.Report(out, clock.elapsed());
  achievements.Report(out);
  ReportDiamonds(out, player, settings.spendDiamonds);
  // No single log spans the sessions, so there is no one moment at which everything was bought to
  // pass on.
  offers.Report(out, std::nullopt);
  out << "  state hash " << StateHash::Text() << "\n";
  csv.close();
  if (settings.csv) out << "  rows: " << settings.csv->string() << "\n";
  // Saves through the engine of the last session, whose store holds the current game.
  running->store().Save();
  return running->store().failedSavesInARow() > 0 ? kSavesFailed : 0;
}

}  // namespace cacao
