#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/PhaseList.h"
#include "engine/scene/Ref.h"
#include "engine/time/Coroutine.h"

namespace cacao {

class GameObject;
class Transform;
class JsonFields;

// The operations of a component class that delayed calls may name ("BornChocolate",
// "ADDBoxHeapCount_1"): a small table per class, looked up by exact name.
class MethodTable {
 public:
  using Call = std::function<void(class Component&)>;
  template <class T>
  static MethodTable Of(std::initializer_list<std::pair<const char*, void (T::*)()>> methods) {
    MethodTable table;
    for (const auto& entry : methods) {
      // A plain copy: clang 14 cannot capture a structured binding.
      void (T::*method)() = entry.second;
      table.entries_.push_back({entry.first, [method](Component& c) { (static_cast<T&>(c).*method)(); }});
    }
    return table;
  }
  const Call* Find(std::string_view name) const;
  // The stored name of an entry that Find returned (stable for the table's life).
  std::string_view NameOf(const Call* call) const;

 private:
  struct Entry {
    std::string name;
    Call call;
  };
  std::vector<Entry> entries_;
};

// Behaviour attached to a scene object. The engine calls, in this order of a life:
// Awake (when first active), OnEnable, Start (before the first FixedUpdate/Update),
// FixedUpdate (every 0.02 s of game time), Update and LateUpdate (every frame),
// OnDisable, OnDestroy. Only active and enabled components are called.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  // Marked for destruction: lookups such as GetComponent pass over it.
  bool destroyed() const { return destroyed_; }
  // What the interface found this component to be, worked out once and kept here since a
  // component's type never changes (-1 until then).
  int uiKind() const { return uiKind_; }
  void SetUiKind(int kind) const { uiKind_ = kind; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // The registered class name ("FactoryScript"); empty for unregistered classes.
  virtual std::string_view TypeName() const { return {}; }

  // Fields authored in scenes and templates, filled by name; also what a clone copies.
  virtual void Fields(JsonFields&) {}
  // The operations that Invoke may call by name.
  virtual const MethodTable* Methods() const { return nullptr; }

  // Delayed calls by name, on game time (they wait while the time scale is 0).
  void Invoke(std::string_view method, float delaySeconds);
  void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;

  // Step sequences owned by this component: they end when it is destroyed or its object
  // is deactivated. The coroutine runs at once up to its first wait.
  CoroutineId StartCoroutine(Coroutine coroutine);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

 protected:
  Component() = default;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The defaults have no body: running one tells the world to stop calling it.
  virtual void FixedUpdate() { MarkWithout(Phase::FixedUpdate); }
  virtual void Update() { MarkWithout(Phase::Update); }
  virtual void LateUpdate() { MarkWithout(Phase::LateUpdate); }
  virtual void OnDestroy() {}
  // The game goes to the background (true) or comes back (false).
  virtual void OnApplicationPause(bool /*pause*/) {}

 private:
  friend class World;
  friend class GameObject;
  friend class Scheduler;
  friend class PhaseList;
  static constexpr std::size_t kNoPhaseSlot = static_cast<std::size_t>(-1);
  static constexpr std::uint8_t Bit(Phase phase) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(phase));
  }
  void MarkWithout(Phase phase) { phasesWithout_ |= Bit(phase); }
  bool Without(Phase phase) const { return (phasesWithout_ & Bit(phase)) != 0; }

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool destroyCalled_ = false;
  mutable int uiKind_ = -1;         // OnDestroy runs once, however the destruction is reached
  std::size_t componentIndex_ = 0;  // slot in the World's list of every component
  mutable std::size_t phaseSlots_[kPhaseCount] = {kNoPhaseSlot, kNoPhaseSlot,
                                                  kNoPhaseSlot};  // slots in its phase lists
  std::uint8_t phasesWithout_ = 0;                                // phases whose empty default body has run
  // Set when this component schedules a call or starts a sequence, cleared when all of them
  // are cancelled: switching off a pooled item then skips the walk over everybody's waits.
  mutable bool mayHaveInvokes_ = false;
  mutable bool mayHaveCoroutines_ = false;
};

}  // namespace cacao
