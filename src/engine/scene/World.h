#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/PhaseList.h"
#include "engine/scene/Ref.h"

namespace cacao {

class Template;

// Every scene object of the running game: their storage, hierarchy roots, lifecycle calls
// and destruction. Destroyed objects read as absent at once; their memory is reclaimed at
// the end of the frame, so destroying anything (even oneself) inside a call is safe.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();

  // A new empty object (active), as a root of the active scene or a child of `parent`.
  GameObject* Create(std::string name, Transform* parent = nullptr, bool rectTransform = false);
  // Deep copies. A template keeps its local placement under `parent`.
  GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

  // Takes effect at the end of the frame (after `delaySeconds` of game time if given).
  void Destroy(GameObject* object, float delaySeconds = 0.0f);
  void Destroy(Component* component);
  // Takes effect now: OnDisable and OnDestroy run, references read as absent on return.
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);
  void DontDestroyOnLoad(GameObject* object);

  // Active objects only; "Canvas", or a path "/Canvas/MainPage" from a root, or "A/B".
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindById(std::uint64_t id) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Transform* root : roots_) {
      if (T* found = root->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (Transform* root : roots_) root->gameObject().GetComponentsInChildren<T>(out, includeInactive);
  }

  const std::vector<Transform*>& roots() const { return roots_; }
  std::size_t objectCount() const;
  std::size_t componentCount() const;

  // Scenes: objects made while a scene is active belong to it; a scene change destroys
  // them all except those kept by DontDestroyOnLoad.
  int activeSceneId() const { return activeSceneId_; }
  void SetActiveSceneId(int id) { activeSceneId_ = id; }
  void DestroySceneObjects();

  // Frame phases, called by the Engine in frame order.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void RunApplicationPause(bool pause);
  void ProcessDestroyQueue();  // Destroy requests that are due, then reclaim memory

  // Lifecycle batches: while one is open, Awake/OnEnable wait until it closes, so that a
  // whole tree (a scene, a template copy) exists and is wired before any of it wakes. Close()
  // wakes it, and an error a component raises while waking leaves Close() to the caller; the
  // builders close their batches so. A batch that ends its scope open wakes then, but an error
  // there is only logged (nothing may be thrown from a destructor), and a batch left by an
  // error before its end is put away without waking.
  class Batch {
   public:
    explicit Batch(World& world);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    void Close();

   private:
    World& world_;
    bool closed_ = false;
    int uncaught_ = 0;
    std::vector<Ref<Component>>* previous_;
    std::vector<Ref<Component>> added_;
  };

  // Used by Transform, GameObject and Component.
  void Reparent(Transform& child, Transform* newParent, bool worldPositionStays);
  const std::vector<Transform*>& RootsOf(const GameObject&) const { return roots_; }
  std::vector<Transform*>& MutableRootsOf(const GameObject&) { return roots_; }
  void RefreshActive(GameObject& object);
  void RefreshEnabled(Component& component);
  void OnComponentAdded(Component& component);

 private:
  struct PendingDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double due = 0.0;
  };

  void Wake(Component& c);
  void Enable(Component& c);
  void Disable(Component& c);
  void MarkDoomed(GameObject& at, std::vector<GameObject*>& doomed);
  void CallOnDestroy(Component& c);
  void EndComponent(Component& c);
  void RemoveFromStorage(GameObject& o);
  void Detach(Transform& t);
  template <class Fn>
  void ForEachRunnable(Fn&& fn);
  template <class Fn>
  void RunPhase(Phase phase, Fn&& fn);
  PhaseList& PhaseOf(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }
  void CompactComponents();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order; null where destroyed
  PhaseList phases_[kPhaseCount] = {PhaseList(Phase::FixedUpdate), PhaseList(Phase::Update),
                                    PhaseList(Phase::LateUpdate)};
  std::vector<Transform*> roots_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<PendingDestroy> pending_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<Ref<Component>>* batch_ = nullptr;
  std::vector<GameObject*> scratch_;
  std::vector<Component*> componentScratch_;  // RefreshActive's walks, stacked as it recurses
  std::vector<Transform*> childScratch_;
  std::uint64_t nextId_ = 1;
  int activeSceneId_ = 0;
  int iterating_ = 0;
  bool componentsDirty_ = false;
};

}  // namespace cacao
