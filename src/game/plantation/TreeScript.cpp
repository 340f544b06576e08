/*
 * Steps one tree through complete, half and empty, and lets it ripen back by itself. Only an empty
 * tree runs the clock in FixedUpdate(); the other two steps wait for a caller of
 * ChangeTreeState(). The state changes before the model is swapped, so it moves on even when no
 * model can be shown.
 */
#include "game/plantation/TreeScript.h"

#include "engine/render/MeshRenderer.h"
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

void TreeScript::Plant(const TemplateRef& firstModel) { ShowModel(TreeState::complete, firstModel); }

GameObject* TreeScript::ShowModel(TreeState state, const TemplateRef& model) {
  GameObject* shown = models_.Show(SlotOf(state), model, transform());
  if (!shown) return nullptr;
  if (auto* crown = shown->GetComponent<MeshRenderer>()) crown->colour = leafColour;
  return shown;
}

void TreeScript::ChangeTreeState() {
  switch (treeState) {
    case TreeState::complete:
      treeState = TreeState::half;
      ShowModel(treeState, halfTree);
      break;
    case TreeState::half:
      treeState = TreeState::empty;
      ShowModel(treeState, emptyTree);
      break;
    case TreeState::empty: {
      treeState = TreeState::complete;
      // The ripe tree pops in.
      if (GameObject* model = ShowModel(treeState, completeTree)) {
        // Starts from zero, since a model already at full size would leave the tween nothing to
        // grow.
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
    // Clock and claim are cleared before the state changes, so the next empty spell counts from
    // zero and the ripe tree can be claimed again.
    recoveryTime = 0.0f;
    isCut = false;
    ++ripenings;
    ChangeTreeState();
  }
}

}  // namespace cacao
