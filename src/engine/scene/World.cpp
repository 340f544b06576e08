#include "engine/scene/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace cacao {
namespace {
World* g_current = nullptr;
}

World::World() {
  g_current = this;
  objects_.reserve(1024);
  components_.reserve(2048);
  componentScratch_.reserve(256);
  childScratch_.reserve(256);
}

World::~World() {
  // Tear down without game callbacks: the process or the test is ending.
  Scheduler::Current().Clear();
  for (auto& o : objects_) {
    for (auto& c : o->components_) c->EndLife();
    o->EndLife();
  }
  if (g_current == this) g_current = nullptr;
}

World& World::Current() { return *g_current; }

GameObject* World::Create(std::string name, Transform* parent, bool rectTransform) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name), nextId_++, rectTransform);
  GameObject* go = owned.get();
  go->storageIndex_ = objects_.size();
  go->sceneId_ = activeSceneId_;
  objects_.push_back(std::move(owned));
  if (parent && parent->gameObject().alive()) {
    go->transform_->parent_ = parent;
    parent->AddChild(*go->transform_);
    go->transform_->Moved();
    go->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
  } else {
    roots_.push_back(go->transform_.get());
  }
  return go;
}

GameObject* World::Instantiate(const Template& source, Transform* parent) {
  return SceneBuilder::Instantiate(*this, source, parent);
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
  return SceneBuilder::Clone(*this, original, parent);
}

std::size_t World::objectCount() const { return objects_.size(); }

std::size_t World::componentCount() const {
  return static_cast<std::size_t>(
      std::count_if(components_.begin(), components_.end(), [](Component* c) { return c; }));
}

// ---- lifecycle -------------------------------------------------------------------------

void World::OnComponentAdded(Component& c) {
  if (!c.gameObject_->alive()) {
    // Added through a pointer to an object that is already gone (a newcomer singleton
    // took itself out in Awake): it never runs and is reclaimed with its object.
    c.destroyed_ = true;
    c.EndLife();
    return;
  }
  c.componentIndex_ = components_.size();
  components_.push_back(&c);
  for (PhaseList& phase : phases_) phase.Join(c);
  if (batch_) {
    batch_->emplace_back(&c);
    return;
  }
  if (c.gameObject_->activeInHierarchy_) {
    Wake(c);
    Enable(c);
  }
}

void World::Wake(Component& c) {
  if (c.awoken_ || c.destroyed_ || c.gameObject_->destroying_) return;
  c.awoken_ = true;
  c.Awake();
}

void World::Enable(Component& c) {
  if (c.enableCalled_ || c.destroyed_ || !c.awoken_ || !c.enabled_ || !c.gameObject_->activeInHierarchy_ ||
      c.gameObject_->destroying_) {
    return;
  }
  c.enableCalled_ = true;
  if (!c.started_) startQueue_.emplace_back(&c);
  c.OnEnable();
}

void World::Disable(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  c.OnDisable();
}

World::Batch::Batch(World& world) : world_(world), uncaught_(std::uncaught_exceptions()), previous_(world.batch_) {
  world_.batch_ = &added_;
}

World::Batch::~Batch() {
  if (closed_) return;
  if (std::uncaught_exceptions() > uncaught_) {
    closed_ = true;
    world_.batch_ = previous_;
    return;
  }
  try {
    Close();
  } catch (const std::exception& e) {
    Log::Error("a part failed while it woke: ", e.what());
  } catch (...) {
    Log::Error("a part failed while it woke");
  }
}

void World::Batch::Close() {
  if (closed_) return;
  closed_ = true;
  world_.batch_ = previous_;
  if (previous_) {
    // An inner batch is part of the outer tree: it wakes when the outer one closes.
    previous_->insert(previous_->end(), added_.begin(), added_.end());
    return;
  }
  for (std::size_t i = 0; i < added_.size(); ++i) {
    Component* c = added_[i].get();
    if (!c || !c->gameObject_->activeInHierarchy_) continue;
    world_.Wake(*c);
    if (Component* still = added_[i].get()) world_.Enable(*still);
  }
}

