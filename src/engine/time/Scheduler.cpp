#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace cacao {

Scheduler& Scheduler::Current() {
  static Scheduler scheduler;
  return scheduler;
}

void Scheduler::Invoke(Component& owner, std::string_view method, float delay, float repeat) {
  const MethodTable* table = owner.Methods();
  const MethodTable::Call* call = table ? table->Find(method) : nullptr;
  if (!call) {
    Log::Error("Invoke: ", owner.TypeName().empty() ? "component" : owner.TypeName(), " has no method \"", method,
               "\"");
    return;
  }
  InvokeEntry e;
  e.owner = Ref<Component>(&owner);
  e.ownerKey = &owner;
  e.call = call;
  e.name = table->NameOf(call);
  e.due = Time::clock().time + std::max(0.0f, delay);
  e.repeat = repeat;
  invokes_.push_back(std::move(e));
  owner.mayHaveInvokes_ = true;
}

void Scheduler::CancelInvoke(const Component& owner) {
  if (!owner.mayHaveInvokes_) return;
  owner.mayHaveInvokes_ = false;
  // Cancelled entries are only marked: the arrays are swept once per pass of due work, so a
  // pool switching many items off does not sweep them once per item.
  for (auto& e : invokes_) {
    if (e.ownerKey == &owner) e.cancelled = sweepDue_ = true;
  }
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view method) {
  if (!owner.mayHaveInvokes_) return;
  for (auto& e : invokes_) {
    if (e.ownerKey == &owner && e.name == method) e.cancelled = sweepDue_ = true;
  }
}

bool Scheduler::IsInvoking(const Component& owner) const {
  if (!owner.mayHaveInvokes_) return false;
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const InvokeEntry& e) { return !e.cancelled && e.ownerKey == &owner && e.owner; });
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view method) const {
  if (!owner.mayHaveInvokes_) return false;
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
    return !e.cancelled && e.ownerKey == &owner && e.owner && e.name == method;
  });
}

CoroutineId Scheduler::Start(Component& owner, Coroutine coroutine) {
  if (!coroutine.valid()) return 0;
  Running r;
  r.id = nextId_++;
  r.owner = Ref<Component>(&owner);
  r.ownerKey = &owner;
  r.handle = coroutine.Release();
  const CoroutineId id = r.id;
  // Like any step sequence, it runs at once up to its first wait. It is listed before that,
  // so a switch-off or a stop inside the first step ends it like any later one.
  const std::size_t index = running_.size();
  running_.push_back(std::move(r));
  owner.mayHaveCoroutines_ = true;
  ++depth_;
  ResumeAt(index);
  --depth_;
  if (running_[index].stopped) Compact();  // ended (or was stopped) in its first step
  return id;
}

void Scheduler::End(Running& r) {
  r.stopped = sweepDue_ = true;
  // Outside due work nothing is mid-step, so the frame goes now; inside, the sweep at the
  // end of the pass frees it (the sequence may be the one running).
  if (depth_ == 0 && r.handle) {
    r.handle.destroy();
    r.handle = {};
  }
}

void Scheduler::Stop(CoroutineId id) {
  for (auto& r : running_) {
    if (r.id == id && !r.stopped) End(r);
  }
}

void Scheduler::StopAll(const Component& owner) {
  if (!owner.mayHaveCoroutines_) return;
  owner.mayHaveCoroutines_ = false;
  for (auto& r : running_) {
    if (r.ownerKey == &owner && !r.stopped) End(r);
  }
}

void Scheduler::ResumeAt(std::size_t i) {
  // The sequence may start others, which grows `running_`: only the index stays valid.
  if (Resume(running_[i].handle)) {
    Arm(running_[i]);
  } else {
    running_[i].stopped = sweepDue_ = true;
  }
}

bool Scheduler::Resume(Coroutine::Handle handle) {
  handle.resume();
  auto& promise = handle.promise();
  if (promise.failure) {
    try {
      std::rethrow_exception(promise.failure);
    } catch (const std::exception& e) {
      Log::Error("a step sequence failed: ", e.what());
    } catch (...) {
      Log::Error("a step sequence failed");
    }
    return false;
  }
  return !handle.done();
}

