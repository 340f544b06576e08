/*
 * Keeps the farmers in step with GameValue::NumberOfWorkers: Start spawns the first ones, then
 * registers a reaction that tops them up through AddEntity until OnDestroy removes it. A farmer's
 * id decides which field it starts in.
 */
#include "game/plantation/FarmerParents.h"

#include "engine/resources/RequiredTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "game/plantation/FarmerScript.h"
#include "game/state/GameValue.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(FarmerParents)

void FarmerParents::Fields(JsonFields& f) { f("submitPoint", submitPoint); }

void FarmerParents::Start() {
  for (int id = 0; id < GameValue::NumberOfWorkers; ++id) Spawn(id);
  reaction_ = GameValue::AddReaction("NumberOfWorkers", [self = Ref<FarmerParents>(this)] {
    if (self) self->AddEntity();
  });
}

void FarmerParents::OnDestroy() {
  if (reaction_ != 0) GameValue::RemoveReaction(reaction_);
  reaction_ = 0;
}

void FarmerParents::AddEntity() {
  // The child count serves as the next id: with 7 children and NumberOfWorkers at 9, ids 7 and 8
  // are made, the first at x 0, the second at x 80. Any other kind of child here would shift the
  // ids.
  for (int id = transform().childCount(); id < GameValue::NumberOfWorkers; ++id) Spawn(id);
}

namespace {
constexpr const char* kFarmerTemplate = "FBX/People/farmer";
CACAO_REQUIRES_TEMPLATE(kFarmerTemplate);
}  // namespace

void FarmerParents::Spawn(int id) {
  const TemplateRef farmer{kFarmerTemplate};
  const Template* source = farmer.get();
  if (!source) return;
  GameObject* made = World::Current().Instantiate(*source, &transform());
  // Each field's farmers set out from its own start point.
  const float x = id < FarmerScript::kFirstFieldFarmers ? 0.0f : kSecondFieldStart;
  made->transform().SetLocalPosition({x, 0.0f, 0.0f});
  if (FarmerScript* script = made->GetComponent<FarmerScript>()) script->Init(id);
}

}  // namespace cacao
