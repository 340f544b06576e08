/*
 * Enabled drawables join one shared list and leave it when disabled, using the slot each stores.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

namespace cacao {

LiveList<Drawable>& Drawable::All() {
  static LiveList<Drawable> all;
  return all;
}

void Drawable::OnEnable() { All().Add(this, &liveSlot_); }

void Drawable::OnDisable() { All().Remove(this, &liveSlot_); }

}  // namespace cacao
