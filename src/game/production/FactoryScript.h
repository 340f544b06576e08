#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "game/camera/TapTarget.h"
#include "game/core/MonoSingleton.h"
#include "game/state/CacheDifference.h"

namespace cacao {

class Animator;
class ParticleBurst;
class TextMesh;
class TarnPoolManager;

// The chocolate factory: every unloading at the dock starts 60 cocoa, which travel the
// factory's paths as fruit, roasted fruit, chocolate and packs and end as six boxes on the
// heaps of the lines in use, worth CapacityOfForklift goods in all. The goods on each heap
// are saved on every change, and so is what the line holds between the dock and the heaps (in
// chocolate units), so neither is lost at a restart: the line's units go on from the carrier.
// Items come from and go back to the pool; nothing is made per item once the pools are warm.
class FactoryScript : public MonoSingleton<FactoryScript> {
  CACAO_COMPONENT(FactoryScript)
 public:
  // Authored in the scene.
  Ref<GameObject> pathPoint;
  Ref<GameObject> cocoaBox;
  std::vector<TemplateRef> Cocoa;
  TemplateRef cocoaFruit, roastFruit, chocolate, chocolatePack, chocolateBox;
  Ref<Animator> hamal_1, hamal_2, hamal_3;
  Ref<GameObject> boxHeap_1, boxHeap_2, boxHeap_3;
  Ref<GameObject> sortingl_2, sortingl_3, baler_2, baler_3, hamalGObj_2, hamalGObj_3;
  Ref<GameObject> hamalGround_2, hamalGround_3, numPlane_2, numPlane_3;
  Ref<TextMesh> numPlaneText_1, numPlaneText_2, numPlaneText_3;
  Ref<ParticleBurst> par;
  Ref<ParticleBurst> LiquidPar;
  Ref<GameObject> LiquidHeight;
  Ref<GameObject> target;
  Ref<ParticleBurst> updataPar;

  // Filled at start from pathPoint's children.
  std::vector<glm::vec3> cocoaPath, cocoaFruitPath, roastFruitPath, chocolatePath;
  std::vector<glm::vec3> packPath_1, packPath_2, packPath_3;
  std::vector<glm::vec3> boxPath_1, boxPath_2, boxPath_3;

  // The liquid surface's full level, as a local position.
  const glm::vec3 liquidPos{-10.36f, 0.2f, -4.22f};

  static constexpr float kItemSpeed = 3.0f;

  void Fields(JsonFields& f) override;
  const MethodTable* Methods() const override;

  // The dock takes a forklift's load in: one unloading's units belong to the line from now
  // on and are saved with it, before the dock starts their cocoa.
  void AcceptUnloading();
  // Starts one cocoa (the dock calls it 60 times per unloading), out of the units the dock
  // took in; a cocoa started without an unloading brings its own.
  void BornCocoa();
  void BornChocolate();
  void ADDBoxHeapCount_1() { AddBoxHeapCount(1); }
  void ADDBoxHeapCount_2() { AddBoxHeapCount(2); }
  void ADDBoxHeapCount_3() { AddBoxHeapCount(3); }

  // Goods on heap N (1 to 3); the setter keeps it at 0 or above, saves it and redraws.
  float BoxHeapCapacity(int n) const;
  void SetBoxHeapCapacity(int n, float value);
  float BoxHeapCapacity_1() const { return BoxHeapCapacity(1); }
  float BoxHeapCapacity_2() const { return BoxHeapCapacity(2); }
  float BoxHeapCapacity_3() const { return BoxHeapCapacity(3); }
  void SetBoxHeapCapacity_1(float v) { SetBoxHeapCapacity(1, v); }
  void SetBoxHeapCapacity_2(float v) { SetBoxHeapCapacity(2, v); }
  void SetBoxHeapCapacity_3(float v) { SetBoxHeapCapacity(3, v); }
  // Box models shown on heap N.
  int BoxHeapCount(int n) const;
  void SetBoxHeapCount(int n, int value);

