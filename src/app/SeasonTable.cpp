/*
 * Builds one row a season from the game's state and prints the rows as a table. The constructor
 * opens the first row, so the last row stands for the season in progress. Observe updates that
 * row, or completes it and opens the next once the season number has changed. Its times must not
 * run backwards, since the spans are differences from a row's start. Report only reads the rows,
 * and measures an unsold season up to the time it is given.
 */
#include "app/SeasonTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/SaleRule.h"
#include "app/SessionTable.h"
#include "app/SimulationLog.h"
#include "game/state/GameData.h"
#include "game/state/NumUtil.h"
#include "game/state/Season.h"
#include "game/state/TableCheck.h"

namespace cacao {
namespace {

bool EveryAreaAtTheLastStage() {
  return std::all_of(TableCheck::kAreas.begin(), TableCheck::kAreas.end(),
                     [](const char* area) { return GameData::GetLevelValue(area) >= TableCheck::kLastStage; });
}

std::string Multiplier(float multiplier) {
  char text[32];
  std::snprintf(text, sizeof text, "x%.2f", static_cast<double>(multiplier));
  return text;
}

std::string Percent(double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f %%", share * 100.0);
  return text;
}

}  // namespace

SeasonTable::SeasonTable(bool daysAndHours) : daysAndHours_(daysAndHours) { rows_.push_back(Begin(0.0)); }

SeasonTable::Row SeasonTable::Begin(double now) const {
  Row row;
  row.number = Season::Number();
  row.startedAt = now;
  row.beansAtStart = Season::Beans();
  row.multiplier = Season::IncomeMultiplier();
  row.sales = Season::SeasonSales();
  return row;
}

void SeasonTable::Observe(double now) {
  // The sale's beans are already counted here: a row that began with 4 and finds 10 gained 6, and
  // the new row begins with 10. The sold row keeps the sales figure of the look before.
  if (Season::Number() != rows_.back().number) {
    Row& sold = rows_.back();
    sold.soldAfter = now - sold.startedAt;
    sold.beansGained = Season::Beans() - sold.beansAtStart;
    rows_.push_back(Begin(now));
    return;
  }
  Row& row = rows_.back();
  row.sales = Season::SeasonSales();
  // Set once, by the first look that finds it so; the time is therefore only as fine as the
  // spacing of the looks.
  if (!row.lastStageAfter && EveryAreaAtTheLastStage()) row.lastStageAfter = now - row.startedAt;
  if (!row.everythingAfter && SimulationLog::EverythingBought()) row.everythingAfter = now - row.startedAt;
}

std::string SeasonTable::Moment(double seconds) const {
  return daysAndHours_ ? SessionTable::DayAndClock(seconds) : SimulationLog::Clock(seconds);
}

void SeasonTable::Report(std::ostream& out, double now) const {
  out << "Seasons (a sale once it raises every sale x" << SaleRule::kWorthFactor << ", or after "
      << SimulationLog::Clock(SaleRule::kPatience) << " unable to buy)\n";
  char line[256];
  const std::string last = "stage " + std::to_string(TableCheck::kLastStage);
  std::snprintf(line, sizeof line, "  %6s  %-12s %10s %10s %10s %10s %10s  %s\n", "season", "starts", "length",
                last.c_str(), "everything", "sales", "beans", "multiplier");
  out << line;
  for (const Row& row : rows_) {
    // A season begun at 5000 s and still unsold at 6200 s shows the 1200 s it has run so far.
    const double length = row.soldAfter ? *row.soldAfter : now - row.startedAt;
    const std::string beans = row.soldAfter ? "+" + std::to_string(row.beansGained) : "-";
    // The temporary strings behind these c_str() pointers live until the whole call has ended, so
    // they need no names of their own.
    std::snprintf(line, sizeof line, "  %6d  %-12s %10s %10s %10s %10s %10s  %s%s\n", row.number,
                  Moment(row.startedAt).c_str(), SimulationLog::Clock(length).c_str(),
                  row.lastStageAfter ? SimulationLog::Clock(*row.lastStageAfter).c_str() : "-",
                  row.everythingAfter ? SimulationLog::Clock(*row.everythingAfter).c_str() : "-",
                  NumUtil::NumToString(row.sales).c_str(), beans.c_str(), Multiplier(row.multiplier).c_str(),
                  row.soldAfter ? "" : " (not sold)");
    out << line;
  }
  ReportComparisons(out);
  if (daysAndHours_) ReportGaps(out, now);
}

// Each season's time to the last stage against the season before it.
void SeasonTable::ReportComparisons(std::ostream& out) const {
  for (std::size_t s = 1; s < rows_.size(); ++s) {
    const Row& before = rows_[s - 1];
    const Row& row = rows_[s];
    if (!before.lastStageAfter || !row.lastStageAfter) continue;
    // Below 100 % means faster than the season before: 1800 s against 2400 s prints "75 %".
    out << "  season " << row.number << " reached stage " << TableCheck::kLastStage << " in "
        << Percent(*row.lastStageAfter / *before.lastStageAfter) << " of season " << before.number << "'s time\n";
  }
}

// How long the player went without a sale: from the first session to the first sale, between
// sales, and from the last sale to the end.
void SeasonTable::ReportGaps(std::ostream& out, double now) const {
  // With seasons starting at days 0, 5 and 12 and the run ending at 15, the stretches are 5, 7 and
  // 3 days: the report gives 7.0, from the start of the second season. Of equal stretches the
  // earliest is kept.
  double longest = 0.0, from = 0.0, previous = rows_.front().startedAt;
  for (std::size_t s = 1; s < rows_.size(); ++s) {
    if (rows_[s].startedAt - previous > longest) {
      longest = rows_[s].startedAt - previous;
      from = previous;
    }
    previous = rows_[s].startedAt;
  }
  // The stretch still open at the end counts as well; without a sale it is the only one.
  if (now - previous > longest) {
    longest = now - previous;
    from = previous;
  }
  char days[32];
  std::snprintf(days, sizeof days, "%.1f", longest / SessionTable::kDay);
  out << "  sales taken: " << rows_.size() - 1 << "; the longest stretch without one: " << days << " days (from "
      << Moment(from) << ")\n";
}

}  // namespace cacao
