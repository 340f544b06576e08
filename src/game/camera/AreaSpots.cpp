/*
 * Keeps one reference per spot in a single static table, which placing, clearing and position
 * lookups all index by enum value.
 */
#include "game/camera/AreaSpots.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace cacao {
namespace {
// Car must stay the last enumerator: its value 4 gives 5 slots, slot 0 (None) staying empty.
constexpr std::size_t kSpots = static_cast<std::size_t>(AreaSpot::Car) + 1;

std::array<Ref<GameObject>, kSpots>& Placed() {
  static std::array<Ref<GameObject>, kSpots> placed;
  return placed;
}
}  // namespace

void AreaSpots::Place(AreaSpot spot, GameObject* object) {
  if (spot != AreaSpot::None) Placed()[static_cast<std::size_t>(spot)] = Ref<GameObject>(object);
}

void AreaSpots::Clear(AreaSpot spot, const GameObject* object) {
  Ref<GameObject>& placed = Placed()[static_cast<std::size_t>(spot)];
  // If a newer object already took the spot, the pointers differ and it stays.
  if (placed.get() == object) placed = Ref<GameObject>();
}

std::optional<glm::vec3> AreaSpots::PositionOf(AreaSpot spot) {
  if (spot == AreaSpot::None) return std::nullopt;
  const GameObject* object = Placed()[static_cast<std::size_t>(spot)].get();
  if (!object) return std::nullopt;
  return object->transform().position();
}

}  // namespace cacao
