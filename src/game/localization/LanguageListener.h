#pragma once
#include "engine/ui/UIEvent.h"

namespace cacao {

// A component's apply step on `LocalizationControl::OnLangChanged`, taken back when the
// component ends or when its owner (a world torn down whole calls no OnDestroy) goes.
class LanguageListener {
 public:
  LanguageListener() = default;
  LanguageListener(const LanguageListener&) = delete;
  LanguageListener& operator=(const LanguageListener&) = delete;
  ~LanguageListener() { Stop(); }

  template <class Owner>
  void Listen(Owner* owner, void (Owner::*apply)(int)) {
    if (listening_) return;
    Add(UIAction<int>::Of(owner, apply));
  }
  void Stop();

 private:
  void Add(const UIAction<int>& action);

  UIAction<int> action_;
  bool listening_ = false;
};

}  // namespace cacao
