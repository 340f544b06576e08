#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoSingleton.h"

namespace cacao {

// The farmers' parent: makes `NumberOfWorkers` farmers when it starts and more when that
// number is bought. Its children are the farmers only; `submitPoint` is the parent of the
// submit points, which the forklifts share.
class FarmerParents : public MonoSingleton<FarmerParents> {
  CACAO_COMPONENT(FarmerParents)

 public:
  static constexpr float kSecondFieldStart = 80.0f;

  Ref<GameObject> submitPoint;

  void Fields(JsonFields& f) override;
  // Farmers until there are NumberOfWorkers.
  void AddEntity();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Spawn(int id);
  int reaction_ = 0;
};

}  // namespace cacao
