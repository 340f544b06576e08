#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFields.h"
#include "engine/ui/UIImage.h"
#include "game/state/AchievementModel.h"

namespace cacao {

// One achievement on the achievements page: its icon, title and description, the bar and the
// count of how far it has come, the diamonds it pays and, once reached, the date.
class AchievementRow : public Component {
  CACAO_COMPONENT(AchievementRow)

 public:
  Ref<UIImage> iconImg;
  Ref<Text> titleText;
  Ref<Text> desText;
  Ref<UIImage> progressImg;
  Ref<Text> progressText;
  Ref<Text> dateText;
  Ref<Text> diamondsText;

  void Fields(JsonFields& f) override;

  // Fills the row for `a` as the counts and marks stand now.
  void Show(const AchievementModel::Achievement& a);
};

}  // namespace cacao
