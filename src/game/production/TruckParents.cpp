/*
 * Makes and owns the truck objects: each is a scaled copy of one template, parented to this object
 * and started through TruckScript::Init. Start fills the count reached so far and then registers a
 * reaction to NumberOfTrucks, through which AddEntity adds what an upgrade brings. No separate
 * tally is kept; the child count says how many trucks exist, so other children would count as
 * trucks.
 */
#include "game/production/TruckParents.h"

#include "engine/core/Log.h"
#include "engine/resources/RequiredTemplates.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/production/TruckScript.h"
#include "game/production/TruckWaitScript.h"
#include "game/state/GameValue.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(TruckParents)

namespace {
constexpr float kTruckScale = 0.7f;
const glm::vec3 kFarAway{0.0f, 0.0f, -200.0f};
}  // namespace

void TruckParents::Awake() { MonoSingleton::Awake(); }

void TruckParents::Start() {
  TruckWaitScript* yard = TruckWaitScript::Instance.get();
  for (int k = 0; k < GameValue::NumberOfTrucks; ++k) {
    GameObject* slot = yard ? yard->Slot(k) : nullptr;
    MakeTruck(slot ? slot->transform().position() : kFarAway);
  }
  // Held weakly: the reaction outlives a world torn down without callbacks.
  Ref<TruckParents> self(this);
  reaction_ = GameValue::AddReaction("NumberOfTrucks", [self] {
    if (self) self->AddEntity();
  });
}

void TruckParents::OnDestroy() {
  // Zero means Start never registered a reaction, so there is nothing to withdraw.
  if (reaction_ != 0) GameValue::RemoveReaction(reaction_);
}

int TruckParents::TruckCount() const { return transform().childCount(); }

void TruckParents::AddEntity() {
  // With 3 children and NumberOfTrucks at 5, k takes 3 and 4 and two trucks are made; a lower
  // number removes none.
  for (int k = TruckCount(); k < GameValue::NumberOfTrucks; ++k) MakeTruck(kFarAway);
}

CACAO_REQUIRES_TEMPLATE(TruckParents::kTruckTemplate);

void TruckParents::MakeTruck(const glm::vec3& worldPosition) {
  const Template* truck = Resources::LoadTemplate(kTruckTemplate);
  if (!truck) return;
  GameObject* copy = gameObject().world().Instantiate(*truck);
  if (!copy) return;
  Transform& t = copy->transform();
  t.SetLocalScale(t.localScale() * kTruckScale);
  t.SetParent(&transform());
  // Set after parenting, so the parent's own transform cannot shift the world position.
  t.SetPosition(worldPosition);
  TruckScript* script = copy->GetComponent<TruckScript>();
  if (!script) script = copy->AddComponent<TruckScript>();
  script->Init();
}

}  // namespace cacao
