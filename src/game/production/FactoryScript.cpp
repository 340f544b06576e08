/*
 * Turns unloaded goods into boxes on three heaps. Up to the roasted fruit, Move() sends an item
 * along a path and Arrive() starts the next stage; from the born chocolate on, FixedUpdate() works
 * from counters, sending holders, packs and boxes as enough has gathered. Each unit of goods sits
 * in one counter at a time, and unitsInLine() adds them up for the save. A step must therefore
 * take from one counter what it adds to the next, and call SaveLine() when goods enter or are
 * lost. Start() puts the saved sum back as born units.
 */
#include "game/production/FactoryScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/camera/AreaSpots.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/core/PathGroup.h"
#include "game/core/TarnPoolManager.h"
#include "game/production/ProductionReport.h"
#include "game/state/AreaNames.h"
#include "game/state/FactoryLinePace.h"
#include "game/state/FloatText.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/Tally.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(FactoryScript)

namespace {

// The stage travels with the tween from Move() to Arrive(), which picks what follows by it. The
// chocolate holder is not among them: it has its own end in ChocolateArrived().
enum Stage : int { kCocoa = 1, kFruit, kRoastFruit, kPack, kBox };

// One cocoa stands for eight units and each of its fruits for one.
constexpr int kFruitPerCocoa = 8;
constexpr float kFruitSpacing = 0.3f;
constexpr float kChocolateDelay = 5.0f;
constexpr int kUnitsPerChocolate = FactoryLinePace::kUnitsPerChocolate;
constexpr int kChocolatesPerHolder = FactoryLinePace::kChocolatesPerHolder;
constexpr float kCarrierInterval = FactoryLinePace::kCarrierInterval;
constexpr int kPacksPerBox = FactoryLinePace::kPacksPerBox;
constexpr float kHamalDelay = 1.4f;
// By line. Each is shorter than kHamalDelay, so a landed box is due back in the pool before its
// heap grows.
constexpr float kBoxReturnDelay[3] = {0.5f, 0.3f, 0.7f};
constexpr float kLiquidSpeed = 0.5f;
constexpr int kModelsPerFullHeap = 12;
const char* const kGetGoods[3] = {"Get_Goods_1", "Get_Goods_2", "Get_Goods_3"};
// Names passed to Invoke(); each must also stand in the table of Methods(), spelled the same.
const char* const kAddBox[3] = {"ADDBoxHeapCount_1", "ADDBoxHeapCount_2", "ADDBoxHeapCount_3"};

}  // namespace

void FactoryScript::Fields(JsonFields& f) {
  f("pathPoint", pathPoint)("cocoaBox", cocoaBox)("Cocoa", Cocoa)("cocoaFruit", cocoaFruit)("roastFruit", roastFruit)(
      "chocolate", chocolate)("chocolatePack", chocolatePack)("chocolateBox", chocolateBox);
  f("hamal_1", hamal_1)("hamal_2", hamal_2)("hamal_3", hamal_3)("boxHeap_1", boxHeap_1)("boxHeap_2", boxHeap_2)(
      "boxHeap_3", boxHeap_3);
  f("sortingl_2", sortingl_2)("sortingl_3", sortingl_3)("baler_2", baler_2)("baler_3", baler_3)(
      "hamalGObj_2", hamalGObj_2)("hamalGObj_3", hamalGObj_3)("hamalGround_2", hamalGround_2)(
      "hamalGround_3", hamalGround_3)("numPlane_2", numPlane_2)("numPlane_3", numPlane_3);
  f("numPlaneText_1", numPlaneText_1)("numPlaneText_2", numPlaneText_2)("numPlaneText_3", numPlaneText_3)("par", par)(
      "LiquidPar", LiquidPar)("LiquidHeight", LiquidHeight)("target", target)("updataPar", updataPar);
}