void World::RefreshActive(GameObject& object) {
  Transform* parent = object.transform_->parent_;
  const bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
  const bool now = parentActive && object.activeSelf_;
  // Callbacks may remove components or move children away (an item going back to its
  // pool in OnDisable): the walk is over who was there when the switch happened. The
  // lists are slices of reused stacks, so switching pooled items allocates nothing.
  if (now != object.activeInHierarchy_) {
    object.activeInHierarchy_ = now;
    const std::size_t base = componentScratch_.size();
    for (const auto& owned : object.components_) componentScratch_.push_back(owned.get());
    const std::size_t end = componentScratch_.size();
    bool overtaken = false;
    for (std::size_t i = base; i < end && !overtaken; ++i) {
      Component& c = *componentScratch_[i];
      if (c.destroyed_ || c.gameObject_ != &object) continue;
      if (now) {
        if (batch_ && !c.awoken_) {
          batch_->emplace_back(&c);  // the open batch wakes it with the rest of its tree
          continue;
        }
        Wake(c);
        Enable(c);
      } else {
        // Sequences stop first, so ones that OnDisable or a switch back on starts survive.
        Scheduler::Current().StopAll(c);
        Disable(c);
      }
      // A callback switched the object back (or destroyed it): that later switch has
      // already brought the object and its children to their final state.
      overtaken = !object.alive() || object.activeInHierarchy_ != now;
    }
    componentScratch_.resize(base);
    if (overtaken) return;
  }
  // Children follow even when this object did not change: a child may have been moved
  // under it from a parent of another state.
  const std::size_t base = childScratch_.size();
  childScratch_.insert(childScratch_.end(), object.transform_->children_.begin(), object.transform_->children_.end());
  const std::size_t end = childScratch_.size();
  for (std::size_t i = base; i < end; ++i) {
    Transform* t = childScratch_[i];
    GameObject& child = t->gameObject();
    if (t->parent_ != object.transform_.get() || !child.alive()) continue;  // moved away or gone meanwhile
    const bool childNow = now && child.activeSelf_;
    if (childNow != child.activeInHierarchy_) RefreshActive(child);
    if (!object.alive() || object.activeInHierarchy_ != now) break;
  }
  childScratch_.resize(base);
}

void World::RefreshEnabled(Component& c) {
  if (c.destroyed_ || !c.gameObject_->activeInHierarchy_ || !c.awoken_) return;
  if (c.enabled_) {
    Enable(c);
  } else {
    Disable(c);
  }
}

// ---- frame phases ----------------------------------------------------------------------

void World::RunStarts() {
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i].get();
    if (!c || c->started_ || !c->enableCalled_) continue;
    c->started_ = true;
    c->Start();
  }
  startQueue_.clear();
}

template <class Fn>
void World::ForEachRunnable(Fn&& fn) {
  ++iterating_;
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->enableCalled_) fn(*c);
  }
  --iterating_;
}

// Components made during the phase wait for the next one, as in the walk over every
// component; one whose class turns out to have no body for it leaves the list.
template <class Fn>
void World::RunPhase(Phase phase, Fn&& fn) {
  ++iterating_;
  PhaseList& list = PhaseOf(phase);
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->started_ || !c->enableCalled_) continue;
    fn(*c);
    if (c->Without(phase)) list.Leave(*c);
  }
  --iterating_;
}

