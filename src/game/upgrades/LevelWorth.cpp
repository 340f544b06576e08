/*
 * Builds the row's worth text from two halves that are worked out apart and joined by Compose. The
 * affordable half follows from the cost, the balance and the income passed in; the payback half
 * runs the chain model with and without the levels and divides the cost by the difference. Nothing
 * is kept here between calls, so callers hold on to the halves they want to reuse.
 */
#include "game/upgrades/LevelWorth.h"

#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/localization/LocalizationText.h"
#include "game/state/ChainModel.h"
#include "game/state/IncomeMeter.h"
#include "game/upgrades/ShortTime.h"

namespace cacao {
namespace {
std::string_view Localized(const char* id) { return LocalizationControl::Instance().GetString(id); }

const char* NoEffectId(ChainLink slowest) {
  switch (slowest) {
    case ChainLink::Farmers:
      return LocalizationIds::worth_no_effect_farmers;
    case ChainLink::Forklifts:
      return LocalizationIds::worth_no_effect_forklifts;
    case ChainLink::FactoryLine:
      return LocalizationIds::worth_no_effect_factoryline;
    case ChainLink::Trucks:
      return LocalizationIds::worth_no_effect_trucks;
  }
  // Reached only for a value outside the four cases, so the caller still gets a usable id.
  return LocalizationIds::worth_no_effect_farmers;
}

// The pattern's "{0}" with a short time, appended to `out`.
void AppendWithTime(std::string& out, const char* id, double seconds) {
  std::string time;
  ShortTime::Append(time, seconds);
  LocalizationText::AppendWithParams(out, Localized(id), {time});
}
}  // namespace

void LevelWorth::AppendAffordable(std::string& out, float cost, float coins, float coinsPerSecond) {
  if (coins > cost) {  // what the buy button asks
    out.append(Localized(LocalizationIds::worth_affordable_now));
    return;
  }
  // Negated so that NaN is turned away along with zero and negative income; the divisor below is
  // then positive.
  if (!(coinsPerSecond > 0.0f)) return;
  // Cost 500 with 200 coins at 1.5 per second gives 300 / 1.5 = 200 s; coins equal to the cost
  // give a wait of 0.
  const double wait = (static_cast<double>(cost) - static_cast<double>(coins)) / static_cast<double>(coinsPerSecond);
  // "affordable in {0}": the text before the placeholder, the time, the text after it.
  const std::string_view pattern = Localized(LocalizationIds::worth_affordable_in);
  const std::size_t at = pattern.find("{0}");
  if (at == std::string_view::npos) {
    out.append(pattern);
    return;
  }
  // The time goes straight into `out`, without the temporary string AppendWithTime needs.
  out.append(pattern.substr(0, at));
  ShortTime::Append(out, wait);
  out.append(pattern.substr(at + 3));
}

std::string LevelWorth::Affordable(float cost, float coins, float coinsPerSecond) {
  std::string text;
  AppendAffordable(text, cost, coins, coinsPerSecond);
  return text;
}

double LevelWorth::IncomeGain(std::string_view sheet, int level, int levels) {
  const ChainInputs now = ChainInputs::FromGameValue();
  const ChainThroughput before = ChainModel::Compute(now);
  // Both runs start from one snapshot, so the difference comes from this sheet's level alone.
  const ChainThroughput after = ChainModel::Compute(now.WithLevel(sheet, level + levels));
  return static_cast<double>(after.incomePerSecond) - static_cast<double>(before.incomePerSecond);
}

std::string LevelWorth::Payback(std::string_view sheet, int level, float cost, int levels) {
  const double gain = IncomeGain(sheet, level, levels);
  // No gain, a loss or NaN would make the division meaningless, so the slowest link at today's
  // levels is named instead.
  if (!(gain > 0.0))
    return std::string(Localized(NoEffectId(ChainModel::Compute(ChainInputs::FromGameValue()).slowest)));
  std::string text;
  AppendWithTime(text, LocalizationIds::worth_payback, static_cast<double>(cost) / gain);
  return text;
}

void LevelWorth::Compose(std::string& out, std::string_view affordable, std::string_view payback) {
  out.clear();
  out.append(affordable);
  if (!affordable.empty() && !payback.empty()) out.append(Localized(LocalizationIds::worth_separator));
  out.append(payback);
}

std::string LevelWorth::Line(std::string_view sheet, int level, float cost, float coins) {
  const std::string affordable = Affordable(cost, coins, IncomeMeter::Instance().CoinsPerSecond());
  std::string line;
  Compose(line, affordable, Payback(sheet, level, cost));
  return line;
}

}  // namespace cacao