const MethodTable* FactoryScript::Methods() const {
  static const MethodTable table =
      MethodTable::Of<FactoryScript>({{"BornChocolate", &FactoryScript::BornChocolate},
                                      {"ADDBoxHeapCount_1", &FactoryScript::ADDBoxHeapCount_1},
                                      {"ADDBoxHeapCount_2", &FactoryScript::ADDBoxHeapCount_2},
                                      {"ADDBoxHeapCount_3", &FactoryScript::ADDBoxHeapCount_3}});
  return &table;
}

// ---- start and end -------------------------------------------------------------------------

void FactoryScript::Awake() {
  // Comes before the IsInstance() check, so that a second factory does not take over the area's
  // spot.
  MonoSingleton::Awake();
  if (IsInstance()) AreaSpots::Place(AreaSpot::Factory, target.get());
}

void FactoryScript::Start() {
  // What was in the line at the last save goes on from the carrier: the items on their way
  // are not kept, the goods they carried are.
  bornChocolateCount_ = GameData::GetLineUnits();
  // With the rest at zero, unitsInLine() gives just the units loaded above, so the line agrees
  // with the save from the start.
  unitsAtDock_ = 0;
  unitsOnTheWay_ = 0;
  bornChocolateTime_ = 0.0f;
  chocolateCount_ = 0;
  chocolatesCarried_ = 0;
  chocolateTime_ = 0.0f;
  boxCount_ = {};
  packsOnTheWay_ = boxesOnTheWay_ = boxesLanding_ = 0;
  CurLine_ = 1;
  // Goes through the setter so that the plate and the models are drawn from the loaded goods.
  for (int n = 1; n <= 3; ++n) SetBoxHeapCapacity(n, GameData::GetHeapCapacity(n));
  // One unit below liquidPos is the lowest level, the same one StepLiquid() sinks to.
  if (GameObject* liquid = LiquidHeight.get()) liquid->transform().SetLocalPosition(liquidPos + glm::vec3(0, -1, 0));
  tap_.Listen([self = Ref<FactoryScript>(this)](GameObject* tapped) {
    if (self) self->OnClicked(tapped);
  });
  // Must come before FirstUnitSeconds(), which measures these paths and gives 0 while they are
  // empty.
  FillPaths();
  FactoryLinePace::SetFirstUnitSeconds(FirstUnitSeconds());
  initLine();
  RegisterReactions();
  ProductionReport::Register();
}

// A capacity upgrade redraws its heap against the new capacity; lines 2 and 3 appear.
// The reactions outlive a world torn down without callbacks (a test's restart), so they
// hold the factory weakly.
void FactoryScript::RegisterReactions() {
  Ref<FactoryScript> self(this);
  reactions_.push_back(GameValue::AddReaction("GoodsCapacity1", [self] {
    // Setting a heap to its own value keeps the goods but recounts the models. 250 goods show 12
    // models at a capacity of 250 and, once it is 500, int(0.5 * 11) + 1 = 6.
    if (self) self->SetBoxHeapCapacity(1, self->BoxHeapCapacity(1));
  }));
  for (int n = 2; n <= 3; ++n) {
    // `n` is captured by value, as the reaction runs long after the loop has ended.
    reactions_.push_back(GameValue::AddReaction(n == 2 ? "GoodsCapacity2" : "GoodsCapacity3", [self, n] {
      if (!self) return;
      self->SetBoxHeapCapacity(n, self->BoxHeapCapacity(n));
      self->initLine();
    }));
  }
}

void FactoryScript::OnDestroy() {
  for (int id : reactions_) GameValue::RemoveReaction(id);
  reactions_.clear();
  tap_.Remove();
  AreaSpots::Clear(AreaSpot::Factory, target.get());
  // The report and the pace are shared, so only the instance withdraws them; a duplicate that goes
  // must not clear what the real factory has set.
  if (IsInstance()) {
    ProductionReport::Unregister();
    FactoryLinePace::SetFirstUnitSeconds(0.0f);
  }
}

