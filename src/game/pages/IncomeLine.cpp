#include "game/pages/IncomeLine.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/time/Time.h"
#include "game/localization/LocalizationIds.h"
#include "game/state/GameValue.h"
#include "game/state/IncomeMeter.h"
#include "game/state/RateText.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(IncomeLine)

void IncomeLine::Fields(JsonFields& f) { f("bar", bar)("incomeText", incomeText); }

// Every frame only compares what the text was drawn from: nothing is built until it moved.
void IncomeLine::Update() {
  const auto second = static_cast<std::int64_t>(std::floor(Time::timeAsDouble()));
  if (second == drawnSecond_ && GameValue::EarningsRatio == drawnRatio_ && NumUtil::notation() == drawnNotation_)
    return;
  Redraw(second);
}

void IncomeLine::Redraw(std::int64_t second) {
  drawnSecond_ = second;
  drawnRatio_ = GameValue::EarningsRatio;
  drawnNotation_ = NumUtil::notation();
  const float perSecond = IncomeMeter::Instance().CoinsPerSecond();
  const bool income = perSecond > 0.0f;
  if (bar && bar->activeSelf() != income) bar->SetActive(income);
  if (!income || !incomeText) return;
  std::string figure = RateText::PerSecond(perSecond);
  // The same figure as the second before: the text stands as it is.
  if (figure == figure_ && incomeText->id == LocalizationIds::ui_income_per_second) return;
  figure_ = figure;
  incomeText->id = LocalizationIds::ui_income_per_second;
  incomeText->replaceParams.assign(1, std::move(figure));
  incomeText->Refresh();
}

}  // namespace cacao
