#include "game/plantation/TreeParents.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/resources/RequiredTemplates.h"
#include "game/upgrades/UpgradePage.h"
#include "game/plantation/TreeScript.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(TreeParents)

void TreeParents::Fields(JsonFields& f) { f("target", target)("par", par); }

void TreeParents::Awake() {
  MonoSingleton::Awake();
  if (!IsInstance()) return;
  CollectTreePoints();
}

void TreeParents::Start() {
  tap_.Listen([self = Ref<TreeParents>(this)](GameObject* tapped) {
    if (self) self->OnClicked(tapped);
  });
  CollectTreePoints();
  Plant();
}

void TreeParents::OnDestroy() { tap_.Remove(); }

void TreeParents::CollectTreePoints() {
  std::vector<TreeScript*> found;
  gameObject().GetComponentsInChildren<TreeScript>(found, true);
  treePointArr.assign(found.begin(), found.end());
}

namespace {
constexpr const char* kFirstTreeTemplate = "FBX/Tree/tree_3";
CACAO_REQUIRES_TEMPLATE(kFirstTreeTemplate);
}  // namespace

void TreeParents::Plant() {
  const TemplateRef firstModel{kFirstTreeTemplate};
  if (treePointArr.size() != 2 * kFieldSize) {
    Log::Error("the plantation has ", treePointArr.size(), " tree points, it is laid out for ", 2 * kFieldSize);
  }
  const int count = static_cast<int>(treePointArr.size());
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const int first = kColumns * r + c;
      const int second = kFieldSize + first;
      const float z = kSpacing * static_cast<float>(c);
      // The second field mirrors the first across the road, 40 units on.
      if (first < count && treePointArr[first]) {
        treePointArr[first]->transform().SetLocalPosition({kSpacing * r, 0.0f, z});
        treePointArr[first]->Plant(firstModel);
      }
      if (second < count && treePointArr[second]) {
        treePointArr[second]->transform().SetLocalPosition({30.0f - kSpacing * r + 40.0f, 0.0f, z});
        treePointArr[second]->Plant(firstModel);
      }
    }
  }
}

void TreeParents::OnClicked(GameObject* tapped) {
  if (tapped != &gameObject()) return;
  UpgradePage::OpenForArea("Plantation");
}

}  // namespace cacao