void FactoryScript::FillPaths() {
  // The two arrays are matched by index: a new path goes into both at the same place, and the 10
  // grows with them.
  std::vector<glm::vec3>* paths[10] = {&cocoaPath,  &cocoaFruitPath, &roastFruitPath, &chocolatePath, &packPath_1,
                                       &packPath_2, &packPath_3,     &boxPath_1,      &boxPath_2,     &boxPath_3};
  const char* const names[10] = {"cocoaPath",  "cocoaFruitPath", "roastFruitPath", "chocolatePath", "packPath_1",
                                 "packPath_2", "packPath_3",     "boxPath_1",      "boxPath_2",     "boxPath_3"};
  const Transform* parent = pathPoint ? &pathPoint->transform() : nullptr;
  for (int p = 0; p < 10; ++p) PathGroup::Read(parent, names[p], "FactoryScript", *paths[p]);
}

// The first cocoa starts at the cocoa box and goes the whole way with no stagger: its first
// fruit is the first chocolate unit.
float FactoryScript::FirstUnitSeconds() const {
  if (cocoaPath.empty() || cocoaFruitPath.empty() || roastFruitPath.empty()) return 0.0f;
  // Measured from the box and the front of each path, without the random offsets BornCocoa() and
  // StartFruit() add, so the result is a close estimate and not exact.
  const glm::vec3 start = cocoaBox ? cocoaBox->transform().position() : cocoaPath.front();
  const float way = PathGroup::WayLength(start, cocoaPath) +
                    PathGroup::WayLength(cocoaFruitPath.front(), cocoaFruitPath) +
                    PathGroup::WayLength(roastFruitPath.front(), roastFruitPath);
  return FactoryLinePace::kDockDelay + way / kItemSpeed + kChocolateDelay;
}

const std::vector<glm::vec3>& FactoryScript::PackPath(int n) const {
  return n == 2 ? packPath_2 : n == 3 ? packPath_3 : packPath_1;
}

const std::vector<glm::vec3>& FactoryScript::BoxPath(int n) const {
  return n == 2 ? boxPath_2 : n == 3 ? boxPath_3 : boxPath_1;
}

// ---- lines and heaps -----------------------------------------------------------------------

float FactoryScript::GoodsCapacity(int n) {
  return n == 2 ? GameValue::GoodsCapacity2 : n == 3 ? GameValue::GoodsCapacity3 : GameValue::GoodsCapacity1;
}

GameObject* FactoryScript::BoxHeap(int n) const { return (n == 2 ? boxHeap_2 : n == 3 ? boxHeap_3 : boxHeap_1).get(); }

Animator* FactoryScript::Hamal(int n) const { return (n == 2 ? hamal_2 : n == 3 ? hamal_3 : hamal_1).get(); }

TextMesh* FactoryScript::PlateText(int n) const {
  return (n == 2 ? numPlaneText_2 : n == 3 ? numPlaneText_3 : numPlaneText_1).get();
}

void FactoryScript::SetShown(const Ref<GameObject>& part, bool shown) {
  if (GameObject* go = part.get()) go->SetActive(shown);
}

void FactoryScript::initLine() {
  const bool two = GameValue::GoodsCapacity2 > 0;
  for (const Ref<GameObject>* part : {&sortingl_2, &baler_2, &hamalGObj_2, &hamalGround_2, &numPlane_2}) {
    SetShown(*part, two);
  }
  const bool three = GameValue::GoodsCapacity3 > 0;
  for (const Ref<GameObject>* part : {&sortingl_3, &baler_3, &hamalGObj_3, &hamalGround_3, &numPlane_3}) {
    SetShown(*part, three);
  }
}

float FactoryScript::BoxHeapCapacity(int n) const { return (n >= 1 && n <= 3) ? boxHeapCapacity_[n - 1] : 0.0f; }

int FactoryScript::BoxHeapCount(int n) const { return (n >= 1 && n <= 3) ? boxHeapCount_[n - 1] : 0; }

