/*
 * Builds a shop item's texts from localization ids, most of them derived from the item's own id,
 * and fills in numbers written as strings. The order of the parameters is the order of the
 * placeholders, {0} first.
 */
#include "game/goals/DiamondShopText.h"

#include <cmath>
#include <vector>

#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/localization/LocalizationText.h"
#include "game/state/GloBalModel.h"

namespace cacao {
namespace {

// Rounds to the nearest instead of cutting off: 0.29 * 100.0 is 28.999999999999996 in a double and
// still reads "29".
std::string Whole(double value) { return std::to_string(static_cast<long long>(std::llround(value))); }

}  // namespace

std::string DiamondShopText::Name(const DiamondShopModel::Item& item) {
  return LocalizationText::Filled(DiamondShopModel::NameId(item.row.id), {});
}

std::string DiamondShopText::Description(const DiamondShopModel::Item& item) {
  std::vector<std::string> params;
  switch (item.effect) {
    case DiamondShopModel::Effect::SalesBonus:
      params = {Whole(item.row.amount * 100.0)};
      break;
    case DiamondShopModel::Effect::DoubleEarnings:
      // Both values are divided by 60, so an amount of 1800 reads "30".
      params = {Whole(item.row.amount / 60.0), Whole(GloBalModel::Config(GlobalNum::DoubleOutputMaxTime) / 60.0)};
      break;
    case DiamondShopModel::Effect::EndOfferRests:
      break;
  }
  return LocalizationText::Filled(DiamondShopModel::DescriptionId(item.row.id), params);
}

std::string DiamondShopText::Owned(int owned, int cap) {
  return LocalizationText::Filled(LocalizationIds::shop_owned, {std::to_string(owned), std::to_string(cap)});
}

}  // namespace cacao
