/*
 * Turns a running simulated game into CSV rows and a balance report by comparing the save's
 * levels, stages and sales with copies kept from the look before. The constructor takes the
 * baseline, Observe then finds what changed since the last look, and Minute adds a row that relies
 * on the stages Observe last stored, so a look comes before the row of the same frame. Observe
 * also refreshes the modelled income, which must still hold the earlier look's value when a
 * purchase is noted. Report reads what has been gathered and changes nothing.
 */
#include "app/SimulationLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>

#include "engine/core/NumberText.h"
#include "game/production/FactoryScript.h"
#include "game/production/ProductionReport.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/SheetLevel.h"
#include "game/state/ValueModel.h"

namespace cacao {
namespace {

constexpr double kMinute = 60.0;
constexpr int kLinks = 4;

// A page never opened has stored no stage yet: it shows stage 1.
int AreaStage(int area) {
  return std::max(1, GameData::GetLevelValue(TableCheck::kAreas[static_cast<std::size_t>(area)]));
}

// A sheet is finished when its table has no value for the next level, so the end follows the
// table's length and no highest level is written here.
bool AtLastLevel(const char* sheet) {
  return !ValueModel::Instance().GetValueByLevel(sheet, SheetLevel::Read(sheet) + 1);
}

}  // namespace

// The baseline has to be read before the game takes its first step, or sales and levels from
// before the log would count as part of the run. A null `csv` keeps the rows in memory only.
SimulationLog::SimulationLog(std::ostream* csv) : csv_(csv) {
  earnedAtLastMinute_ = ProductionReport::Current().coinsEarned;
  earnedAtStart_ = ProductionReport::Current().coinsEarned;
  levels_ = TotalLevels();
  for (int s = 0; s < kSheets; ++s)
    sheetLevels_[static_cast<std::size_t>(s)] = SheetLevel::Read(TableCheck::kSheets[static_cast<std::size_t>(s)]);
  modelled_ = ModelledIncome();
  opening_.startModelled = modelled_;
  for (int a = 0; a < kAreas; ++a) {
    stages_[a] = AreaStage(a);
    // The stage is clamped because it indexes an array that runs from 0 to kLastStage.
    stageAt_[a][static_cast<std::size_t>(std::clamp(stages_[a], 0, TableCheck::kLastStage))] = 0.0;
  }
  if (csv_) *csv_ << CsvHeader() << "\n" << std::flush;
}

int SimulationLog::TotalLevels() {
  int total = 0;
  for (const char* sheet : TableCheck::kSheets) total += SheetLevel::Read(sheet);
  return total;
}

// Asks the save directly, not the log's copies, and stops at the first sheet or area that falls
// short.
bool SimulationLog::EverythingBought() {
  for (const char* sheet : TableCheck::kSheets) {
    if (!AtLastLevel(sheet)) return false;
  }
  for (int a = 0; a < kAreas; ++a) {
    if (AreaStage(a) < TableCheck::kLastStage) return false;
  }
  return true;
}

int SimulationLog::LowestStage() const {
  // Built on the stages stored at the last look, so it lags the save until Observe has run. The
  // clamp keeps it a valid index for slowestMinutes_.
  return std::clamp(*std::min_element(stages_.begin(), stages_.end()), 0, TableCheck::kLastStage);
}

double SimulationLog::ModelledIncome() {
  return static_cast<double>(ChainModel::Compute(ChainInputs::FromGameValue()).incomePerSecond);
}

void SimulationLog::Observe(double seconds) {
  // The entry just added is never older than a minute, so the loop that drops old entries ends
  // before the deque is empty.
  lastMinute_.emplace_back(seconds, ProductionReport::Current().coinsEarned);
  while (lastMinute_.front().first < seconds - kMinute) lastMinute_.pop_front();
  // A purchase shows as a change in the sum of levels, so two levels gained between two looks make
  // one purchase.
  if (const int levels = TotalLevels(); levels != levels_) {
    levels_ = levels;
    NotePurchase(seconds);
    // lastPurchase_ starts at 0, so the first wait runs from the start of the log. With purchases
    // seen at 30 s and 100 s the waits are 30 s and 70 s, and the longest is 70 s from 30 s.
    if (seconds - lastPurchase_ > longestWait_) {
      longestWait_ = seconds - lastPurchase_;
      longestWaitFrom_ = lastPurchase_;
    }
    // The climb to the last stage is where a long wait loses a player: counted on its own.
    if (LowestStage() < TableCheck::kLastStage && seconds - lastPurchase_ > longestClimbWait_) {
      // The stages are refreshed further down, so a purchase seen in the same look as the final
      // advance still belongs to the climb.
      longestClimbWait_ = seconds - lastPurchase_;
      longestClimbWaitFrom_ = lastPurchase_;
    }
    lastPurchase_ = seconds;
  }
  // Must follow NotePurchase, which takes the old value as the income before the purchase.
  modelled_ = ModelledIncome();
  // Kept from before the loop changes the stages, so that NoteOpening can tell that the lowest one
  // moved.
  const int lowestBefore = LowestStage();
  for (int a = 0; a < kAreas; ++a) {
    const int stage = std::clamp(AreaStage(a), 0, TableCheck::kLastStage);
    if (stage == stages_[a]) continue;
    stages_[a] = stage;
    // The first arrival is kept: reaching a stage a second time does not move its time.
    if (!stageAt_[a][static_cast<std::size_t>(stage)]) stageAt_[a][static_cast<std::size_t>(stage)] = seconds;
  }
  NoteOpening(seconds, lowestBefore);
  if (!everythingAt_ && EverythingBought()) everythingAt_ = seconds;
}

// Which sheet rose, and what the chain model made of it: a level that raises nothing is a
// level the tables ask the player to buy for its own sake.
void SimulationLog::NotePurchase(double seconds) {
  Purchase purchase;
  purchase.seconds = seconds;
  purchase.modelledBefore = modelled_;
  purchase.modelledAfter = ModelledIncome();
  for (int s = 0; s < kSheets; ++s) {
    const char* sheet = TableCheck::kSheets[static_cast<std::size_t>(s)];
    const int level = SheetLevel::Read(sheet);
    // The stored level is brought up to date as it is compared, so a change is named in one
    // purchase and not again in the next.
    if (level == sheetLevels_[static_cast<std::size_t>(s)]) continue;
    sheetLevels_[static_cast<std::size_t>(s)] = level;
    purchase.sheets += (purchase.sheets.empty() ? "" : "+") + std::string(sheet);
  }
  purchases_.push_back(std::move(purchase));
}

double SimulationLog::SalesMinute(double seconds) const {
  // Early in the run the span is shorter than a minute: with the oldest look at 0.5 s and this one
  // at 20 s, the sales are divided by 19.5. The very first look has a span of zero and gives 0
  // instead of a division by zero.
  const double span = std::min(kMinute, seconds - lastMinute_.front().first);
  if (!(span > 0.0)) return 0.0;
  return (lastMinute_.back().second - lastMinute_.front().second) / span;
}

void SimulationLog::NoteOpening(double seconds, int lowestBefore) {
  if (!opening_.firstSale && ProductionReport::Current().coinsEarned > earnedAtStart_) opening_.firstSale = seconds;
  // If the first sale is seen at 12.5 s, the first look at or after 72.5 s closes the minute; 300
  // coins earned by then give 5 a second.
  if (opening_.firstSale && !opening_.firstMinuteAt && seconds >= *opening_.firstSale + kMinute) {
    // Nothing was sold before the first sale: the minute counts it too.
    opening_.firstMinuteAt = seconds;
    opening_.firstMinuteMeasured = (ProductionReport::Current().coinsEarned - earnedAtStart_) / kMinute;
  }
  // The lowest stage is the minimum over the areas, so it leaves 1 when the last area does, even
  // if the others advanced long before.
  if (lowestBefore == 1 && LowestStage() > 1) {
    opening_.leftAt = seconds;
    opening_.leftMeasured = SalesMinute(seconds);
    opening_.leftModelled = modelled_;
  }
}

// Expects to be called once per game minute, since the sales since the last call are divided by a
// fixed sixty seconds.
void SimulationLog::Minute(long seconds) {
  Row row;
  row.seconds = seconds;
  row.coins = GameData::GameCoin();
  row.incomePerSecond = (ProductionReport::Current().coinsEarned - earnedAtLastMinute_) / kMinute;
  // Moves the base forward after the income is taken, so the next row counts its own minute alone.
  earnedAtLastMinute_ = ProductionReport::Current().coinsEarned;
  for (int s = 0; s < kSheets; ++s)
    row.levels[static_cast<std::size_t>(s)] = SheetLevel::Read(TableCheck::kSheets[static_cast<std::size_t>(s)]);
  for (int a = 0; a < kAreas; ++a) row.stages[static_cast<std::size_t>(a)] = AreaStage(a);
  row.slowest = ChainModel::Compute(ChainInputs::FromGameValue()).slowest;
  // Without a factory the row keeps its default of 0 units waiting.
  if (const FactoryScript* factory = FactoryScript::Instance.get()) row.unitsWaiting = factory->unitsWaiting();
  row.counts = LifetimeCounts();
  // Once everything is bought no purchase can move the limit: the hours after say nothing
  // about the balance, so they count for no link.
  if (!everythingAt_) ++slowestMinutes_[static_cast<std::size_t>(LowestStage())][static_cast<std::size_t>(row.slowest)];
  rows_.push_back(row);
  if (csv_) *csv_ << CsvLine(row) << "\n" << std::flush;
}

// The column order here has to match the order in which CsvLine writes its figures.
std::string SimulationLog::CsvHeader() {
  std::string header = "time_s,coins,income_per_s";
  for (const char* sheet : TableCheck::kSheets) header += std::string(",") + sheet;
  for (const char* area : TableCheck::kAreas) header += std::string(",") + area + "_stage";
  return header + ",slowest_link,units_waiting" + CountColumns();
}

// Nine significant digits carry every float exactly: two runs that agree print the same text.
std::string SimulationLog::CsvLine(const Row& row) {
  std::ostringstream line;
  line.precision(9);
  line << row.seconds << "," << row.coins << "," << row.incomePerSecond;
  for (const int level : row.levels) line << "," << level;
  for (const int stage : row.stages) line << "," << stage;
  line << "," << ChainLinkName(row.slowest) << "," << row.unitsWaiting;
  return line.str() + CountFigures(row.counts);
}

std::array<double, Tally::kCounts> SimulationLog::LifetimeCounts() {
  std::array<double, Tally::kCounts> counts{};
  for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = Tally::Read(Tally::All[i], Tally::Scope::Lifetime);
  return counts;
}

std::string SimulationLog::CountColumns() {
  // Each name brings its own leading comma, so the text can be appended to a header that already
  // has columns.
  std::string columns;
  for (const Tally::Count count : Tally::All) columns += "," + Tally::SnakeName(count);
  return columns;
}

// The shortest text that reads back as the same double: a count past nine digits keeps its last one.
std::string SimulationLog::CountFigures(const std::array<double, Tally::kCounts>& counts) {
  std::string figures;
  for (const double count : counts) figures += "," + NumberText::ShortestText(count);
  return figures;
}

std::string SimulationLog::Clock(double seconds) {
  // Rounds to whole seconds before splitting, so 59.6 gives 0:01:00 and not a 60 in the seconds
  // place. 3725 gives 1:02:05.
  const long whole = std::lround(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
  return text;
}

void SimulationLog::Report(std::ostream& out, double playedSeconds) const {
  out << "Balance report after " << Clock(playedSeconds) << " of game time\n";
  for (std::size_t n = 0; n < 2; ++n) {
    out << "  purchase " << n + 1 << ": " << (n < purchases_.size() ? Clock(purchases_[n].seconds) : "none") << "\n";
  }
  out << "  purchases in all: " << purchases_.size() << "\n";
  for (int a = 0; a < kAreas; ++a) {
    out << "  " << TableCheck::kAreas[static_cast<std::size_t>(a)] << ":";
    for (int stage = 2; stage <= TableCheck::kLastStage; ++stage) {
      const auto& at = stageAt_[static_cast<std::size_t>(a)][static_cast<std::size_t>(stage)];
      out << "  stage " << stage << " " << (at ? Clock(*at) : "not reached");
    }
    out << "\n";
  }
  out << "  everything bought: " << (everythingAt_ ? Clock(*everythingAt_) : "not within the run") << "\n";
  // The wait still open at the end never entered longestWait_, which grows when a purchase closes
  // a wait. It is printed when it is the longer one, unless nothing was left to buy.
  const double sinceLast = playedSeconds - lastPurchase_;
  out << "  longest wait between two purchases: " << Clock(longestWait_) << " (from " << Clock(longestWaitFrom_) << ")";
  if (sinceLast > longestWait_ && !everythingAt_) out << "; " << Clock(sinceLast) << " since the last one, at the end";
  out << "\n";
  out << "  longest wait before every area reached the last stage: " << Clock(longestClimbWait_) << " (from "
      << Clock(longestClimbWaitFrom_) << ")\n";
  for (int stage = 1; stage <= TableCheck::kLastStage; ++stage) {
    const auto& minutes = slowestMinutes_[static_cast<std::size_t>(stage)];
    int total = 0;
    for (const int m : minutes) total += m;
    // Skips stages that no minute was counted for, which also keeps the percentages below from
    // dividing by zero.
    if (total == 0) continue;
    out << "  slowest link while the lowest stage was " << stage << ":";
    for (int link = 0; link < kLinks; ++link) {
      // The shares are whole-number divisions that drop the remainder: 2 and 1 minutes out of 3
      // print as 66% and 33%, so a line may add up to less than 100.
      if (minutes[static_cast<std::size_t>(link)] == 0) continue;
      out << " " << ChainLinkName(static_cast<ChainLink>(link)) << " "
          << 100 * minutes[static_cast<std::size_t>(link)] / total << "%";
    }
    out << " (" << total << " min)\n";
  }
}

}  // namespace cacao
