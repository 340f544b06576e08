#include "game/seasons/SeasonForecast.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "game/state/AreaModel.h"
#include "game/state/StoreKeys.h"
#include "game/state/TableCheck.h"
#include "game/state/ValueModel.h"

namespace cacao {
namespace {

// A season buys a few hundred levels; a table whose costs never end stops here.
constexpr int kMostSteps = 100000;
// A level that raises nothing now is bought first when it costs less than this share of the
// best payback's (the simulated player's rule, so the two read side by side).
constexpr double kFillerShare = 0.25;

const ValueVO* RowAt(const SeasonForecast::Sheet& sheet, int level) { return ValueModel::FindLevel(sheet.rows, level); }

int FirstLevel(const SeasonForecast::Sheet& sheet) {
  int first = std::numeric_limits<int>::max();
  for (const ValueVO& row : sheet.rows) first = std::min(first, row.Level);
  return sheet.rows.empty() ? 0 : first;
}

// The season as it runs: each area's stage and each sheet's level.
class Run {
 public:
  Run(const SeasonForecast::Tables& tables, double multiplier) : tables_(tables), multiplier_(multiplier) {
    inputs_.LineCount = 1;
    for (const SeasonForecast::Area& area : tables.areas) {
      stages_.push_back(1);
      levels_.emplace_back();
      for (const SeasonForecast::Sheet& sheet : area.sheets) {
        levels_.back().push_back(FirstLevel(sheet));
        if (const ValueVO* row = RowAt(sheet, levels_.back().back()))
          inputs_ = inputs_.WithValue(sheet.name, row->Value);
      }
    }
  }

  double Income(const ChainInputs& inputs) const {
    return static_cast<double>(ChainModel::Compute(inputs, tables_.constants).incomePerSecond) * multiplier_;
  }

  bool AllAtLastStage() const {
    return std::all_of(stages_.begin(), stages_.end(), [this](int s) { return s >= tables_.lastStage; });
  }

  // The page's advance shows when the rows' levels add up to their stage maxima: a row counts
  // against its own stage's maximum in the area's stage, against the next row's once the area
  // has moved past it, and a locked row against nothing.
  bool StageFull(std::size_t a) const {
    int levels = 0, maxima = 0;
    const int stage = stages_[a];
    for (std::size_t s = 0; s < tables_.areas[a].sheets.size(); ++s) {
      const SeasonForecast::Sheet& sheet = tables_.areas[a].sheets[s];
      const ValueVO* row = RowAt(sheet, levels_[a][s]);
      if (!row) continue;
      const ValueVO* next = RowAt(sheet, levels_[a][s] + 1);
      const ValueVO& counted = row->Stage == stage || !next ? *row : *next;
      levels += levels_[a][s];
      maxima += stage < row->Stage ? 0 : counted.StageMaxLevel;
    }
    return levels == maxima;
  }

  // Every advance the stages allow; true when one was taken.
  bool Advance() {
    for (std::size_t a = 0; a < stages_.size(); ++a) {
      if (stages_[a] < tables_.lastStage && StageFull(a)) {
        ++stages_[a];
        return true;
      }
    }
    return false;
  }

  struct Choice {
    std::size_t area = 0, sheet = 0;
    double cost = 0.0;
    bool found = false;
  };

  // The greedy player's next level among the open rows: unlocked, below the sheet's last
  // level and not held at the stage's maximum.
  Choice Next() const {
    Choice best, cheapest, cheapestIdle;
    double bestPayback = std::numeric_limits<double>::infinity();
    const double income = Income(inputs_);
    for (std::size_t a = 0; a < stages_.size(); ++a) {
      for (std::size_t s = 0; s < tables_.areas[a].sheets.size(); ++s) {
        const SeasonForecast::Sheet& sheet = tables_.areas[a].sheets[s];
        const int level = levels_[a][s];
        const ValueVO* row = RowAt(sheet, level);
        const ValueVO* next = RowAt(sheet, level + 1);
        if (!row || !next || row->Stage > stages_[a]) continue;
        if (level >= row->StageMaxLevel && row->Stage == stages_[a]) continue;
        const Choice here{a, s, static_cast<double>(row->Cost), true};
        if (!cheapest.found || here.cost < cheapest.cost) cheapest = here;
        const double gain = Income(inputs_.WithValue(sheet.name, next->Value)) - income;
        if (!(gain > 0.0)) {
          if (!cheapestIdle.found || here.cost < cheapestIdle.cost) cheapestIdle = here;
          continue;
        }
        if (here.cost / gain < bestPayback) {
          bestPayback = here.cost / gain;
          best = here;
        }
      }
    }
    if (best.found && cheapestIdle.found && cheapestIdle.cost < kFillerShare * best.cost) return cheapestIdle;
    return best.found ? best : cheapest;
  }

  // Waits until the level is earned and buys it; false when the income never earns it.
  bool Buy(const Choice& choice) {
    const double income = Income(inputs_);
    if (coins_ < choice.cost) {
      if (!(income > 0.0)) return false;
      const double wait = (choice.cost - coins_) / income;
      seconds_ += wait;
      coins_ += wait * income;
    }
    coins_ -= choice.cost;
    const SeasonForecast::Sheet& sheet = tables_.areas[choice.area].sheets[choice.sheet];
    int& level = levels_[choice.area][choice.sheet];
    ++level;
    if (const ValueVO* row = RowAt(sheet, level)) inputs_ = inputs_.WithValue(sheet.name, row->Value);
    ++purchases_;
    return true;
  }

  SeasonForecast::Result Play() {
    coins_ = static_cast<double>(tables_.startingCoins);
    for (int step = 0; step < kMostSteps; ++step) {
      if (AllAtLastStage()) return {true, seconds_, purchases_};
      if (Advance()) continue;
      const Choice choice = Next();
      if (!choice.found || !Buy(choice)) break;
    }
    return {false, std::numeric_limits<double>::infinity(), purchases_};
  }

 private:
  const SeasonForecast::Tables& tables_;
  double multiplier_;
  ChainInputs inputs_{};
  std::vector<int> stages_;
  std::vector<std::vector<int>> levels_;
  double coins_ = 0.0, seconds_ = 0.0;
  int purchases_ = 0;
};

}  // namespace

SeasonForecast::Tables SeasonForecast::Tables::FromGame() {
  Tables tables;
  tables.constants = ChainConstants::FromTables();
  tables.lastStage = TableCheck::kLastStage;
  tables.startingCoins = StoreKeys::GameCoinDefault;
  for (const char* name : TableCheck::kAreas) {
    Area area{name, {}};
    for (const AreaVO& entry : AreaModel::Instance().GetValueByName(name)) {
      const auto rows = ValueModel::Instance().GetSheet(entry.SheetName);
      area.sheets.push_back({entry.SheetName, rows ? *rows : std::vector<ValueVO>{}});
    }
    tables.areas.push_back(std::move(area));
  }
  return tables;
}

SeasonForecast::Result SeasonForecast::Season(const Tables& tables, double multiplier) {
  if (!(multiplier > 0.0) || !std::isfinite(multiplier)) return {false, std::numeric_limits<double>::infinity(), 0};
  return Run(tables, multiplier).Play();
}

SeasonForecast::Result SeasonForecast::Season(double multiplier) { return Season(Tables::FromGame(), multiplier); }

}  // namespace cacao
