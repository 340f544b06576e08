/*
 * Runs a small state machine that poses one part of an object. Setting a trigger or bool looks for
 * a transition at once, while Update only advances time, steps models and hands over when a
 * state's length is up. Start, Play, transitions and timeouts all go through Enter, which resets
 * the clock, counts the entry and applies the pose. States are referred to by index, so `states`
 * should not be reordered or shortened while one is current.
 */
#include "engine/render/Animator.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(Animator)

void Animator::Fields(JsonFields& f) { f("states", states)("part", part); }

// Creates the parameter on first use, and that first setter fixes whether it is a trigger. The
// reference points into params_, so adding another parameter may invalidate it.
Animator::Param& Animator::ParamOf(std::string_view name, bool isTrigger) {
  for (Param& p : params_) {
    if (p.name == name) return p;
  }
  params_.push_back(Param{std::string(name), false, isTrigger, 0});
  return params_.back();
}

const Animator::Param* Animator::FindParam(std::string_view name) const {
  for (const Param& p : params_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
  Param& p = ParamOf(name, true);
  p.value = true;
  ++p.timesSet;
  TakeTransitions();
}

void Animator::ResetTrigger(std::string_view name) {
  // Uses FindParam rather than ParamOf so that resetting an unknown name does not create it.
  if (Param* p = const_cast<Param*>(FindParam(name))) p->value = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  Param& p = ParamOf(name, false);
  // Only setting to true counts, even when it was true already.
  if (value) ++p.timesSet;
  p.value = value;
  TakeTransitions();
}

bool Animator::GetBool(std::string_view name) const {
  const Param* p = FindParam(name);
  return p && p->value;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const Param* p = FindParam(name);
  return p && p->isTrigger && p->value;
}

int Animator::TimesSet(std::string_view name) const {
  const Param* p = FindParam(name);
  return p ? p->timesSet : 0;
}

int Animator::IndexOf(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

int Animator::TimesEntered(std::string_view stateName) const {
  const int i = IndexOf(stateName);
  return (i < 0 || i >= static_cast<int>(entered_.size())) ? 0 : entered_[i];
}

std::string_view Animator::currentState() const {
  return current_ < 0 ? std::string_view() : std::string_view(states[current_].name);
}

void Animator::Play(std::string_view stateName) {
  const int i = IndexOf(stateName);
  if (i < 0) {
    Log::Warning("Animator on ", gameObject().name(), " has no state ", stateName);
    return;
  }
  Enter(i);
}

void Animator::Enter(int index) {
  // A changed number of states restarts all entry counts at 0, which keeps the index below in
  // range.
  if (entered_.size() != states.size()) entered_.assign(states.size(), 0);
  current_ = index;
  inState_ = 0.0f;
  ++entered_[index];
  const AnimatorState& s = states[index];
  if (!s.hasPose) return;
  Transform* target = Part();
  if (!target) return;
  // Matches meshes[0] set below, so ShowModel does not swap the model until the second frame is
  // due.
  shownModel_ = 0;
  if (!s.meshes.empty()) {
    if (auto* model = target->gameObject().GetComponent<MeshRenderer>()) model->SetMesh(s.meshes[0]);
  }
  target->SetLocalPosition(s.position);
  target->SetLocalEulerAngles(s.rotation);
  target->SetLocalScale(s.scale);
}

// A set trigger is taken by the first state that names it; a bool by the first state
// waiting for its present value, unless that state is already the current one.
void Animator::TakeTransitions() {
  // List order is priority, and at most one state is entered per call. Every state is checked
  // against all parameters, not just the one that was set.
  for (std::size_t i = 0; i < states.size(); ++i) {
    const AnimatorState& s = states[i];
    if (!s.trigger.empty()) {
      for (Param& p : params_) {
        if (p.isTrigger && p.value && p.name == s.trigger) {
          p.value = false;
          Enter(static_cast<int>(i));
          return;
        }
      }
    }
    if (!s.boolParam.empty() && current_ != static_cast<int>(i)) {
      const Param* p = FindParam(s.boolParam);
      const bool value = p && p->value;
      // Requiring `p` means a bool that was never set does not count as false, so a state waiting
      // for false is not entered early.
      if (value == s.boolValue && p) {
        Enter(static_cast<int>(i));
        return;
      }
    }
  }
}

void Animator::Start() {
  // Leaves alone a state already entered through Play or a parameter before Start ran.
  if (current_ < 0 && !states.empty()) Enter(0);
}

Transform* Animator::Part() { return part.empty() ? &transform() : transform().Find(part); }

// A state with several models steps through them while it lasts.
void Animator::ShowModel(const AnimatorState& s) {
  if (!s.hasPose || s.meshes.size() < 2 || s.frameTime <= 0.0f) return;
  // With two models and a frameTime of 0.3, 0.7 seconds gives frame 2, which wraps to model 0.
  const auto frame = static_cast<std::size_t>(inState_ / s.frameTime) % s.meshes.size();
  if (frame == shownModel_) return;
  shownModel_ = frame;
  Transform* target = Part();
  if (!target) return;
  if (auto* model = target->gameObject().GetComponent<MeshRenderer>()) model->SetMesh(s.meshes[frame]);
}

void Animator::Update() {
  if (current_ < 0) return;
  const AnimatorState& s = states[current_];
  inState_ += Time::deltaTime();
  ShowModel(s);
  if (s.length > 0.0f && inState_ >= s.length) {
    // An unknown `next` falls back to the first state, as an empty one does. Time beyond the
    // length is dropped, since Enter restarts at 0.
    const int next = s.next.empty() ? 0 : IndexOf(s.next);
    Enter(next < 0 ? 0 : next);
  }
}

}  // namespace cacao
