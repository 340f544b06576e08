#pragma once
#include <array>
#include <deque>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/state/ChainModel.h"
#include "game/state/TableCheck.h"
#include "game/state/Tally.h"

namespace cacao {

// What a simulated game went through: one row a game minute for the CSV, and the milestones
// of the balance report (each area's stages, the purchases and the waits between them, which
// link held the chain back at each stage). It reads the game as a player's eye would: the
// save's coins and levels, the sales, the chain model's slowest link.
class SimulationLog {
 public:
  static constexpr int kSheets = static_cast<int>(TableCheck::kSheets.size());
  static constexpr int kAreas = static_cast<int>(TableCheck::kAreas.size());

  struct Row {
    long seconds = 0;
    float coins = 0.0f;
    double incomePerSecond = 0.0;  // sales of the minute past, per second
    std::array<int, kSheets> levels{};
    std::array<int, kAreas> stages{};
    ChainLink slowest = ChainLink::Farmers;
    int unitsWaiting = 0;
    std::array<double, Tally::kCounts> counts{};  // every count for all time, in Tally::All's order
  };

  // A level that rose (bought, or free for a video) and the chain model's income per second
  // at the look before it and after it.
  struct Purchase {
    double seconds = 0.0;
    std::string sheets;  // the sheet whose level rose ("A+B" should one look see two)
    double modelledBefore = 0.0, modelledAfter = 0.0;
  };

  // The opening's growth: the income a minute after the first sale, and when the last area
  // left stage 1, each measured (the sales of the minute up to that look, per second) and
  // modelled (the chain model at that look).
  struct Opening {
    double startModelled = 0.0;       // the chain model as the run starts, before any purchase
    std::optional<double> firstSale;  // the look that first saw a sale
    std::optional<double> firstMinuteAt, firstMinuteMeasured;
    std::optional<double> leftAt, leftMeasured, leftModelled;
  };

  // When each area reached each stage (the starting save's stage at 0; stages it had passed
  // before the run, and those not reached, empty).
  using StageTimes = std::array<std::array<std::optional<double>, TableCheck::kLastStage + 1>, kAreas>;

  // The game as it starts (the save may already hold levels and stages).
  explicit SimulationLog(std::ostream* csv);

  // After each of the player's looks: purchases and stages reached by `seconds`.
  void Observe(double seconds);
  // Once a game minute: the row, written to the CSV at once.
  void Minute(long seconds);

  // The balance report of the whole run.
  void Report(std::ostream& out, double playedSeconds) const;

  static std::string CsvHeader();
  static std::string CsvLine(const Row& row);
  static std::string Clock(double seconds);  // h:mm:ss
  // Every count for all time as the save holds them, and their columns (",boxes_packed" ...)
  // and figures (",1234" ...), written to be read back exactly; the session table has them too.
  static std::array<double, Tally::kCounts> LifetimeCounts();
  static std::string CountColumns();
  static std::string CountFigures(const std::array<double, Tally::kCounts>& counts);

  const std::vector<Row>& rows() const { return rows_; }
  const StageTimes& stageAt() const { return stageAt_; }
  const std::vector<Purchase>& purchases() const { return purchases_; }
  const std::optional<double>& everythingAt() const { return everythingAt_; }
  const Opening& opening() const { return opening_; }
  // The lowest stage the three areas have reached.
  int LowestStage() const;
  // Every level of every sheet bought and every area at the last stage.
  static bool EverythingBought();

 private:
  static int TotalLevels();
  static double ModelledIncome();
  void NotePurchase(double seconds);
  void NoteOpening(double seconds, int lowestBefore);
  // Sales of the minute up to the look at `seconds`, per second (the run so far, when shorter).
  double SalesMinute(double seconds) const;

  std::ostream* csv_;
  std::vector<Row> rows_;
  double earnedAtLastMinute_ = 0.0;
  int levels_ = 0;
  std::array<int, kSheets> sheetLevels_{};
  double modelled_ = 0.0;  // the chain model's income at the last look
  std::array<int, kAreas> stages_{};
  StageTimes stageAt_{};
  std::vector<Purchase> purchases_;
  double earnedAtStart_ = 0.0;
  std::deque<std::pair<double, double>> lastMinute_;  // (look, coins earned by then) over the last minute
  Opening opening_;
  double lastPurchase_ = 0.0;
  double longestWait_ = 0.0, longestWaitFrom_ = 0.0;
  double longestClimbWait_ = 0.0, longestClimbWaitFrom_ = 0.0;  // while the lowest stage is below the last
  std::optional<double> everythingAt_;
  // Minutes each link was the slowest, by the lowest stage of the three areas, until everything is bought.
  std::array<std::array<int, 4>, TableCheck::kLastStage + 1> slowestMinutes_{};
};

}  // namespace cacao