void FactoryScript::SetBoxHeapCapacity(int n, float value) {
  if (n < 1 || n > 3) return;
  const float v = std::max(value, 0.0f);
  // Stored before DrawPlate(), which takes its text from this array.
  boxHeapCapacity_[n - 1] = v;
  GameData::SetHeapCapacity(n, v);
  DrawPlate(n);
  // One model as soon as the heap holds anything, twelve when full. A heap without a
  // capacity (an unbuilt line) that still holds goods shows as full instead of dividing
  // by zero.
  const float capacity = GoodsCapacity(n);
  // Goods above the capacity are kept as they are; only the share stops at 1, which holds the
  // count at 12.
  const float share = capacity > 0.0f ? std::min(v / capacity, 1.0f) : 1.0f;
  // With a capacity of 500, 37 goods give int(0.81) + 1 = 1 model, 499 give int(10.98) + 1 = 11,
  // and only 500 give 12.
  int count = static_cast<int>(share * (kModelsPerFullHeap - 1)) + 1;
  // Takes back the extra one above, so that an empty heap shows nothing.
  if (v == 0.0f) count = 0;
  SetBoxHeapCount(n, count);
}

void FactoryScript::SetBoxHeapCount(int n, int value) {
  if (n < 1 || n > 3) return;
  const int count = std::max(value, 0);
  boxHeapCount_[n - 1] = count;
  GameObject* heap = BoxHeap(n);
  // The count is already stored here, as AddBoxHeapCount() goes on adding to it. In a heap of 12
  // models a count of 13 changes nothing on show, so the full heap stays full.
  if (!heap || heap->transform().childCount() < count) return;
  for (int i = 0; i < heap->transform().childCount(); ++i)
    heap->transform().GetChild(i)->gameObject().SetActive(i < count);
}

// "37/500": the goods cut to a whole number, then the capacity in the float's general form.
void FactoryScript::FormatPlate(int n, char* out, std::size_t size) const {
  // Cutting instead of rounding keeps the plate from promising goods that are not there: 37.9
  // reads "37".
  const std::string capacity = FloatText::General(GoodsCapacity(n));
  // The last byte is kept from the formatter for the closing zero, which is set where the digits
  // end.
  char whole[32];
  *NumberText::Fixed(whole, whole + sizeof whole - 1, std::trunc(static_cast<double>(boxHeapCapacity_[n - 1])), 0).ptr =
      '\0';
  std::snprintf(out, size, "%s/%s", whole, capacity.c_str());
}

void FactoryScript::DrawPlate(int n) {
  TextMesh* text = PlateText(n);
  if (!text) return;
  FormatPlate(n, plate_, sizeof plate_);
  text->SetText(plate_);
}

// Compares the running factory with the save and with what the scene shows, changing neither. An
// empty list means that all of them agree.
std::vector<CacheDifference> FactoryScript::HeapDifferences() const {
  std::vector<CacheDifference> differences;
  for (int n = 1; n <= 3; ++n) AddHeapDifferences(n, differences);
  const int saved = GameData::GetLineUnits();
  if (unitsInLine() != saved) {
    differences.push_back({"factory line units", std::to_string(unitsInLine()), std::to_string(saved)});
  }
  return differences;
}

void FactoryScript::AddHeapDifferences(int n, std::vector<CacheDifference>& differences) const {
  const std::string heap = "heap " + std::to_string(n);
  const float goods = boxHeapCapacity_[n - 1];
  const float saved = GameData::GetHeapCapacity(n);
  if (goods != saved) differences.push_back({heap + " goods", FloatText::General(goods), FloatText::General(saved)});
  const int count = boxHeapCount_[n - 1];
  // Only "some" against "none" is compared. SetBoxHeapCapacity() reckons the count from the share,
  // while AddBoxHeapCount() adds one per box, so the exact number depends on how the goods came
  // in.
  if ((goods > 0.0f) != (count > 0)) {
    differences.push_back({heap + " model count for " + FloatText::General(goods) + " goods", std::to_string(count),
                           goods > 0.0f ? "at least 1" : "0"});
  }
  // A count above the heap's models leaves the shown ones as they were: nothing to compare.
  if (GameObject* parent = BoxHeap(n); parent && parent->transform().childCount() >= count) {
    int shown = 0;
    bool inOrder = true;
    for (int i = 0; i < parent->transform().childCount(); ++i) {
      const bool active = parent->transform().GetChild(i)->gameObject().activeSelf();
      shown += active ? 1 : 0;
      // The shown models must be the first `count` ones; the right number in the wrong places is a
      // difference too.
      inOrder = inOrder && active == (i < count);
    }
    if (!inOrder) differences.push_back({heap + " shown models", std::to_string(shown), std::to_string(count)});
  }
  if (const TextMesh* text = PlateText(n)) {
    // Same size as the drawn plate's buffer, so a text too long for it is cut at the same place in
    // both.
    char expected[sizeof plate_];
    FormatPlate(n, expected, sizeof expected);
    if (text->text() != expected) differences.push_back({heap + " plate", text->text(), expected});
  }
}

