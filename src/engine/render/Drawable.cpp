#include "engine/render/Drawable.h"

#include <algorithm>

namespace cacao {

namespace {
LiveList<Drawable>& Registry() {
  static LiveList<Drawable> all;
  return all;
}
}  // namespace

LiveList<Drawable>& Drawable::All() { return Registry(); }

void Drawable::OnEnable() { Registry().Add(this, &liveSlot_); }

void Drawable::OnDisable() { Registry().Remove(this, &liveSlot_); }

}  // namespace cacao
