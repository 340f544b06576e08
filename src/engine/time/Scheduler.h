#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Coroutine.h"

namespace cacao {

// Delayed calls by name and the running step sequences of every component. The engine
// runs due work once per frame, after Update, and end-of-frame waits after LateUpdate.
// Entries are kept in reused arrays, so a warm game schedules without allocating.
class Scheduler {
 public:
  static Scheduler& Current();

  void Invoke(Component& owner, std::string_view method, float delay, float repeat);
  void CancelInvoke(const Component& owner);
  void CancelInvoke(const Component& owner, std::string_view method);
  bool IsInvoking(const Component& owner) const;
  bool IsInvoking(const Component& owner, std::string_view method) const;

  CoroutineId Start(Component& owner, Coroutine coroutine);
  void Stop(CoroutineId id);
  void StopAll(const Component& owner);

  // Frame phases.
  void RunDue();
  void RunEndOfFrame();
  // Everything is dropped (used between engine lifetimes).
  void Clear();

  std::size_t pendingInvokes() const;
  std::size_t runningCoroutines() const;

 private:
  struct InvokeEntry {
    Ref<Component> owner;
    const Component* ownerKey = nullptr;
    const MethodTable::Call* call = nullptr;
    std::string_view name;  // points into the owner class's method table
    double due = 0.0;
    float repeat = -1.0f;
    bool cancelled = false;
  };
  struct Running {
    CoroutineId id = 0;
    Ref<Component> owner;
    const Component* ownerKey = nullptr;
    Coroutine::Handle handle;
    double due = 0.0;
    std::int64_t frame = 0;
    bool stopped = false;
  };

  // Resumes one coroutine up to its next wait; false when it has finished or failed.
  bool Resume(Coroutine::Handle handle);
  void ResumeAt(std::size_t index);
  void Arm(Running& r);
  void End(Running& r);
  void Compact();

  std::vector<InvokeEntry> invokes_;
  std::vector<Running> running_;
  CoroutineId nextId_ = 1;
  int depth_ = 0;          // >0 while due work runs: removals are deferred
  bool sweepDue_ = false;  // something was cancelled or stopped since the last sweep
};

}  // namespace cacao
