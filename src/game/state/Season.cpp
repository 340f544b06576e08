/*
 * Keeps the season's number, beans and sales totals in the settings store, and works out from them
 * the factor on a sale and the beans that selling the works would give. The getters go through
 * ReadCount or ReadSales, which replace a damaged value and save at once, so even a read can
 * write. AddSale only sets the totals and leaves the commit to its caller.
 */
#include "game/state/Season.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/state/AreaNames.h"
#include "game/state/GameData.h"
#include "game/state/GloBalModel.h"
#include "game/state/SalesBonus.h"
#include "game/state/SheetLevel.h"
#include "game/state/StoreKeys.h"
#include "game/state/TableCheck.h"
#include "game/state/ValueModel.h"

namespace cacao {
namespace {

// The stored count as the nearest value in [low, high]. A count stored as a float (a damaged or
// hand-edited save) is read as its amount; not a number counts as `fallback`.
int ReadCount(const char* key, int fallback, int low, int high) {
  SettingsStore& store = GameData::Store();
  const std::optional<SettingsStore::ValueType> type = store.TypeOf(key);
  // An absent key is no damage: the fallback is returned with nothing logged or written.
  if (!type) return fallback;
  double amount = std::numeric_limits<double>::quiet_NaN();  // a text is no count
  if (*type == SettingsStore::ValueType::Int) {
    const int stored = store.GetInt(key, fallback);
    if (stored >= low && stored <= high) return stored;
    amount = stored;
  } else if (*type == SettingsStore::ValueType::Float) {
    amount = store.GetFloat(key, 0.0f);
  }
  // A season of 0 becomes 1, and beans stored as the float 12.7 become 12. Not a number must be
  // caught before the cast, where it would be undefined.
  const int mended = std::isnan(amount) ? fallback : static_cast<int>(std::clamp(amount, double(low), double(high)));
  Log::Error("the saved ", key, " was unusable (", amount, "); it counts as ", mended);
  // Stored as an int within range, so the next read returns early and logs nothing.
  store.SetInt(key, mended);
  GameData::SaveNow();
  return mended;
}

// A stored sum as a finite amount of at least 0; a damaged one counts as 0 (logged, mended).
double ReadSales(const char* key) {
  SettingsStore& store = GameData::Store();
  const float stored = store.GetFloat(key, 0.0f);
  if (std::isfinite(stored) && stored >= 0.0f) return stored;
  // Positive infinity becomes the largest float; negative values and not a number become 0, as
  // both fail the comparison.
  const float mended = stored > 0.0f ? std::numeric_limits<float>::max() : 0.0f;
  Log::Error("the saved ", key, " was unusable (", stored, "); it counts as ", mended);
  store.SetFloat(key, mended);
  GameData::SaveNow();
  return mended;
}

// Sums are made in double and held at the largest float, because a stored infinity would be read
// back as damage.
float Saturated(double sum) {
  return sum < std::numeric_limits<float>::max() ? static_cast<float>(sum) : std::numeric_limits<float>::max();
}

}  // namespace

int Season::Number() { return ReadCount(StoreKeys::Season, 1, 1, kMaxSeason); }

int Season::Beans() { return ReadCount(StoreKeys::GoldenBeans, 0, 0, kMaxBeans); }

double Season::SeasonSales() { return ReadSales(StoreKeys::SeasonSales); }

double Season::LifetimeSales() { return ReadSales(StoreKeys::LifetimeSales); }

float Season::MultiplierFor(int beans) {
  const int counted = std::clamp(beans, 0, kMaxBeans);
  // With 10 beans at 0.02 each the bean part is 1.2; a shop factor of 1.5 makes it 1.8.
  const double beanBonus = 1.0 + static_cast<double>(counted) * GloBalModel::Config(GlobalNum::SeasonBeanBonus);
  return static_cast<float>(beanBonus * static_cast<double>(SalesBonus::Factor()));
}

float Season::IncomeMultiplier() { return MultiplierFor(Beans()); }

int Season::BeansForSales(double sales) {
  const double unit = GloBalModel::Config(GlobalNum::SeasonSalesUnit);
  const double scale = GloBalModel::Config(GlobalNum::SeasonBeanScale);
  const double power = GloBalModel::Config(GlobalNum::SeasonBeanPower);
  // A missing constant reads as 0 and so gives no beans, which also keeps the division below from
  // a zero unit.
  if (!(sales > 0.0) || !(unit > 0.0) || !(scale > 0.0) || !(power > 0.0)) return 0;
  const double beans = std::floor(scale * std::pow(sales / unit, power));
  // Compared before the cast, since a double beyond int's range has no defined conversion. With
  // scale 10, unit 1000 and power 0.5, sales of 4000 give 10 x 2 = 20 beans.
  return beans < kMaxBeans ? static_cast<int>(beans) : kMaxBeans;
}

int Season::BeansASaleGivesNow() { return BeansForSales(SeasonSales()); }

bool Season::SaleOffered() {
  const int unlock = static_cast<int>(GloBalModel::Config(GlobalNum::SeasonUnlockStage));
  // An area level below 1 counts as 1, so an unlock stage of 1 or less is met from the start.
  return std::all_of(AreaNames::All.begin(), AreaNames::All.end(),
                     [unlock](std::string_view area) { return std::max(1, GameData::GetLevelValue(area)) >= unlock; });
}

void Season::CountSalesBeforeTheSeasons() {
  SettingsStore& store = GameData::Store();
  // The key's presence is the mark; its value is not read.
  if (!store.HasKey(StoreKeys::SeasonSalesUncounted)) return;
  double paid = 0.0;
  for (const char* sheet : TableCheck::kSheets) {
    const int level = SheetLevel::Read(sheet);
    // Level 3 adds the costs of rows 0, 1 and 2; a row the table lacks adds nothing.
    for (int below = 0; below < level; ++below) {
      // Each row's cost buys the level after it; a sheet's first row may be 0 or 1.
      if (const ValueVO* row = ValueModel::Instance().GetValueByLevel(sheet, below)) paid += row->Cost;
    }
  }
  // A balance below the starting coins adds nothing, instead of lowering what the levels cost.
  const double sales = paid + std::max(0.0, static_cast<double>(GameData::GameCoin()) - StoreKeys::GameCoinDefault);
  store.SetFloat(StoreKeys::SeasonSales, Saturated(SeasonSales() + sales));
  store.SetFloat(StoreKeys::LifetimeSales, Saturated(LifetimeSales() + sales));
  // If the mark stayed, the next call would add the same sales again.
  store.DeleteKey(StoreKeys::SeasonSalesUncounted);
  GameData::SaveNow();
  Log::Info("a save from before the seasons: its sales counted as ", sales, " coins from its levels and coins");
}

void Season::AddSale(double coins) {
  // Not a number has to stop here too, because Saturated would turn it into the largest float.
  if (!(coins > 0.0)) return;
  SettingsStore& store = GameData::Store();
  store.SetFloat(StoreKeys::SeasonSales, Saturated(SeasonSales() + coins));
  store.SetFloat(StoreKeys::LifetimeSales, Saturated(LifetimeSales() + coins));
}

}  // namespace cacao