// A box lands: one more model, CapacityOfForklift / 6 more goods up to the heap's capacity,
// and the news for a truck that waits at this heap. Boxes keep arriving when a heap is full:
// production never waits for trucks.
void FactoryScript::AddBoxHeapCount(int n) {
  SetBoxHeapCount(n, BoxHeapCount(n) + 1);
  // Six boxes make one forklift load. If a load is 60, a box adds 10, and a heap at 495 of 500
  // ends at 500 with the rest dropped.
  const float amount = std::min(BoxHeapCapacity(n) + GameValue::CapacityOfForklift / 6.0f, GoodsCapacity(n));
  // Written directly, because SetBoxHeapCapacity() would reckon the count anew and undo the one
  // model just added.
  boxHeapCapacity_[n - 1] = std::max(amount, 0.0f);
  // The box leaves the line as it lands (a call without a box on its way adds to the heap only).
  if (boxesLanding_ > 0) --boxesLanding_;
  Tally::Add(Tally::Count::BoxesPacked);  // saved with the heap's goods
  // Saves the heap's gain and the line's loss in one call, after the box has left boxesLanding_,
  // so that it is not in both sums.
  GameData::SetHeapCapacityAndLineUnits(n, boxHeapCapacity_[n - 1], unitsInLine());
  DrawPlate(n);
  ++ProductionReport::Current().boxesLanded;
  // Sent last, so a listener that reads or takes goods finds the count, the save and the plate
  // already up to date.
  const MessageData data(boxHeapCapacity_[n - 1]);
  MessageCenter::Instance().Send(kGetGoods[n - 1], data);
}

// ---- items on the paths --------------------------------------------------------------------

TarnPoolManager* FactoryScript::Pool() const { return TarnPoolManager::Instance.get(); }

// Null when the pool, the template or the copy is missing; the caller then has to take the goods
// out of the line itself. Each copy handed out raises itemsInFlight_, and whoever ends it must
// lower it once, mostly through ReturnItem().
GameObject* FactoryScript::TakeCopy(const TemplateRef& source) {
  TarnPoolManager* pool = Pool();
  const Template* t = source.get();
  if (!pool || !t) return nullptr;
  GameObject* item = pool->Get(t, 5);
  if (!item) return nullptr;
  if (GameObject* parent = cocoaBox.get()) item->transform().SetParent(&parent->transform());
  ++itemsInFlight_;
  return item;
}

void FactoryScript::ReturnItem(GameObject* item) {
  if (!item) return;
  // Lowered even when the pool is already gone, so the count does not depend on it.
  --itemsInFlight_;
  if (TarnPoolManager* pool = Pool()) pool->BackToPool(item);
}

float FactoryScript::RandomTurn() { return static_cast<float>(Random::Range(0, 360)); }

// `line` matters for packs and boxes only, where Arrive() uses it less one as an index; the stages
// before the lines divide pass 0.
void FactoryScript::Move(GameObject& item, const std::vector<glm::vec3>& path, float delay, int stage, int line) {
  Ref<FactoryScript> self(this);
  GameObject* moving = &item;
  // Speed based, so kItemSpeed is a speed and not a duration: a longer path takes longer, which
  // FirstUnitSeconds() relies on when it divides the way by it.
  Tween tween =
      Tweens::PathMove(item.transform(), path, kItemSpeed, PathType::Linear).SpeedBased().SetEase(Ease::Linear);
  if (delay > 0.0f) tween.SetDelay(delay);
  if (stage == kCocoa) {
    // The cocoa starts off its path, so waypoint 4 is the path's fourth point: the breaker.
    tween.OnWaypoint([self](int i) {
      if (i == 4 && self && self->par) self->par->Play();
    });
  }
  tween.OnComplete([self, moving, stage, line] {
    if (self) self->Arrive(moving, stage, line);
  });
}

