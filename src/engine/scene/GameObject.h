#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace cacao {

class World;

// A scene object: a name, a place in the hierarchy (its Transform), an active flag and
// components. Made and destroyed through the World (World::Create, Destroy).
class GameObject : public Object {
 public:
  GameObject(World& world, std::string name, std::uint64_t id, bool rectTransform);
  ~GameObject() override;

  World& world() const { return *world_; }
  std::uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int layer() const { return layer_; }
  // 0 to 31 (a layer is a bit of a ray-cast mask); anything else is refused with an error.
  void SetLayer(int layer);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  Transform& transform() const { return *transform_; }
  template <class T>
  T* rectTransform() const {
    return dynamic_cast<T*>(transform_.get());
  }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  // Adds an already made component (the scene builder makes them by class name).
  Component* AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_) {
      if (T* own = GetComponent<T>()) return own;
    }
    for (Transform* child : transform_->children()) {
      if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_) {
      for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      }
    }
    for (Transform* child : transform_->children())
      child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool destroying() const { return destroying_; }

  // The idle queue this object waits in, if any: a pool sets it on parking and clears it on
  // hand-out, so telling whether a returned object already waits costs no search. A copy of
  // the object starts in no queue.
  const void* waitingIn() const { return waitingIn_; }
  void SetWaitingIn(const void* queue) { waitingIn_ = queue; }

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> component);

  World* world_;
  std::string name_;
  std::uint64_t id_;
  int layer_ = 0;
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  int sceneId_ = 0;
  std::size_t storageIndex_ = 0;
  const void* waitingIn_ = nullptr;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace cacao
