#pragma once
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "game/camera/TapTarget.h"
#include "game/core/MonoSingleton.h"

namespace cacao {

class ParticleBurst;
class TreeScript;

// The plantation: 60 tree points in two fields of 30, planted when it starts, and a tap
// target that flies the camera here and opens the plantation's upgrade page.
class TreeParents : public MonoSingleton<TreeParents> {
  CACAO_COMPONENT(TreeParents)

 public:
  static constexpr int kFieldSize = 30;
  static constexpr int kRows = 6;
  static constexpr int kColumns = 5;
  static constexpr float kSpacing = 6.0f;

  // Every tree point below the plantation, depth first; the first 30 are the first field.
  std::vector<Ref<TreeScript>> treePointArr;
  Ref<GameObject> target;  // where the camera looks when the plantation is tapped
  Ref<ParticleBurst> par;  // the stage-up effect the upgrade page plays

  void Fields(JsonFields& f) override;
  void OnClicked(GameObject* tapped);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CollectTreePoints();
  void Plant();
  static void Vary(TreeScript& tree, int index);

  TapTarget tap_;
};

}  // namespace cacao