void FactoryScript::AcceptUnloading() {
  // Saved at once, before any cocoa is born, so goods just unloaded survive a quit.
  unitsAtDock_ += FactoryLinePace::kUnitsPerUnloading;
  SaveLine();
}

void FactoryScript::BornCocoa() {
  // With 16 units at the dock, 8 move on to the way, the sum stays and no save is needed. With 5,
  // the dock keeps them and the cocoa brings 8 units of its own, so the sum grows and is saved
  // below.
  const bool ownUnits = unitsAtDock_ < kFruitPerCocoa;
  if (!ownUnits) unitsAtDock_ -= kFruitPerCocoa;
  unitsOnTheWay_ += kFruitPerCocoa;
  GameObject* cocoa = nullptr;
  if (!Cocoa.empty()) cocoa = TakeCopy(Cocoa[Random::Range(0, static_cast<int>(Cocoa.size()))]);
  if (!cocoa) {
    // The units were put on the way above, so LoseUnits() can take them off again whichever way
    // they came in.
    LoseUnits(kFruitPerCocoa);
    return;
  }
  if (ownUnits) SaveLine();
  const float x = Random::Range(-0.6f, 0.6f);
  const float z = Random::Range(-0.6f, 0.6f);
  // Local to the cocoa box, which TakeCopy() made the parent.
  cocoa->transform().SetLocalPosition({x, 0.0f, z});
  cocoa->transform().SetLocalEulerAngles({90.0f, 0.0f, RandomTurn()});
  Move(*cocoa, cocoaPath, 0.0f, kCocoa, 0);
}

void FactoryScript::StartFruit() {
  for (int i = 0; i < kFruitPerCocoa; ++i) {
    GameObject* fruit = cocoaFruitPath.empty() ? nullptr : TakeCopy(cocoaFruit);
    if (!fruit) {
      // The fruits already started keep their units: a failure at i = 3 loses the other 5.
      LoseUnits(kFruitPerCocoa - i);
      return;
    }
    fruit->transform().SetPosition(cocoaFruitPath.front() + glm::vec3(Random::Range(-0.5f, 0.5f), 0.0f, 0.0f));
    fruit->transform().SetLocalEulerAngles({90.0f, 0.0f, RandomTurn()});
    // The first fruit leaves at once and the eighth 7 * 0.3 = 2.1 s later, so they go in a row.
    Move(*fruit, cocoaFruitPath, static_cast<float>(i) * kFruitSpacing, kFruit, 0);
  }
}

void FactoryScript::StartRoastFruit() {
  GameObject* fruit = roastFruitPath.empty() ? nullptr : TakeCopy(roastFruit);
  if (!fruit) {
    LoseUnits(1);
    return;
  }
  fruit->transform().SetPosition(roastFruitPath.front());
  fruit->transform().SetLocalEulerAngles({90.0f, 0.0f, RandomTurn()});
  Move(*fruit, roastFruitPath, 0.0f, kRoastFruit, 0);
}

