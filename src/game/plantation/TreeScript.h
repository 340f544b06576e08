#pragma once
#include <glm/vec4.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateRef.h"
#include "game/plantation/ModelSlots.h"
#include "game/state/Enums.h"

namespace cacao {

// One cocoa tree point below the plantation. Passive: it shows the model of its state as
// its first child and runs its own ripening clock; farmers claim it (`isCut`) and step it
// on when they carry a load away.
class TreeScript : public Component {
  CACAO_COMPONENT(TreeScript)

 public:
  TemplateRef completeTree;
  TemplateRef halfTree;
  TemplateRef emptyTree;
  float recoveryTime = 0.0f;
  bool isCut = false;
  TreeState treeState = TreeState::complete;
  // How often the tree has ripened since the scene started. Ripening is the one thing that
  // lets a claim go, so a farmer back at its tree tells by it whether its claim still holds.
  int ripenings = 0;
  // The green this tree's crown wears, whichever model shows; no two neighbours look alike.
  glm::vec4 leafColour{0.30f, 0.60f, 0.24f, 1.0f};

  void Fields(JsonFields& f) override;

  // complete -> half -> empty -> complete, swapping the model shown.
  void ChangeTreeState();
  // The first model, planted by the plantation before any state change.
  void Plant(const TemplateRef& firstModel);

 protected:
  void FixedUpdate() override;

 private:
  GameObject* ShowModel(TreeState state, const TemplateRef& model);

  ModelSlots models_;
};

}  // namespace cacao
