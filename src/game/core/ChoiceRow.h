#pragma once
#include <glm/vec4.hpp>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"

namespace cacao {

// A row of buttons of which one is the current choice (the languages, the text sizes, the
// number notations): the buttons are the row's children in order, `values` says what each
// one stands for. A tap on a button marks it and tells the listeners its value.
class ChoiceRow : public Component {
  CACAO_COMPONENT(ChoiceRow)

 public:
  std::vector<int> values;
  glm::vec4 chosenColor{0.98f, 0.78f, 0.3f, 1.0f};
  glm::vec4 otherColor{0.85f, 0.8f, 0.72f, 1.0f};
  UIEvent<int> onChosen;

  void Fields(JsonFields& f) override;
  // Marks the button of `value` (none when no button has it) without telling anyone.
  void Show(int value);
  int chosen() const { return chosen_; }
  // The button that stands for `value`, or null.
  Button* ButtonOf(int value) const;

 protected:
  void Awake() override;

 private:
  void Choose(std::size_t index);
  std::vector<Button*> Buttons() const;
  int chosen_ = 0;
};

}  // namespace cacao
