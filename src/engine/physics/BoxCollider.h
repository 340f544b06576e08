#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LiveList.h"

namespace cacao {

// A box that taps and ray casts can hit, in its object's local space (so it turns and
// scales with the object). Which casts see it follows its object's layer.
class BoxCollider : public Component {
  CACAO_COMPONENT(BoxCollider)

 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  void Fields(JsonFields& f) override;
  // The world axis-aligned box around the turned collider.
  Bounds bounds() const;
  // Distance along the world ray to the collider, if it is hit.
  bool Raycast(const Ray& ray, float maxDistance, float& distance) const;

  // Every enabled collider in an active object, in the order they were enabled.
  static LiveList<BoxCollider>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  std::size_t liveSlot_ = LiveList<BoxCollider>::kNoSlot;  // where this one sits in All()
};

}  // namespace cacao