// Runs when an item's tween ends. It moves the goods from one counter to the next and either
// starts the following item or leaves that to the fixed step.
void FactoryScript::Arrive(GameObject* item, int stage, int line) {
  switch (stage) {
    case kCocoa:
      ReturnItem(item);
      StartFruit();
      break;
    case kFruit:
      ReturnItem(item);
      StartRoastFruit();
      break;
    case kRoastFruit:
      if (LiquidPar) LiquidPar->Play();
      ReturnItem(item);
      // The unit stays in unitsOnTheWay_ during the wait, though no item stands for it any more.
      Invoke("BornChocolate", kChocolateDelay);
      break;
    case kPack:
      ReturnItem(item);
      // The pack goes from one counter straight to the other, so the sum holds without a save.
      --packsOnTheWay_;
      ++boxCount_[line - 1];
      break;
    case kBox:
      // Lowered by hand, as the box goes back to the pool with a delay and so not through
      // ReturnItem().
      --itemsInFlight_;
      --boxesOnTheWay_;
      ++boxesLanding_;
      if (TarnPoolManager* pool = Pool()) pool->BackToPool(item, kBoxReturnDelay[line - 1]);
      if (Animator* hamal = Hamal(line)) hamal->SetTrigger("Move");
      // Until this call the box counts in boxesLanding_, so its goods are still the line's. There
      // is one method per line because Invoke() passes no argument.
      Invoke(kAddBox[line - 1], kHamalDelay);
      break;
    default:
      break;
  }
}

void FactoryScript::BornChocolate() {
  EndUnitsOnTheWay(1);  // born: it waits for the carrier now
  ++bornChocolateCount_;
}

// Units born: the dock no longer waits for them.
void FactoryScript::EndUnitsOnTheWay(int units) { unitsOnTheWay_ = std::max(0, unitsOnTheWay_ - units); }

// Units never to be born (a path or a template missing): they leave the line, and the save.
void FactoryScript::LoseUnits(int units) {
  EndUnitsOnTheWay(units);
  SaveLine();
}

int FactoryScript::unitsInLine() const {
  // A pack is one chocolate and a box kPacksPerBox of them, so they are summed as chocolates and
  // turned into units at the end. itemsInFlight_ is no help here: it counts objects, not goods.
  int chocolates = chocolatesCarried_ + chocolateCount_ + packsOnTheWay_;
  for (int packs : boxCount_) chocolates += packs;
  chocolates += (boxesOnTheWay_ + boxesLanding_) * kPacksPerBox;
  return unitsAtDock_ + unitsOnTheWay_ + bornChocolateCount_ + chocolates * kUnitsPerChocolate;
}

// The line's units change only where goods come in or leave (an unloading, a box landing, an
// item that cannot be made); moving on between its steps keeps the sum.
void FactoryScript::SaveLine() { GameData::SetLineUnits(unitsInLine()); }

// ---- the fixed step ------------------------------------------------------------------------

void FactoryScript::FixedUpdate() {
  const float dt = Time::deltaTime();
  StepLiquid(dt);
  StepChocolateCarrier(dt);
  StepPacks(dt);
  StepBoxes();
}

// The chocolate rises while the liquid pours and sinks back when it stops.
void FactoryScript::StepLiquid(float dt) {
  GameObject* liquid = LiquidHeight.get();
  if (!liquid) return;
  Transform& t = liquid->transform();
  glm::vec3 p = t.localPosition();
  const bool pouring = LiquidPar && LiquidPar->isPlaying();
  if (pouring) {
    p.y += kLiquidSpeed * dt;
    // Stops at the top. At 0.5 units per second the full way of one unit takes 2 s, up or down.
    if (p.y >= liquidPos.y) p = liquidPos;
  } else {
    p.y -= kLiquidSpeed * dt;
    if (p.y <= liquidPos.y - 1.0f) p = liquidPos + glm::vec3(0, -1, 0);
  }
  t.SetLocalPosition(p);
}

