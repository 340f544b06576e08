#include "game/upgrades/LevelWorth.h"

#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/localization/LocalizationText.h"
#include "game/state/ChainModel.h"
#include "game/state/IncomeMeter.h"
#include "game/upgrades/ShortTime.h"

namespace cacao {
namespace {
std::string Localized(const char* id) { return std::string(LocalizationControl::Instance().GetString(id)); }

std::string Filled(const char* id, const std::string& value) {
  std::string text = Localized(id);
  LocalizationText::ReplaceParams(text, {value});
  return text;
}

const char* NoEffectId(ChainLink slowest) {
  switch (slowest) {
    case ChainLink::Farmers: return LocalizationIds::worth_no_effect_farmers;
    case ChainLink::Forklifts: return LocalizationIds::worth_no_effect_forklifts;
    case ChainLink::FactoryLine: return LocalizationIds::worth_no_effect_factoryline;
    case ChainLink::Trucks: return LocalizationIds::worth_no_effect_trucks;
  }
  return LocalizationIds::worth_no_effect_farmers;
}
}  // namespace

std::string LevelWorth::Affordable(float cost, float coins, float coinsPerSecond) {
  if (coins > cost) return Localized(LocalizationIds::worth_affordable_now);  // what the buy button asks
  if (!(coinsPerSecond > 0.0f)) return {};
  const double wait = (static_cast<double>(cost) - static_cast<double>(coins)) / static_cast<double>(coinsPerSecond);
  return Filled(LocalizationIds::worth_affordable_in, ShortTime::Text(wait));
}

std::string LevelWorth::Payback(std::string_view sheet, int level, float cost) {
  const ChainInputs now = ChainInputs::FromGameValue();
  const ChainThroughput before = ChainModel::Compute(now);
  const ChainThroughput after = ChainModel::Compute(now.WithLevel(sheet, level + 1));
  const double gain = static_cast<double>(after.incomePerSecond) - static_cast<double>(before.incomePerSecond);
  if (!(gain > 0.0)) return Localized(NoEffectId(before.slowest));
  return Filled(LocalizationIds::worth_payback, ShortTime::Text(static_cast<double>(cost) / gain));
}

std::string LevelWorth::Line(std::string_view sheet, int level, float cost, float coins) {
  std::string affordable = Affordable(cost, coins, IncomeMeter::Instance().CoinsPerSecond());
  std::string payback = Payback(sheet, level, cost);
  if (affordable.empty()) return payback;
  return affordable + Localized(LocalizationIds::worth_separator) + payback;
}

}  // namespace cacao
