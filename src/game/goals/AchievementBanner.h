#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFields.h"
#include "engine/ui/UIImage.h"
#include "game/state/AchievementModel.h"

namespace cacao {

class RectTransform;

// The short banner that names an achievement as it is reached and the diamonds it pays: it
// drops in under the balances, stays a moment, fades and goes (about three seconds in all).
// The diamonds fly from its diamond to the counter. One banner at a time: the checker waits
// for it to go before it announces the next.
class AchievementBanner : public Component {
  CACAO_COMPONENT(AchievementBanner)

 public:
  static constexpr const char* kTemplate = "Global/AchievementBanner";
  static constexpr float kInSeconds = 0.3f;
  static constexpr float kStaySeconds = 2.2f;
  static constexpr float kFadeSeconds = 0.4f;

  Ref<Text> titleText;
  Ref<Text> diamondsText;
  Ref<UIImage> iconImg;
  RectRef diamondRect;  // where the diamonds fly from

  void Fields(JsonFields& f) override;

  // A banner for `a` on the root object "Canvas"; null (logged) without a canvas or the
  // template, as in a world with no interface.
  static AchievementBanner* Show(const AchievementModel::Achievement& a);
  RectTransform* FlyFrom();

 protected:
  void Start() override;
};

}  // namespace cacao
