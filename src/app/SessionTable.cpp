/*
 * Sets out the recorded sessions as a text report or as CSV rows. Report prints the plan and a
 * line a session, then the summaries by day and by purchase, which walk the same list again.
 * Sessions must be added in time order, since the last one settles how many days are reported and
 * the last match settles a day's closing income. The CSV functions are static and need no table,
 * but the header and the line must keep the same columns in the same order.
 */
#include "app/SessionTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>

#include "app/SimulationLog.h"
#include "engine/core/NumberText.h"
#include "game/state/NumUtil.h"

namespace cacao {
namespace {

std::string Amount(float coins) { return NumUtil::NumToString(coins); }
// A tenth of a coin shows while the income is small, the game's own figures after.
std::string Rate(double perSecond) {
  // Written as a negation so that a NaN takes this branch too.
  if (!(perSecond < 1000.0)) return NumUtil::NumToString(perSecond) + "/s";
  char text[32];
  const auto written = NumberText::Fixed(text, text + sizeof text, perSecond, 1);
  return std::string(text, written.ptr) + "/s";
}

std::string Stages(const SessionTable::Session& session) {
  std::string text;
  for (const int stage : session.stages) text += (text.empty() ? "" : "/") + std::to_string(stage);
  return text;
}

// "1, 2 and 5"
std::string Listed(const std::vector<int>& numbers) {
  std::string text;
  // The first place is tested before the last, so a single number stands bare: {4} gives "4" and
  // {4, 6} gives "4 and 6".
  for (std::size_t i = 0; i < numbers.size(); ++i)
    text += (i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ") + std::to_string(numbers[i]);
  return text;
}

}  // namespace

// Second 86399 is still day 1, and 86400 opens day 2.
int SessionTable::DayOf(double seconds) { return static_cast<int>(std::floor(seconds / kDay)) + 1; }

std::string SessionTable::DayAndClock(double seconds) {
  // Rounded down first, so a minute shows only once it has begun: 224459 s is 3740 whole minutes,
  // which reads "day 3 14:20".
  const long minutes = std::lround(std::floor(seconds / 60.0));
  char text[48];
  std::snprintf(text, sizeof text, "day %d %02ld:%02ld", DayOf(seconds), minutes / 60 % 24, minutes % 60);
  return text;
}

void SessionTable::Report(std::ostream& out) const {
  out << "Sessions: " << plan_.count << " of " << NumberText::ShortestText(plan_.minutes) << " min, "
      << NumberText::ShortestText(plan_.hours) << " h away between them\n";
  char line[256];
  std::snprintf(line, sizeof line, "  %7s  %-12s %10s %10s %10s %10s %10s %6s %10s %7s  %s\n", "session", "starts",
                "on return", "offered", "paid", "at start", "at end", "bought", "income", "stages", "sale");
  out << line;
  for (const Session& s : sessions_) {
    const bool page = s.offered > 0.0f || s.paid > 0.0f;  // a fresh game, or a return too soon, has none
    std::snprintf(line, sizeof line, "  %7d  %-12s %10s %10s %10s %10s %10s %6d %10s %7s  %s\n", s.number,
                  DayAndClock(s.startsAt).c_str(), Amount(s.coinsOnReturn).c_str(),
                  page ? Amount(s.offered).c_str() : "-", page ? Amount(s.paid).c_str() : "-",
                  Amount(s.coinsAtStart).c_str(), Amount(s.coinsAtEnd).c_str(), s.purchases,
                  Rate(s.incomeAtEnd).c_str(), Stages(s).c_str(), s.saleTaken ? "yes" : "no");
    out << line;
  }
  ReportDays(out);
  ReportPurchases(out);
}

// Each day closes on the income of its last session: what the player left running that night.
void SessionTable::ReportDays(std::ostream& out) const {
  // Without sessions there is no back() to take the last day from.
  if (sessions_.empty()) return;
  const int lastDay = DayOf(sessions_.back().startsAt + sessions_.back().playedSeconds);
  std::optional<double> before;
  std::vector<int> notAbove;
  for (int day = 1; day <= lastDay; ++day) {
    const Session* last = nullptr;
    for (const Session& s : sessions_) {
      // A session belongs to the day it ends on: one begun at 86000 s and played for 1200 s ends
      // at 87200 s, on day 2. Later matches overwrite earlier ones, which leaves the day's last
      // session.
      if (DayOf(s.startsAt + s.playedSeconds) == day) last = &s;
    }
    out << "  day " << day << ": ";
    if (!last) {
      out << "no session ended\n";
      // The figure to compare with stays as it was, so when no session ended on day 2, day 3 is
      // measured against day 1.
      continue;
    }
    out << Rate(last->incomeAtEnd) << " at the end (session " << last->number << "; modelled "
        << Rate(last->modelledAtEnd) << ")";
    if (before) {
      // An equal income counts as not above.
      const bool above = last->incomeAtEnd > *before;
      out << (above ? ", above" : ", not above") << " the day before's " << Rate(*before);
      if (!above) notAbove.push_back(day);
    }
    out << "\n";
    before = last->incomeAtEnd;
  }
  out << "  income at the end of each day above the day before: "
      << (notAbove.empty() ? "yes" : "no (day " + Listed(notAbove) + ")") << "\n";
}

void SessionTable::ReportPurchases(std::ostream& out) const {
  std::vector<int> without;
  std::optional<int> everything;
  for (const Session& s : sessions_) {
    if (s.purchases == 0) without.push_back(s.number);
    // Only the first session that ended with everything bought is kept.
    if (!everything && s.everythingBought) everything = s.number;
  }
  out << "  a purchase in every session: " << (without.empty() ? "yes" : "no (none in session " + Listed(without) + ")")
      << "\n";
  out << "  everything bought: "
      << (everything ? "by the end of session " + std::to_string(*everything) + ", nothing left to buy after it"
                     : std::string("not within the sessions"))
      << "\n";
}

std::string SessionTable::CsvHeader() {
  std::string header =
      "session,starts_at_s,played_s,coins_on_return,offered,paid,coins_at_start,coins_at_end,purchases,income_per_s,"
      "modelled_per_s";
  // One column an area, in the order of kAreas, which also sizes the stages that CsvLine writes.
  for (const char* area : TableCheck::kAreas) header += std::string(",") + area + "_stage";
  // The count columns are joined without a comma here, and CsvLine joins their figures the same
  // way, so the two must change together.
  return header + ",everything_bought,sale_taken" + SimulationLog::CountColumns();
}

// Nine significant digits carry every float exactly, as the minute rows do.
std::string SessionTable::CsvLine(const Session& s) {
  std::ostringstream line;
  // This holds for the doubles on the line as well, which are rounded to nine digits.
  line.precision(9);
  line << s.number << "," << s.startsAt << "," << s.playedSeconds << "," << s.coinsOnReturn << "," << s.offered << ","
       << s.paid << "," << s.coinsAtStart << "," << s.coinsAtEnd << "," << s.purchases << "," << s.incomeAtEnd << ","
       << s.modelledAtEnd;
  for (const int stage : s.stages) line << "," << stage;
  line << "," << (s.everythingBought ? 1 : 0) << "," << (s.saleTaken ? 1 : 0);
  return line.str() + SimulationLog::CountFigures(s.counts);
}

}  // namespace cacao
