#pragma once
#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "game/state/ChainModel.h"
#include "game/state/TableCheck.h"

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
  };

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
  static const char* LinkName(ChainLink link);
  static std::string Clock(double seconds);  // h:mm:ss

  const std::vector<Row>& rows() const { return rows_; }
  // The lowest stage the three areas have reached.
  int LowestStage() const;

 private:
  static int TotalLevels();
  static bool EverythingBought();

  std::ostream* csv_;
  std::vector<Row> rows_;
  double earnedAtLastMinute_ = 0.0;
  int levels_ = 0;
  std::array<int, kAreas> stages_{};
  std::array<std::array<std::optional<double>, TableCheck::kLastStage + 1>, kAreas> stageAt_{};
  std::vector<double> purchases_;
  double lastPurchase_ = 0.0;
  double longestWait_ = 0.0, longestWaitFrom_ = 0.0;
  double longestClimbWait_ = 0.0, longestClimbWaitFrom_ = 0.0;  // while the lowest stage is below the last
  std::optional<double> everythingAt_;
  // Minutes each link was the slowest, by the lowest stage of the three areas, until everything is bought.
  std::array<std::array<int, 4>, TableCheck::kLastStage + 1> slowestMinutes_{};
};

}  // namespace cacao
