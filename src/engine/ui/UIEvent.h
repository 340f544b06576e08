#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace cacao {

// One listener of an interface event. Listeners compare by identity: the same method bound
// to the same object is the same listener, so a page's RemoveEvent takes back exactly what
// its AddEvent connected. Each Lambda() gets a token of its own; keep the returned action
// to remove it. Copying an action never allocates.
template <class... Args>
class UIAction {
 public:
  template <class Receiver, class Class>
  static UIAction Of(Receiver* receiver, void (Class::*method)(Args...)) {
    static_assert(sizeof(method) <= sizeof(MethodBytes), "member pointer wider than expected");
    UIAction a;
    a.receiver_ = static_cast<Class*>(receiver);
    std::memcpy(a.method_.data(), &method, sizeof(method));
    a.trampoline_ = [](void* r, const MethodBytes& bytes, Args... args) {
      void (Class::*m)(Args...);
      std::memcpy(&m, bytes.data(), sizeof(m));
      (static_cast<Class*>(r)->*m)(args...);
    };
    return a;
  }
  static UIAction Lambda(std::function<void(Args...)> callable) {
    static std::uint64_t nextToken = 0;
    UIAction a;
    a.token_ = ++nextToken;
    a.callable_ = std::make_shared<const std::function<void(Args...)>>(std::move(callable));
    return a;
  }

  void operator()(Args... args) const {
    if (callable_)
      (*callable_)(args...);
    else if (trampoline_)
      trampoline_(receiver_, method_, args...);
  }
  bool operator==(const UIAction& o) const {
    if (token_ != 0 || o.token_ != 0) return token_ == o.token_;
    return receiver_ == o.receiver_ && method_ == o.method_ && trampoline_ == o.trampoline_;
  }

 private:
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
  void* receiver_ = nullptr;
  MethodBytes method_{};
  void (*trampoline_)(void*, const MethodBytes&, Args...) = nullptr;
  std::uint64_t token_ = 0;
  std::shared_ptr<const std::function<void(Args...)>> callable_;
};

// An event of a control (a button's click, a toggle's change): listeners run in the order
// they were added. A listener may add or remove listeners (itself included) while the
// event runs; the running call goes through the list as it stood when it began.
template <class... Args>
class UIEvent {
 public:
  using Action = UIAction<Args...>;

  void AddListener(const Action& action) { listeners_.push_back(action); }
  // Takes back the last addition of this listener; unknown listeners are ignored.
  void RemoveListener(const Action& action) {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
      if (*it == action) {
        listeners_.erase(std::next(it).base());
        return;
      }
    }
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    if (snapshots_.size() <= depth_) snapshots_.resize(depth_ + 1);
    std::vector<Action>& snapshot = snapshots_[depth_];
    snapshot.assign(listeners_.begin(), listeners_.end());
    ++depth_;
    for (const Action& a : snapshot) a(args...);
    --depth_;
    snapshot.clear();
  }

 private:
  std::vector<Action> listeners_;
  std::vector<std::vector<Action>> snapshots_;  // one reused copy per nesting depth
  std::size_t depth_ = 0;
};

using ButtonClickedEvent = UIEvent<>;
using ToggleEvent = UIEvent<bool>;

}  // namespace cacao
