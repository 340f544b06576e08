#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace cacao {

class GameObject;
class UIBase;

// What a player's eye and finger reach on the screen: the page in front, whether a part of
// it shows, and a press that lands only on a button the player can see. The simulated player
// and the tally of its reward offers read the screen through it alike.
class PlayerEye {
 public:
  static UIBase* TopPanel();
  static bool Shown(const Ref<GameObject>& object);
  static bool Shown(const Ref<Button>& button);
  // Shown and taking taps (a boost's button that only counts its boost down takes none).
  static bool Offered(const Ref<Button>& button);
  // A press as a finger's; false when the button is not on the screen or takes no taps.
  static bool PressIfShown(const Ref<Button>& button);
};

}  // namespace cacao
