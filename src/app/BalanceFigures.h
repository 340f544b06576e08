#pragma once
#include <iosfwd>
#include <optional>
#include <vector>

#include "app/SimulationLog.h"

namespace cacao {

// The income figures of a simulated game that the tables are tuned on: how much each stage
// of each area raised the income, the weakest long stretch without a stage change, the
// flattest twenty minutes before everything is bought, how many purchases raised the
// modelled income, and how the opening grew. The income is the CSV's: each minute's sales
// per second; where one truck's sale must not decide a figure, the mean of the five whole
// minutes up to the moment. The first minute's sales only show the chain filling up, so the
// income of the run's start is the first whole minute after the first sale.
class BalanceFigures {
 public:
  static constexpr double kSmoothing = 5 * 60.0;
  static constexpr double kLongStretch = 30 * 60.0;
  static constexpr double kFlatWindow = 20 * 60.0;
  // What the tables aim at: a long stretch without a stage change at least triples the
  // income, and twenty minutes always raise it by 15 %.
  static constexpr double kStretchAim = 3.0;
  static constexpr double kWindowAim = 1.15;

  struct Inputs {
    std::vector<SimulationLog::Row> rows;
    SimulationLog::StageTimes stageAt{};
    std::vector<SimulationLog::Purchase> purchases;
    SimulationLog::Opening opening;
    std::optional<double> everythingAt;
    double playedSeconds = 0.0;

    static Inputs From(const SimulationLog& log, double playedSeconds);
  };

  // One area's time in one stage, and the income as it entered and as it left (or the run ended).
  struct Span {
    int area = 0, stage = 0;
    double from = 0.0, to = 0.0;
    bool left = false;
    double startIncome = 0.0, endIncome = 0.0;
  };

  // A stretch of play and its (smoothed) income at each end.
  struct Stretch {
    double from = 0.0, to = 0.0;
    double startIncome = 0.0, endIncome = 0.0;
    double Ratio() const;  // infinite from no income
  };

  explicit BalanceFigures(Inputs inputs);

  // The areas' stages in the run, area by area (stages passed before the run and those not
  // reached are left out).
  std::vector<Span> Spans() const;
  // Every stretch of 30 minutes or more between two stage changes (the run's start, any
  // area's advance, everything bought or the run's end), smoothed income at its ends.
  std::vector<Stretch> LongStretches() const;
  // The twenty minutes, from one minute's end to another's and before everything is bought,
  // over which the smoothed income grew least.
  std::optional<Stretch> FlattestWindow() const;

  // The minute's income at a moment: the whole minute that holds it, never one before the
  // first whole minute after the first sale. 0 when no minute of sales was played.
  double MinuteIncome(double seconds) const;
  // The mean of the whole minutes' incomes in the five minutes up to the moment (from the
  // first whole minute of sales on; that minute alone before it).
  double SmoothedIncome(double seconds) const;

  void Report(std::ostream& out) const;

 private:
  // The first row whose minute began after the first sale (rows' size when none).
  std::size_t FindFirstSalesRow() const;
  std::size_t FirstSalesRow() const { return firstSalesRow_; }
  // The row MinuteIncome reads (none before a whole minute of sales).
  std::optional<std::size_t> MinuteRow(double seconds) const;
  double End() const;  // everything bought, else the run's end
  void ReportSpans(std::ostream& out) const;
  void ReportStretches(std::ostream& out) const;
  void ReportPurchases(std::ostream& out) const;
  void ReportOpening(std::ostream& out) const;

  Inputs in_;
  std::size_t firstSalesRow_;
};

}  // namespace cacao
