#include "game/plantation/TreeScript.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/state/GameValue.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(TreeScript)

namespace {
int SlotOf(TreeState state) { return static_cast<int>(state); }
}  // namespace

void TreeScript::Fields(JsonFields& f) {
  f("completeTree", completeTree)("halfTree", halfTree)("emptyTree", emptyTree);
  f("recoveryTime", recoveryTime)("isCut", isCut)("treeState", treeState);
}

void TreeScript::Plant(const TemplateRef& firstModel) {
  models_.Show(SlotOf(TreeState::complete), firstModel, transform());
}

void TreeScript::ChangeTreeState() {
  switch (treeState) {
    case TreeState::complete:
      treeState = TreeState::half;
      models_.Show(SlotOf(treeState), halfTree, transform());
      break;
    case TreeState::half:
      treeState = TreeState::empty;
      models_.Show(SlotOf(treeState), emptyTree, transform());
      break;
    case TreeState::empty: {
      treeState = TreeState::complete;
      // The ripe tree pops in.
      if (GameObject* model = models_.Show(SlotOf(treeState), completeTree, transform())) {
        model->transform().SetLocalScale(glm::vec3(0.0f));
        Tweens::Scale(model->transform(), 1.0f, 0.2f).SetEase(Ease::OutBack);
      }
      break;
    }
  }
}

void TreeScript::FixedUpdate() {
  if (treeState != TreeState::empty) return;
  recoveryTime += Time::deltaTime();
  // "At least": a recovery time of 0 ripens an empty tree on the next step.
  if (recoveryTime >= GameValue::TreeRecovery) {
    recoveryTime = 0.0f;
    isCut = false;
    ChangeTreeState();
  }
}

}  // namespace cacao
