#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "game/localization/LocalizationText.h"
#include "game/state/NumUtil.h"

namespace cacao {

// The income line under the coin balance: what sales earn a second ("+1.04K/s", "+0.33/s"
// early on: RateText), as the income meter measures it, in the player's notation and
// language. It is redrawn once a
// second of play, so the figure stands still long enough to be read, and at once when the
// earnings ratio or the notation changes, so a double-earnings boost shows doubled the
// moment it starts and undoubled the moment it ends. Until something sells (and after two
// minutes without a sale) the line is not shown at all.
class IncomeLine : public Component {
  CACAO_COMPONENT(IncomeLine)

 public:
  Ref<GameObject> bar;               // the line's backing, shown while there is income
  Ref<LocalizationText> incomeText;  // "+{0}/s" with the figure as its placeholder

  void Fields(JsonFields& f) override;

  bool shown() const { return bar && bar->activeSelf(); }

 protected:
  void Update() override;

 private:
  void Redraw(std::int64_t second);

  // What the text was drawn from: a redraw only when one of these moved.
  std::int64_t drawnSecond_ = -1;
  float drawnRatio_ = 0.0f;
  NumUtil::Notation drawnNotation_ = NumUtil::Notation::Short;
  std::string figure_;
};

}  // namespace cacao
