/*
 * Ties a row's buttons to integer values purely by position. Awake hooks each button up to Choose,
 * which recolours the row through Show and then tells the listeners.
 */
#include "game/core/ChoiceRow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(ChoiceRow)

void ChoiceRow::Fields(JsonFields& f) { f("values", values)("chosenColor", chosenColor)("otherColor", otherColor); }

// Children without a Button are skipped, so positions count buttons: with children label, A, B and
// values 10, 20, A stands for 10.
std::vector<Button*> ChoiceRow::Buttons() const {
  std::vector<Button*> buttons;
  for (Transform* child : transform().children()) {
    if (Button* b = child->gameObject().GetComponent<Button>()) buttons.push_back(b);
  }
  return buttons;
}

void ChoiceRow::Awake() {
  const std::vector<Button*> buttons = Buttons();
  for (std::size_t i = 0; i < buttons.size() && i < values.size(); ++i) {
    buttons[i]->onClick.AddListener(UIAction<>::Lambda([this, i] { Choose(i); }));
  }
}

void ChoiceRow::Choose(std::size_t index) {
  // Marking comes first, so a listener that reads chosen() already gets the new value.
  Show(values[index]);
  onChosen.Invoke(values[index]);
}

void ChoiceRow::Show(int value) {
  chosen_ = value;
  const std::vector<Button*> buttons = Buttons();
  for (std::size_t i = 0; i < buttons.size() && i < values.size(); ++i) {
    if (Graphic* look = buttons[i]->gameObject().GetComponent<Graphic>())
      look->color = values[i] == value ? chosenColor : otherColor;
  }
}

Button* ChoiceRow::ButtonOf(int value) const {
  const std::vector<Button*> buttons = Buttons();
  for (std::size_t i = 0; i < buttons.size() && i < values.size(); ++i) {
    // If a value is listed twice, the first button wins.
    if (values[i] == value) return buttons[i];
  }
  return nullptr;
}

}  // namespace cacao