void World::RunFixedUpdate() {
  RunPhase(Phase::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
}

void World::RunUpdate() {
  RunPhase(Phase::Update, [](Component& c) { c.Update(); });
}

void World::RunLateUpdate() {
  RunPhase(Phase::LateUpdate, [](Component& c) { c.LateUpdate(); });
}

void World::RunApplicationPause(bool pause) {
  ForEachRunnable([pause](Component& c) { c.OnApplicationPause(pause); });
}

// ---- destruction -----------------------------------------------------------------------

void World::Destroy(GameObject* object, float delaySeconds) {
  if (!object || !object->alive()) return;
  pending_.push_back({Ref<GameObject>(object), {}, Time::clock().time + std::max(0.0f, delaySeconds)});
}

void World::Destroy(Component* component) {
  if (!component || !component->alive()) return;
  pending_.push_back({{}, Ref<Component>(component), Time::clock().time});
}

void World::Detach(Transform& t) {
  if (t.parent_) {
    t.parent_->RemoveChild(t);
  } else if (auto it = std::find(roots_.begin(), roots_.end(), &t); it != roots_.end()) {
    roots_.erase(it);
  }
  t.parent_ = nullptr;
  t.Moved();
}

void World::MarkDoomed(GameObject& at, std::vector<GameObject*>& doomed) {
  // Objects already going belong to the destruction that claimed them; their children are
  // still walked, since a callback may have made new ones under them.
  if (!at.destroying_) {
    at.destroying_ = true;
    doomed.push_back(&at);
  }
  for (std::size_t i = 0; i < at.transform_->children_.size(); ++i) {
    MarkDoomed(at.transform_->children_[i]->gameObject(), doomed);
  }
}

void World::CallOnDestroy(Component& c) {
  if (!c.awoken_ || c.destroyed_ || c.destroyCalled_) return;
  c.destroyCalled_ = true;
  c.OnDestroy();
}

void World::EndComponent(Component& c) {
  c.destroyed_ = true;
  Scheduler::Current().CancelInvoke(c);
  Scheduler::Current().StopAll(c);
  if (c.componentIndex_ < components_.size() && components_[c.componentIndex_] == &c) {
    components_[c.componentIndex_] = nullptr;
  }
  for (PhaseList& phase : phases_) phase.Leave(c);
  componentsDirty_ = true;
  c.EndLife();
}

void World::RemoveFromStorage(GameObject& o) {
  const std::size_t index = o.storageIndex_;
  if (index >= objects_.size() || objects_[index].get() != &o) return;
  std::unique_ptr<GameObject> owned = std::move(objects_[index]);
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->storageIndex_ = index;
  }
  objects_.pop_back();
  graveyard_.push_back(std::move(owned));
}

void World::DestroyImmediate(GameObject* object) {
  if (!object || !object->alive() || object->destroying_) return;
  std::vector<GameObject*> doomed;
  MarkDoomed(*object, doomed);
  // OnDisable and OnDestroy may make objects under the dying tree: they go with it, and
  // get their own calls in the next round.
  for (std::size_t done = 0; done < doomed.size();) {
    const std::size_t end = doomed.size();
    for (std::size_t i = done; i < end; ++i) {
      for (std::size_t k = 0; k < doomed[i]->components_.size(); ++k) Disable(*doomed[i]->components_[k]);
    }
    for (std::size_t i = done; i < end; ++i) {
      for (std::size_t k = 0; k < doomed[i]->components_.size(); ++k) CallOnDestroy(*doomed[i]->components_[k]);
    }
    done = end;
    MarkDoomed(*object, doomed);
  }
  Detach(*object->transform_);
  for (GameObject* o : doomed) {
    for (auto& c : o->components_) {
      if (!c->destroyed_) EndComponent(*c);
    }
    o->EndLife();
  }
  for (GameObject* o : doomed) RemoveFromStorage(*o);
}

void World::DestroyImmediate(Component* component) {
  if (!component || !component->alive() || component->destroyed_) return;
  Disable(*component);
  if (component->destroyed_) return;  // its OnDisable took it, or its whole object, out
  CallOnDestroy(*component);
  if (!component->alive() || component->destroyed_) return;
  EndComponent(*component);
  // A dying object keeps its list whole (its destruction walks it); it is reclaimed with it.
  if (component->gameObject_->destroying_) return;
  auto& list = component->gameObject_->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == component) {
      componentGraveyard_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
  }
}

void World::ProcessDestroyQueue() {
  const double now = Time::clock().time;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (pending_[i].due > now + 1e-9) continue;
    PendingDestroy p = pending_[i];
    pending_[i].due = -1.0;  // handled
    if (GameObject* o = p.object.get()) DestroyImmediate(o);
    if (Component* c = p.component.get()) DestroyImmediate(c);
  }
  std::erase_if(pending_, [](const PendingDestroy& p) { return p.due < 0.0 || (!p.object && !p.component); });
  graveyard_.clear();
  componentGraveyard_.clear();
  if (iterating_ == 0) CompactComponents();
}

void World::CompactComponents() {
  for (PhaseList& phase : phases_) phase.Compact();
  if (!componentsDirty_) return;
  std::size_t write = 0;
  for (std::size_t read = 0; read < components_.size(); ++read) {
    Component* c = components_[read];
    if (!c) continue;
    c->componentIndex_ = write;
    components_[write++] = c;
  }
  components_.resize(write);
  componentsDirty_ = false;
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object || !object->alive()) return;
  object->transform_->root()->gameObject().sceneId_ = -1;
}

