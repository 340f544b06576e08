#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace cacao {

// A page's button connected to (or taken back from) one of its handlers; a button the
// template lacks is left alone. AddEvent and RemoveEvent call it with the same pairs.
template <class Page>
void WireButton(const Ref<Button>& button, Page* page, void (Page::*handler)(), bool connect) {
  if (!button) return;
  const auto action = UIAction<>::Of(page, handler);
  if (connect)
    button->onClick.AddListener(action);
  else
    button->onClick.RemoveListener(action);
}

}  // namespace cacao
