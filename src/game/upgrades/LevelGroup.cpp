#include "game/upgrades/LevelGroup.h"

#include <algorithm>

#include "game/state/ValueModel.h"
#include "game/upgrades/BuyAmount.h"

namespace cacao {

void LevelGroup::CostsAhead(std::string_view sheet, int level, int areaStage, std::vector<float>& out) {
  out.clear();
  const std::shared_ptr<const ValueModel::Rows> rows = ValueModel::Instance().GetSheet(sheet);
  const ValueVO* from = ValueModel::FindLevel(*rows, level);
  for (int ahead = level + 1; from; ++ahead) {
    const ValueVO* to = ValueModel::FindLevel(*rows, ahead);
    if (!to || (ahead > level + 1 && to->Stage > areaStage)) break;
    out.push_back(from->Cost);  // a row's cost takes the player from its level to the next
    from = to;
  }
}

LevelGroup LevelGroup::Of(const std::vector<float>& costsAhead, int amount, float coins) {
  LevelGroup group;
  const int ahead = static_cast<int>(costsAhead.size());
  const int most = amount == BuyAmount::kMax ? ahead : std::min(std::max(amount, 1), ahead);
  // Added up as doubles and rounded once: the button's total is exactly what the coins lose.
  double total = 0.0;
  for (int k = 0; k < most; ++k) {
    const double next = total + static_cast<double>(costsAhead[static_cast<std::size_t>(k)]);
    if (amount == BuyAmount::kMax && k > 0 && !(coins > static_cast<float>(next))) break;
    total = next;
    group.levels = k + 1;
  }
  group.cost = static_cast<float>(total);
  return group;
}

}  // namespace cacao