// A holder leaves every 0.6 s while any unit waits; it carries what whole chocolates the
// units make, at most two, and may leave empty.
void FactoryScript::StepChocolateCarrier(float dt) {
  if (bornChocolateCount_ <= 0) return;
  bornChocolateTime_ += dt;
  if (bornChocolateTime_ <= kCarrierInterval) return;
  // Reset before the checks below, so a missing pool, path or holder is tried again only after a
  // full interval.
  bornChocolateTime_ = 0.0f;
  TarnPoolManager* pool = Pool();
  if (!pool || chocolatePath.empty()) return;
  GameObject* holder = pool->GetGameObject();
  if (!holder) return;
  if (GameObject* parent = cocoaBox.get()) holder->transform().SetParent(&parent->transform());
  holder->transform().SetPosition(chocolatePath.front());
  // The division drops the remainder, which stays in bornChocolateCount_ for a later holder.
  const int carried = bornChocolateCount_ >= kChocolatesPerHolder * kUnitsPerChocolate
                          ? kChocolatesPerHolder
                          : bornChocolateCount_ / kUnitsPerChocolate;
  for (int k = 0; k < carried; ++k) {
    bornChocolateCount_ -= kUnitsPerChocolate;
    GameObject* piece = TakeCopy(chocolate);
    // A missing piece costs only its looks: the chocolate is still in `carried` and goes on down
    // the line.
    if (!piece) continue;
    --itemsInFlight_;  // counted with its holder
    piece->transform().SetParent(&holder->transform(), false);
    // Puts the pieces at -0.5 and 0.5, one unit apart about the holder's middle.
    piece->transform().SetLocalPosition({static_cast<float>(k) - 0.5f, 0.0f, 0.0f});
  }
  ++itemsInFlight_;
  chocolatesCarried_ += carried;
  Ref<FactoryScript> self(this);
  Tweens::PathMove(holder->transform(), chocolatePath, kItemSpeed, PathType::Linear)
      .SpeedBased()
      .SetEase(Ease::Linear)
      .OnComplete([self, holder, carried] {
        if (self) self->ChocolateArrived(holder, carried);
      });
}

void FactoryScript::ChocolateArrived(GameObject* holder, int carried) {
  --itemsInFlight_;
  if (TarnPoolManager* pool = Pool()) {
    // The pieces go back before their holder, so that it does not take them into the pool with it.
    pool->BackToPoolFromParent(holder);
    pool->GameObjectBackToPool(holder);
  }
  chocolatesCarried_ -= carried;
  chocolateCount_ += carried;
}

// Packs go to the lines in turn, one every 0.6 s shared among the lines in use.
void FactoryScript::StepPacks(float dt) {
  if (chocolateCount_ <= 0) return;
  chocolateTime_ += dt;
  const int lines = std::clamp(GameValue::LineCount, 1, 3);
  // Three lines get a pack every 0.2 s between them, which is still one per 0.6 s for each line.
  if (chocolateTime_ <= kCarrierInterval / static_cast<float>(lines)) return;
  chocolateTime_ = 0.0f;
  --chocolateCount_;
  const int line = std::clamp(CurLine_, 1, 3);
  if (GameObject* pack = TakeCopy(chocolatePack)) {
    ++packsOnTheWay_;
    pack->transform().SetPosition(PackPath(line).empty() ? glm::vec3(0.0f) : PackPath(line).front());
    Move(*pack, PackPath(line), 0.0f, kPack, line);
  } else {
    // The chocolate has left its counter and no pack took it over, so the line is now smaller than
    // the save says.
    SaveLine();
  }
  // The turn passes on even when no pack could be made.
  CurLine_ += 1;
  if (CurLine_ > lines) CurLine_ = 1;
}

// At most one box per line per step, so a burst of packs is spread over time.
void FactoryScript::StepBoxes() {
  for (int n = 1; n <= 3; ++n) {
    if (boxCount_[n - 1] < kPacksPerBox) continue;
    // Packs beyond a full box stay for the next one; those taken count through boxesOnTheWay_ from
    // here, or are lost if there is no box.
    boxCount_[n - 1] -= kPacksPerBox;
    GameObject* box = TakeCopy(chocolateBox);
    if (!box) {
      SaveLine();
      continue;
    }
    ++boxesOnTheWay_;
    box->transform().SetPosition(BoxPath(n).empty() ? glm::vec3(0.0f) : BoxPath(n).front());
    Move(*box, BoxPath(n), 0.0f, kBox, n);
  }
}

// ---- taps ----------------------------------------------------------------------------------

void FactoryScript::OnClicked(GameObject* tapped) {
  // The tap may have hit another object, so only one on the factory itself opens the page.
  if (tapped != &gameObject()) return;
  MessageCenter::Instance().Send(MessageName::Open_Area, MessageData(AreaNames::Number(AreaNames::Production)));
}

}  // namespace cacao
