/*
 * Writes one achievement into the row's widgets, with the wording and numbers taken from
 * AchievementText. Show may be called every frame and for a different achievement each time, so it
 * sets everything the row displays and keeps nothing from the call before.
 */
#include "game/goals/AchievementRow.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "game/goals/AchievementText.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(AchievementRow)

namespace {
// Only a changed text is set: the page fills its rows every frame while the counts run on.
void Set(const Ref<Text>& text, const std::string& value) {
  if (text && text->text != value) text->text = value;
}
}  // namespace

void AchievementRow::Fields(JsonFields& f) {
  f("iconImg", iconImg)("titleText", titleText)("desText", desText)("progressImg", progressImg);
  f("progressText", progressText)("dateText", dateText)("diamondsText", diamondsText);
}

void AchievementRow::Show(const AchievementModel::Achievement& a) {
  // Assigned only on a change, like the texts; each widget may also be absent from the template.
  if (iconImg && iconImg->sprite != a.row.icon) iconImg->sprite = a.row.icon;
  Set(titleText, AchievementText::Title(a));
  Set(desText, AchievementText::Description(a));
  Set(progressText, AchievementText::Progress(a));
  Set(diamondsText, AchievementText::Diamonds(a));
  if (progressImg) progressImg->fillAmount = AchievementText::Share(a);
  const std::string reached = AchievementText::ReachedOn(a);
  if (dateText) {
    // ReachedOn gives an empty text until the achievement is marked, and this hides the date then.
    // It also shows it again when the row is reused for a reached one.
    dateText->gameObject().SetActive(!reached.empty());
    Set(dateText, reached);
  }
}

}  // namespace cacao