void Scheduler::Arm(Running& r) {
  const WaitRequest& w = r.handle.promise().wait;
  const Clock& c = Time::clock();
  r.frame = c.frameCount;
  // A wait of no number (0/0 from a speed of 0) waits nothing rather than forever.
  const double amount = w.amount >= 0.0 ? w.amount : 0.0;
  switch (w.kind) {
    case WaitKind::GameTime:
      r.due = c.time + amount;
      break;
    case WaitKind::RealTime:
      r.due = c.unscaledTime + amount;
      break;
    default:
      r.due = 0.0;
      break;
  }
}

void Scheduler::RunDue() {
  const Clock& c = Time::clock();
  ++depth_;
  // Only what was scheduled before this pass runs in it; calls scheduled by a call wait
  // for the next frame at the earliest.
  const std::size_t invokeCount = invokes_.size();
  for (std::size_t i = 0; i < invokeCount; ++i) {
    InvokeEntry& e = invokes_[i];
    // The time first: most calls wait, and asking whether their owner lives is the costly part.
    if (e.cancelled || c.time + 1e-9 < e.due) continue;
    Component* owner = e.owner.get();
    if (!owner) {
      e.cancelled = sweepDue_ = true;
      continue;
    }
    const MethodTable::Call* call = e.call;
    if (e.repeat > 0.0f) {
      e.due += e.repeat;
    } else {
      e.cancelled = sweepDue_ = true;
    }
    (*call)(*owner);  // may schedule more: `invokes_` may grow, so `e` is not used after this
  }
  const std::size_t runCount = running_.size();
  for (std::size_t i = 0; i < runCount; ++i) {
    if (running_[i].stopped) continue;
    if (!running_[i].owner || !running_[i].owner->gameObject().activeInHierarchy()) {
      running_[i].stopped = sweepDue_ = true;
      continue;
    }
    const WaitKind kind = running_[i].handle.promise().wait.kind;
    bool due = false;
    switch (kind) {
      case WaitKind::GameTime:
        due = c.time + 1e-9 >= running_[i].due;
        break;
      case WaitKind::RealTime:
        due = c.unscaledTime + 1e-9 >= running_[i].due;
        break;
      case WaitKind::NextFrame:
        due = c.frameCount > running_[i].frame;
        break;
      case WaitKind::EndOfFrame:
        due = false;
        break;
      case WaitKind::None:
        due = true;
        break;
    }
    if (due) ResumeAt(i);
  }
  --depth_;
  Compact();
}

void Scheduler::RunEndOfFrame() {
  ++depth_;
  const std::size_t runCount = running_.size();
  for (std::size_t i = 0; i < runCount; ++i) {
    if (running_[i].stopped || running_[i].handle.promise().wait.kind != WaitKind::EndOfFrame) continue;
    if (!running_[i].owner) {
      running_[i].stopped = sweepDue_ = true;
      continue;
    }
    ResumeAt(i);
  }
  --depth_;
  Compact();
}

void Scheduler::Compact() {
  if (depth_ > 0 || !sweepDue_) return;
  sweepDue_ = false;
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
  for (auto& r : running_) {
    if (r.stopped && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  }
  std::erase_if(running_, [](const Running& r) { return r.stopped; });
}

void Scheduler::Clear() {
  for (auto& r : running_) {
    if (r.handle) r.handle.destroy();
  }
  running_.clear();
  invokes_.clear();
}

std::size_t Scheduler::pendingInvokes() const {
  return static_cast<std::size_t>(
      std::count_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return !e.cancelled && e.owner; }));
}

std::size_t Scheduler::runningCoroutines() const {
  return static_cast<std::size_t>(
      std::count_if(running_.begin(), running_.end(), [](const Running& r) { return !r.stopped; }));
}

}  // namespace cacao
