#pragma once
#include "engine/scene/Component.h"

namespace cacao {

class Button;

// A panel of the game scene (the main page, the pop-up pages). The panel stack calls the
// six operations: OnEnter when pushed, OnPause when another panel is pushed above,
// OnResume when the one above is popped, OnExit when popped. AddEvent and RemoveEvent
// connect and disconnect the panel's button listeners and messages; the stack calls
// RemoveEvent just before OnEnter, and every panel calls its own AddEvent from OnEnter and
// its own RemoveEvent from OnExit, so its listeners are connected once while it is open.
class UIBase : public Component {
 public:
  virtual void OnEnter() = 0;
  // A pop-up covered by another stays as it is, so most panels need neither.
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnExit() = 0;
  virtual void AddEvent() = 0;
  virtual void RemoveEvent() = 0;
  // The control that closes the panel, pressed by the back key (Escape, the phone's back
  // gesture) as a finger would; none on a panel the back key leaves open.
  virtual Button* BackButton() { return nullptr; }
};

}  // namespace cacao
