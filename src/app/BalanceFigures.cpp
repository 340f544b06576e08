/*
 * Turns the log of one simulated run into income ratios and prints them as indented report lines.
 * The constructor takes the inputs and finds the first whole minute of sales once; the income
 * readings never go before that row, so the chain filling up does not pass for growth. Stage spans
 * read single minutes, while long stretches and twenty-minute windows read five-minute means. Both
 * kinds of reading search the rows by time, so the rows must be in ascending order of seconds.
 * Growth is judged through Stretch::Ratio, which is infinite when there was no income to start
 * from.
 */
#include "app/BalanceFigures.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>

#include "game/state/RateText.h"

namespace cacao {
namespace {

// A row carries the second its minute ended, so taking this off gives the second it began.
constexpr double kMinute = 60.0;

// As the main page writes a rate: two decimals below 100 a second, the short text above.
std::string Income(double perSecond) { return RateText::PerSecond(static_cast<float>(perSecond)) + "/s"; }

// An infinite ratio is put into words. 2.5 gives "x2.50" and 250.4 gives "x250"; the precision is
// chosen before rounding, so 99.999 still reads "x100.00".
std::string RatioText(double ratio) {
  if (!std::isfinite(ratio)) return "from no income";
  std::ostringstream text;
  // Two decimals where a ratio is near the aims; whole numbers where it is far past them.
  text << "x" << std::fixed << std::setprecision(ratio < 100.0 ? 2 : 0) << ratio;
  return text.str();
}

// The index is not checked: the area must be one that Spans numbers, from 0 up.
const char* AreaName(int area) { return TableCheck::kAreas[static_cast<std::size_t>(area)]; }

}  // namespace

// The rows and purchases are copied into vectors of their own, so the figures do not depend on the
// log staying alive.
BalanceFigures::Inputs BalanceFigures::Inputs::From(const SimulationLog& log, double playedSeconds) {
  Inputs in;
  in.rows = log.rows();
  in.stageAt = log.stageAt();
  in.purchases = log.purchases();
  in.opening = log.opening();
  in.everythingAt = log.everythingAt();
  in.playedSeconds = playedSeconds;
  return in;
}

double BalanceFigures::Stretch::Ratio() const {
  // Written as a negated test so that a NaN start counts as no income too. Infinity loses against
  // a finite ratio, so a start without sales is not picked as the weakest stretch while a measured
  // one exists.
  if (!(startIncome > 0.0)) return std::numeric_limits<double>::infinity();
  return endIncome / startIncome;
}

// FindFirstSalesRow reads in_, so in_ must stay declared before firstSalesRow_ in the class:
// members are initialised in that order.
BalanceFigures::BalanceFigures(Inputs inputs) : in_(std::move(inputs)), firstSalesRow_(FindFirstSalesRow()) {}

// A minute already running at the first sale is passed over. With the first sale at 90 s, the row
// of 120 s began at 60 s and is skipped; the row of 180 s began at 120 s and is taken.
std::size_t BalanceFigures::FindFirstSalesRow() const {
  if (!in_.opening.firstSale) return in_.rows.size();
  const double firstSale = *in_.opening.firstSale;
  const auto row = std::find_if(in_.rows.begin(), in_.rows.end(), [firstSale](const SimulationLog::Row& r) {
    return static_cast<double>(r.seconds) - kMinute >= firstSale;
  });
  return static_cast<std::size_t>(row - in_.rows.begin());
}

double BalanceFigures::End() const { return in_.everythingAt.value_or(in_.playedSeconds); }

// A moment on a minute's end belongs to that minute: 120 s reads the row of 120 s, 121 s the row
// of 180 s.
std::optional<std::size_t> BalanceFigures::MinuteRow(double seconds) const {
  const std::size_t first = FirstSalesRow();
  if (first >= in_.rows.size()) return std::nullopt;
  const auto holding =
      std::lower_bound(in_.rows.begin(), in_.rows.end(), seconds,
                       [](const SimulationLog::Row& r, double at) { return static_cast<double>(r.seconds) < at; });
  // A moment after the last whole minute (the run's end between two rows) reads the last one.
  const std::size_t row =
      holding == in_.rows.end() ? in_.rows.size() - 1 : static_cast<std::size_t>(holding - in_.rows.begin());
  // An early moment is moved up to the first whole minute of sales.
  return std::max(row, first);
}

double BalanceFigures::MinuteIncome(double seconds) const {
  const std::optional<std::size_t> row = MinuteRow(seconds);
  return row ? in_.rows[*row].incomePerSecond : 0.0;
}

// The window leaves out its start and includes its end: at 600 s it holds the rows of 360, 420,
// 480, 540 and 600 s, and the row of 300 s is outside.
double BalanceFigures::SmoothedIncome(double seconds) const {
  const std::size_t first = FirstSalesRow();
  if (first >= in_.rows.size()) return 0.0;
  // The rows are a minute apart in time order: the window is a run of them.
  const auto ending = [this](double t) {
    return static_cast<std::size_t>(
        std::upper_bound(in_.rows.begin(), in_.rows.end(), t,
                         [](double at, const SimulationLog::Row& r) { return at < static_cast<double>(r.seconds); }) -
        in_.rows.begin());
  };
  // Soon after the first sales the window is cut at the first sales row, so the sum is divided by
  // the rows really in it, not by five.
  const std::size_t from = std::max(first, ending(seconds - kSmoothing)), to = ending(seconds);
  // The moment lies before the end of the first sales minute, so no row is in the window and
  // dividing would be by zero.
  if (from >= to) return in_.rows[first].incomePerSecond;
  double sum = 0.0;
  for (std::size_t r = from; r < to; ++r) sum += in_.rows[r].incomePerSecond;
  return sum / static_cast<double>(to - from);
}

// Stages are counted from 1 and index the times directly. A stage without a time gives no span.
std::vector<BalanceFigures::Span> BalanceFigures::Spans() const {
  std::vector<Span> spans;
  for (int a = 0; a < SimulationLog::kAreas; ++a) {
    const auto& at = in_.stageAt[static_cast<std::size_t>(a)];
    for (int stage = 1; stage <= TableCheck::kLastStage; ++stage) {
      const auto& from = at[static_cast<std::size_t>(stage)];
      if (!from) continue;
      Span span;
      span.area = a;
      span.stage = stage;
      span.from = *from;
      const auto* next = stage < TableCheck::kLastStage ? &at[static_cast<std::size_t>(stage + 1)] : nullptr;
      // The last stage has no next one, and a next stage without a time was not reached; both
      // spans run to the end of play with left false.
      span.left = next && next->has_value();
      span.to = span.left ? **next : in_.playedSeconds;
      span.startIncome = MinuteIncome(span.from);
      span.endIncome = MinuteIncome(span.to);
      spans.push_back(span);
    }
  }
  return spans;
}

// Cuts the run at its stage changes and keeps the gaps of at least 1800 s. Changes at 1200 and
// 3600 s with an end at 5000 s give gaps of 1200, 2400 and 1400 s, and only the middle one stays.
std::vector<BalanceFigures::Stretch> BalanceFigures::LongStretches() const {
  const double end = End();
  std::vector<double> changes{0.0};
  for (const auto& area : in_.stageAt) {
    for (const auto& at : area) {
      // The strict bounds keep the start and the end from being listed twice. Two areas changing
      // at the same moment leave a gap of zero, which the length test drops.
      if (at && *at > 0.0 && *at < end) changes.push_back(*at);
    }
  }
  std::sort(changes.begin(), changes.end());
  // Each change kept is below the end, so adding it after the sort keeps the order.
  changes.push_back(end);
  std::vector<Stretch> stretches;
  for (std::size_t c = 0; c + 1 < changes.size(); ++c) {
    if (changes[c + 1] - changes[c] < kLongStretch) continue;
    stretches.push_back({changes[c], changes[c + 1], SmoothedIncome(changes[c]), SmoothedIncome(changes[c + 1])});
  }
  return stretches;
}

// Tries a window from each minute's end on: a row of 180 s is compared with 1380 s. The strict
// comparison keeps the earliest of equal windows.
std::optional<BalanceFigures::Stretch> BalanceFigures::FlattestWindow() const {
  std::optional<Stretch> flattest;
  for (std::size_t r = FirstSalesRow(); r < in_.rows.size(); ++r) {
    const double from = static_cast<double>(in_.rows[r].seconds);
    const double to = from + kFlatWindow;
    // The rows ascend, so the windows after this one would end too late as well.
    if (to > End()) break;
    const Stretch window{from, to, SmoothedIncome(from), SmoothedIncome(to)};
    if (!flattest || window.Ratio() < flattest->Ratio()) flattest = window;
  }
  return flattest;
}

void BalanceFigures::Report(std::ostream& out) const {
  ReportSpans(out);
  ReportStretches(out);
  ReportPurchases(out);
  ReportOpening(out);
}

void BalanceFigures::ReportSpans(std::ostream& out) const {
  const std::size_t first = FirstSalesRow();
  // The second at which the first sales row began. Without sales it is infinite, so each span is
  // reported as over before a whole minute of sales.
  const double firstWholeMinute = first < in_.rows.size() ? static_cast<double>(in_.rows[first].seconds) - kMinute
                                                          : std::numeric_limits<double>::infinity();
  for (const Span& span : Spans()) {
    out << "  income in " << AreaName(span.area) << " stage " << span.stage << " (" << SimulationLog::Clock(span.from)
        << " to " << (span.left ? "" : "the end, ") << SimulationLog::Clock(span.to) << "): ";
    if (span.to <= firstWholeMinute) {
      out << "over before a whole minute of sales\n";
    } else if (MinuteRow(span.from) == MinuteRow(span.to)) {
      // Both ends read the same row, so a ratio would be 1 whatever happened; one income is
      // printed instead.
      out << Income(span.endIncome) << ", all in one minute\n";
    } else {
      out << Income(span.startIncome) << " to " << Income(span.endIncome) << ", "
          << RatioText(Stretch{span.from, span.to, span.startIncome, span.endIncome}.Ratio()) << "\n";
    }
  }
}

void BalanceFigures::ReportStretches(std::ostream& out) const {
  const std::vector<Stretch> stretches = LongStretches();
  out << "  weakest stretch of 30 min or more without a stage change: ";
  if (stretches.empty()) {
    out << "none\n";
  } else {
    const auto weakest = std::min_element(stretches.begin(), stretches.end(),
                                          [](const Stretch& a, const Stretch& b) { return a.Ratio() < b.Ratio(); });
    const auto below =
        std::count_if(stretches.begin(), stretches.end(), [](const Stretch& s) { return s.Ratio() < kStretchAim; });
    out << SimulationLog::Clock(weakest->from) << " to " << SimulationLog::Clock(weakest->to) << ", 5-min income "
        << Income(weakest->startIncome) << " to " << Income(weakest->endIncome) << ", " << RatioText(weakest->Ratio())
        << " (" << stretches.size() << " such stretches, " << below << " below " << RatioText(kStretchAim) << ")\n";
  }
  out << "  flattest 20 min before everything was bought: ";
  if (const std::optional<Stretch> flattest = FlattestWindow()) {
    out << "from " << SimulationLog::Clock(flattest->from) << " to " << SimulationLog::Clock(flattest->to)
        << ", 5-min income " << Income(flattest->startIncome) << " to " << Income(flattest->endIncome) << ", "
        << RatioText(flattest->Ratio()) << " (aim: " << RatioText(kWindowAim) << " or more)\n";
  } else {
    out << "none played\n";
  }
}

void BalanceFigures::ReportPurchases(std::ostream& out) const {
  const auto raised = std::count_if(in_.purchases.begin(), in_.purchases.end(), [](const SimulationLog::Purchase& p) {
    return p.modelledAfter > p.modelledBefore;
  });
  out << "  purchases that raised the modelled income: " << raised << " of " << in_.purchases.size();
  // Whole-number division rounds down: 2 of 3 gives 66%. The empty check also prevents a division
  // by zero.
  if (!in_.purchases.empty()) out << " (" << 100 * raised / static_cast<long>(in_.purchases.size()) << "%)";
  out << "\n";
  for (std::size_t n = 0; n < std::min<std::size_t>(3, in_.purchases.size()); ++n) {
    const SimulationLog::Purchase& p = in_.purchases[n];
    out << "  purchase " << n + 1 << " (" << p.sheets << " at " << SimulationLog::Clock(p.seconds)
        << "): modelled income " << Income(p.modelledBefore) << " to " << Income(p.modelledAfter) << ", "
        << (p.modelledAfter > p.modelledBefore ? "raised" : "not raised") << "\n";
  }
}

// Only leftAt and firstMinuteAt are tested, so the log must set the modelled and measured incomes
// that belong to them at the same time.
void BalanceFigures::ReportOpening(std::ostream& out) const {
  const SimulationLog::Opening& o = in_.opening;
  out << "  stage 1 income ";
  if (!o.leftAt) {
    out << "not measured: the last area did not leave stage 1 in the run\n";
    return;
  }
  // Goes through Stretch so that a start without income reads the same here as in the other lines;
  // the times play no part in the ratio.
  const auto ratio = [](double from, double to) { return Stretch{0.0, 0.0, from, to}.Ratio(); };
  out << "grew " << RatioText(ratio(o.startModelled, *o.leftModelled)) << " modelled from the start ("
      << Income(o.startModelled) << " to " << Income(*o.leftModelled) << " when the last area left stage 1 at "
      << SimulationLog::Clock(*o.leftAt) << ")";
  // The measured figure needs a minute of sales before the stage ends.
  if (o.firstMinuteAt && *o.leftAt >= *o.firstMinuteAt) {
    out << ", " << RatioText(ratio(*o.firstMinuteMeasured, *o.leftMeasured))
        << " measured from a minute after the first sale (" << Income(*o.firstMinuteMeasured) << " at "
        << SimulationLog::Clock(*o.firstMinuteAt) << " to " << Income(*o.leftMeasured) << ")";
  }
  out << "\n";
}

}  // namespace cacao
