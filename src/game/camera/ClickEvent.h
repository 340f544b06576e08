#pragma once
#include <functional>
#include <vector>

namespace cacao {

class GameObject;

// The world tap event: every listener receives every tapped object and checks whether it
// is its own. Listeners may be added or removed while the event is being raised.
class ClickEvent {
 public:
  using Listener = std::function<void(GameObject*)>;
  // Returns an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }
  void Invoke(GameObject* tapped);
  std::size_t listenerCount() const { return listeners_.size(); }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace cacao
