#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace cacao {

// The seasons a simulated game went through, one a row: when each started, how long it took
// every area to the last stage and to everything bought, the sales it made and the beans its
// sale gave. It reads the save after each of the player's looks, so a sale shows as the season
// count rising. On a clock of sessions (`daysAndHours`) the starts read "day 3 14:20" and the
// report also says how far apart the sales were.
class SeasonTable {
 public:
  struct Row {
    int number = 1;
    double startedAt = 0.0;                // on the player's clock
    std::optional<double> lastStageAfter;  // every area at the last stage, after the season's start
    std::optional<double> everythingAfter;
    std::optional<double> soldAfter;
    double sales = 0.0;  // this season's sales at the last look before its sale (or the end)
    int beansAtStart = 0;
    int beansGained = 0;
    float multiplier = 1.0f;  // every sale's multiplier during the season
  };

  explicit SeasonTable(bool daysAndHours);

  // After a look at `now`: a sale that happened, the stages and purchases reached.
  void Observe(double now);
  void Report(std::ostream& out, double now) const;
  const std::vector<Row>& rows() const { return rows_; }

 private:
  Row Begin(double now) const;
  std::string Moment(double seconds) const;
  void ReportComparisons(std::ostream& out) const;
  void ReportGaps(std::ostream& out, double now) const;

  bool daysAndHours_;
  std::vector<Row> rows_;
};

}  // namespace cacao
