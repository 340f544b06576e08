/*
 * Builds an object with its transform and tells the world about changes to its active flag and
 * components. Each change is stored before the world is called, so the world sees the new state.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace cacao {

GameObject::GameObject(World& world, std::string name, std::uint64_t id, bool rectTransform)
    : world_(&world), name_(std::move(name)), id_(id) {
  // The kind of transform is chosen once, here.
  if (rectTransform) {
    transform_ = std::make_unique<RectTransform>(*this);
  } else {
    transform_ = std::make_unique<Transform>(*this);
  }
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    // A refused layer leaves the previous one in place.
    Log::Error("layer ", layer, " of ", name_, " is not 0 to 31; it keeps layer ", layer_);
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->RefreshActive(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  // Taken before the move, which leaves `component` null.
  Component* raw = component.get();
  components_.push_back(std::move(component));
  world_->OnComponentAdded(*raw);
}

}  // namespace cacao
