/*
 * Gives components their named-method lookup and forwards their requests: enable changes go to the
 * object's world, delayed calls and coroutines to the current Scheduler. The component passes
 * itself along when it schedules, so cancelling can be limited to its own entries.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

namespace cacao {

const MethodTable::Call* MethodTable::Find(std::string_view name) const {
  // Entries are tried in table order, so the first of two equal names wins.
  for (const auto& e : entries_) {
    if (e.name == name) return &e.call;
  }
  return nullptr;
}

std::string_view MethodTable::NameOf(const Call* call) const {
  for (const auto& e : entries_) {
    // Compares addresses, not contents: a copy of a Call yields an empty name.
    if (&e.call == call) return e.name;
  }
  return {};
}

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
  // gameObject_ is null until the component is attached, and such a component counts as inactive.
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  gameObject_->world().RefreshEnabled(*this);
}

void Component::Invoke(std::string_view method, float delaySeconds) {
  Scheduler::Current().Invoke(*this, method, delaySeconds, -1.0f);
}

void Component::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
  // A repeat of zero or less becomes -1, the value Invoke passes, so the request is handled like a
  // single delayed call.
  Scheduler::Current().Invoke(*this, method, delaySeconds, repeatSeconds > 0.0f ? repeatSeconds : -1.0f);
}

void Component::CancelInvoke() { Scheduler::Current().CancelInvoke(*this); }
void Component::CancelInvoke(std::string_view method) { Scheduler::Current().CancelInvoke(*this, method); }
bool Component::IsInvoking() const { return Scheduler::Current().IsInvoking(*this); }
bool Component::IsInvoking(std::string_view method) const { return Scheduler::Current().IsInvoking(*this, method); }

// Returns 0 when nothing was started. The enabled flag is not consulted here, only the object's
// activity and destruction.
CoroutineId Component::StartCoroutine(Coroutine coroutine) {
  // An inactive object runs no step sequences.
  if (!gameObject_->activeInHierarchy() || destroyed_) return 0;
  return Scheduler::Current().Start(*this, std::move(coroutine));
}

void Component::StopCoroutine(CoroutineId id) { Scheduler::Current().Stop(id); }
void Component::StopAllCoroutines() { Scheduler::Current().StopAll(*this); }

}  // namespace cacao
