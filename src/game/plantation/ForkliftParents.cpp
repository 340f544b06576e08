/*
 * Makes the forklifts, gives each its id and starting place, and holds the lane paths and
 * unloading points they drive by. Start reads the paths, places the first forklifts beside the
 * farmers' submit points and then registers a reaction, through which AddEntity adds more at a
 * fixed start until OnDestroy removes it.
 */
#include "game/plantation/ForkliftParents.h"

#include "engine/resources/RequiredTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "game/core/PathGroup.h"
#include "game/plantation/FarmerParents.h"
#include "game/plantation/ForkliftScript.h"
#include "game/plantation/PlantationReport.h"
#include "game/state/GameValue.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(ForkliftParents)

namespace {

void Waypoints(const Ref<GameObject>& parent, const char* lane, std::vector<glm::vec3>& out) {
  PathGroup::Read(parent ? &parent->transform() : nullptr, lane, "ForkliftParents", out);
}

}  // namespace

void ForkliftParents::Fields(JsonFields& f) {
  f("unloadPoint", unloadPoint)("movePoint", movePoint)("backPoint", backPoint);
}

void ForkliftParents::ReadPaths() {
  Waypoints(movePoint, "Lane_1", move_1Path);
  Waypoints(movePoint, "Lane_2", move_2Path);
  Waypoints(backPoint, "Lane_1", back_1Path);
  Waypoints(backPoint, "Lane_2", back_2Path);
}

void ForkliftParents::Start() {
  PlantationReport::Register();
  // Has to come before the first Init, which takes its lane's paths from these vectors.
  ReadPaths();
  Transform* points = nullptr;
  if (FarmerParents* farmers = FarmerParents::Instance.get(); farmers && farmers->submitPoint) {
    points = &farmers->submitPoint->transform();
  }
  for (int i = 0; i < GameValue::NumberOfFroklifts; ++i) {
    GameObject* made = Make();
    if (!made) continue;
    // Lane 1 waits to the right of its points, lane 2 to the left.
    glm::vec3 place = transform().position();
    if (points && i < points->childCount()) {
      const glm::vec3 side{kBesidePoint, 0.0f, 0.0f};
      place = points->GetChild(i)->position() + (i < ForkliftScript::kLaneOneCount ? side : -side);
    }
    made->transform().SetPosition(place);
    made->GetComponent<ForkliftScript>()->Init(i);
  }
  reaction_ = GameValue::AddReaction("NumberOfFroklifts", [self = Ref<ForkliftParents>(this)] {
    if (self) self->AddEntity();
  });
}

void ForkliftParents::OnDestroy() {
  if (reaction_ != 0) GameValue::RemoveReaction(reaction_);
  reaction_ = 0;
}

void ForkliftParents::AddEntity() {
  // Ids go on from the child count: with 3 children and NumberOfFroklifts at 5, ids 3 and 4 are
  // made. They need no place beside a point, as Init soon sends them to one.
  for (int id = transform().childCount(); id < GameValue::NumberOfFroklifts; ++id) {
    GameObject* made = Make();
    if (!made) return;
    made->transform().SetLocalPosition(kAddedStart);
    made->GetComponent<ForkliftScript>()->Init(id);
  }
}

namespace {
constexpr const char* kForkliftTemplate = "FBX/Car/forklift";
CACAO_REQUIRES_TEMPLATE(kForkliftTemplate);
}  // namespace

GameObject* ForkliftParents::Make() {
  const TemplateRef forklift{kForkliftTemplate};
  const Template* source = forklift.get();
  if (!source) return nullptr;
  GameObject* made = World::Current().Instantiate(*source, nullptr);
  // Callers use the component without testing for it, so an object lacking it is never returned.
  // It is destroyed before it gets a parent and so does not disturb the child count that AddEntity
  // relies on.
  if (!made->GetComponent<ForkliftScript>()) {
    World::Current().DestroyImmediate(made);
    return nullptr;
  }
  made->transform().SetLocalScale(made->transform().localScale() * kScale);
  made->transform().SetParent(&transform(), true);
  return made;
}

}  // namespace cacao