void World::DestroySceneObjects() {
  // OnDestroy may make new objects of the closing scene (debris, a last message): they go
  // too, in further rounds. A scene that keeps making objects as it goes is cut off.
  std::vector<GameObject*> doomed;
  for (int round = 0; round < 16; ++round) {
    doomed.clear();
    for (Transform* root : roots_) {
      if (root->gameObject().sceneId_ != -1) doomed.push_back(&root->gameObject());
    }
    if (doomed.empty()) return;
    for (GameObject* o : doomed) DestroyImmediate(o);
  }
  Log::Error("the closing scene kept making objects while it was destroyed");
}

// ---- hierarchy -------------------------------------------------------------------------

void World::Reparent(Transform& child, Transform* newParent, bool worldPositionStays) {
  if (newParent == child.parent_) return;
  // A tree being destroyed keeps its shape until it is gone: what leaves it in a callback
  // would be reclaimed with it while still hanging elsewhere. Moving into such a tree is
  // allowed (the newcomer goes with it); into a destroyed one is not.
  if (!child.gameObject().alive() || child.gameObject().destroying_) {
    Log::Error("cannot move ", child.gameObject().name(), " while it is being destroyed");
    return;
  }
  if (newParent && !newParent->gameObject().alive()) {
    Log::Error("cannot put ", child.gameObject().name(), " under the destroyed ", newParent->gameObject().name());
    return;
  }
  if (newParent && newParent->IsChildOf(child)) {
    Log::Error("cannot put ", child.gameObject().name(), " under its own descendant ", newParent->gameObject().name());
    return;
  }
  const glm::vec3 worldPos = child.position();
  const glm::quat worldRot = child.rotation();
  const glm::vec3 worldScale = child.lossyScale();
  const int sceneId = child.root()->gameObject().sceneId_;
  Detach(child);
  if (newParent) {
    child.parent_ = newParent;
    newParent->AddChild(child);
    child.Moved();
  } else {
    roots_.push_back(&child);
    child.gameObject().sceneId_ = sceneId;
  }
  if (worldPositionStays) {
    child.SetPosition(worldPos);
    child.SetRotation(worldRot);
    glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
    for (int i = 0; i < 3; ++i) {
      child.localScale_[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
    }
    child.Moved();
  }
  RefreshActive(child.gameObject());
}

// ---- lookup ----------------------------------------------------------------------------

namespace {
GameObject* FindActiveByName(Transform& t, std::string_view name) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return nullptr;
  if (go.name() == name) return &go;
  for (Transform* child : t.children()) {
    if (GameObject* found = FindActiveByName(*child, name)) return found;
  }
  return nullptr;
}

// The first active object, in hierarchy order, named `first` from which `rest` leads to an
// active object: the same order a lookup by name alone uses.
GameObject* FindActiveByPath(Transform& t, std::string_view first, std::string_view rest) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return nullptr;
  if (go.name() == first) {
    Transform* end = rest.empty() ? &t : t.Find(rest);
    if (end && end->gameObject().activeInHierarchy()) return &end->gameObject();
  }
  for (Transform* child : t.children()) {
    if (GameObject* found = FindActiveByPath(*child, first, rest)) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* World::Find(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return nullptr;
  const std::size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    for (Transform* root : roots_) {
      if (GameObject* found = FindActiveByName(*root, nameOrPath)) return found;
    }
    return nullptr;
  }
  const bool fromRoot = slash == 0;
  std::string_view path = fromRoot ? nameOrPath.substr(1) : nameOrPath;
  const std::size_t next = path.find('/');
  const std::string_view first = path.substr(0, next);
  const std::string_view rest = next == std::string_view::npos ? std::string_view() : path.substr(next + 1);
  auto tryFrom = [&](GameObject& start) -> GameObject* {
    Transform* t = rest.empty() ? &start.transform() : start.transform().Find(rest);
    return (t && t->gameObject().activeInHierarchy()) ? &t->gameObject() : nullptr;
  };
  if (fromRoot) {
    for (Transform* root : roots_) {
      if (root->gameObject().name() == first) {
        if (GameObject* found = tryFrom(root->gameObject())) return found;
      }
    }
    return nullptr;
  }
  for (Transform* root : roots_) {
    if (GameObject* found = FindActiveByPath(*root, first, rest)) return found;
  }
  return nullptr;
}

GameObject* World::FindById(std::uint64_t id) const {
  for (const auto& o : objects_) {
    if (o->id() == id) return o.get();
  }
  return nullptr;
}

}  // namespace cacao
