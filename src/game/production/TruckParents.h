#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "game/core/MonoSingleton.h"

namespace cacao {

// The trucks' parent: at start it makes NumberOfTrucks trucks standing on the yard's queue
// slots; an upgrade of the truck count adds the new ones far away, from where they drive
// to the end of the queue. Its children are the trucks.
class TruckParents : public MonoSingleton<TruckParents> {
  CACAO_COMPONENT(TruckParents)
 public:
  static constexpr const char* kTruckTemplate = "FBX/Car/truck";

  void AddEntity();
  int TruckCount() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void MakeTruck(const glm::vec3& worldPosition);
  int reaction_ = 0;
};

}  // namespace cacao
