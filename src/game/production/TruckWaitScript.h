#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoSingleton.h"

namespace cacao {

class TollScript;
class TruckScript;

// The truck yard: the queue of waiting trucks (the points of its group "Slots", slot 0 the
// head's), the three loading bays, one per production line, and the roads into and out
// of the factory. Every fixed step it sends the head, if it stands on its slot, into the
// first free bay of the lines in use, and tells every queued truck its place.
class TruckWaitScript : public MonoSingleton<TruckWaitScript> {
  CACAO_COMPONENT(TruckWaitScript)
 public:
  Ref<TollScript> toll;
  Ref<GameObject> pathPoint;
  std::vector<glm::vec3> enterFacPath_1, enterFacPath_2, enterFacPath_3;
  std::vector<glm::vec3> enterPath_1, enterPath_2, enterPath_3;
  std::vector<glm::vec3> boxPath_1, boxPath_2, boxPath_3;
  std::vector<glm::vec3> backPath_1, backPath_2, backPath_3;
  std::vector<Ref<TruckScript>> trucks;
  std::array<bool, 3> waitCount{};

  // How far the toll gate's marker may lie from a point of a way out for the sale to be there.
  static constexpr float kSaleReach = 0.5f;

  void Fields(JsonFields& f) override;

  // Bay i + 1 is free again.
  void TruckOut(int i);
  // The exit barrier opens (a sale).
  void TruckBack();
  void Transport();

  // Bay b's roads (1 to 3).
  const std::vector<glm::vec3>& EnterFacPath(int b) const;
  const std::vector<glm::vec3>& EnterPath(int b) const;
  const std::vector<glm::vec3>& BoxPath(int b) const;
  const std::vector<glm::vec3>& BackPath(int b) const;
  // The point of bay b's way out where its truck sells (nearest the toll gate's marker).
  int SaleIndex(int b) const;
  // Queue slot k: the point k of "Slots", or its last point beyond them.
  GameObject* Slot(int k) const;
  int SlotCount() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;

 private:
  void FillPaths();
  int FindSale(int b) const;
  const Transform* Slots() const;
  void MeasureBays() const;

  mutable Ref<GameObject> slots_;
  std::array<int, 3> saleIndex_{-1, -1, -1};
};

}  // namespace cacao