  // Shows line 2's and line 3's objects exactly while their heap capacity is above 0.
  void initLine();
  void OnClicked(GameObject* tapped);

  // Read access for the report, tests and the benchmark.
  int bornChocolateCount() const { return bornChocolateCount_; }
  // Chocolate units between the dock and the carrier: those taken in at the dock, those still
  // on their way as cocoa, fruit or roasted fruit and those waiting for a holder.
  int unitsWaiting() const { return unitsAtDock_ + unitsOnTheWay_ + bornChocolateCount_; }
  // Everything in the line from the dock to the heaps, in chocolate units: what the save
  // keeps of the line, so that no goods vanish at a restart.
  int unitsInLine() const;
  int chocolateCount() const { return chocolateCount_; }
  // Chocolates on their way to the packers on the carrier's holders and those waiting there.
  int chocolatesWaiting() const { return chocolatesCarried_ + chocolateCount_; }
  int CurLine() const { return CurLine_; }
  int boxCount(int n) const { return boxCount_[n - 1]; }
  int itemsInFlight() const { return itemsInFlight_; }
  const std::vector<glm::vec3>& PackPath(int n) const;
  const std::vector<glm::vec3>& BoxPath(int n) const;
  // The heap's capacity from the game values (GoodsCapacity1 … 3).
  static float GoodsCapacity(int n);
  // What the heaps show against what they should: each heap's goods against the save, its
  // shown models against its model count (none when empty, at least one when it holds
  // goods) and its plate against its goods and capacity; and the line's units against the save.
  std::vector<CacheDifference> HeapDifferences() const;

 protected:
  void Awake() override;
  void Start() override;
  // Seconds from an unloading's start to its first chocolate unit along this factory's paths.
  float FirstUnitSeconds() const;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  TarnPoolManager* Pool() const;
  GameObject* TakeCopy(const TemplateRef& source);
  void ReturnItem(GameObject* item);
  void Move(GameObject& item, const std::vector<glm::vec3>& path, float delay, int stage, int line);
  void Arrive(GameObject* item, int stage, int line);
  void FillPaths();
  void StepLiquid(float dt);
  void StepChocolateCarrier(float dt);
  void StepPacks(float dt);
  void StepBoxes();
  void StartFruit();
  void StartRoastFruit();
  void EndUnitsOnTheWay(int units);
  void LoseUnits(int units);
  void SaveLine();
  void ChocolateArrived(GameObject* holder, int carried);
  void AddBoxHeapCount(int n);
  void DrawPlate(int n);
  void FormatPlate(int n, char* out, std::size_t size) const;
  void AddHeapDifferences(int n, std::vector<CacheDifference>& differences) const;
  void RegisterReactions();
  GameObject* BoxHeap(int n) const;
  Animator* Hamal(int n) const;
  TextMesh* PlateText(int n) const;
  static void SetShown(const Ref<GameObject>& part, bool shown);
  static float RandomTurn();

  std::array<float, 3> boxHeapCapacity_{};
  std::array<int, 3> boxHeapCount_{};
  int bornChocolateCount_ = 0;
  int unitsAtDock_ = 0;    // taken in at the dock, their cocoa not started yet
  int unitsOnTheWay_ = 0;  // one per fruit of a cocoa started, until its unit is born
  float bornChocolateTime_ = 0.0f;
  int chocolateCount_ = 0;
  int chocolatesCarried_ = 0;  // on holders between the carrier and the packers
  float chocolateTime_ = 0.0f;
  int CurLine_ = 1;
  std::array<int, 3> boxCount_{};
  int packsOnTheWay_ = 0;
  int boxesOnTheWay_ = 0;
  int boxesLanding_ = 0;  // arrived at a heap, landing after the porter's move
  int itemsInFlight_ = 0;
  std::vector<int> reactions_;
  TapTarget tap_;
  char plate_[64] = {};
};

}  // namespace cacao
