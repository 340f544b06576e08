#include "game/camera/ClickEvent.h"

#include <algorithm>

namespace cacao {

int ClickEvent::AddListener(Listener listener) {
  listeners_.push_back({nextId_, std::move(listener)});
  return nextId_++;
}

void ClickEvent::RemoveListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; }),
                   listeners_.end());
}

void ClickEvent::Invoke(GameObject* tapped) {
  // Listeners registered when the tap happened hear it; one removed meanwhile does not.
  const int lastId = nextId_;
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    const int id = listeners_[i].id;
    if (id >= lastId) continue;
    Listener copy = listeners_[i].listener;  // the listener may remove itself
    copy(tapped);
    if (i < listeners_.size() && listeners_[i].id != id) {
      // Something before us was removed: find where we are now.
      auto at = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
      i = at == listeners_.end() ? i - 1 : static_cast<std::size_t>(at - listeners_.begin());
    }
  }
}

}  // namespace cacao
