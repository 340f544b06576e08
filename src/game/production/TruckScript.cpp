#include "game/production/TruckScript.h"

#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <string>

#include "engine/render/Animator.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/RequiredTemplates.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenValues.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/MessageCenter.h"
#include "game/core/TarnPoolManager.h"
#include "game/core/VehicleDrive.h"
#include "game/production/FactoryScript.h"
#include "game/production/ProductionReport.h"
#include "game/production/TruckWaitScript.h"
#include "game/state/FloatText.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/GloBalModel.h"
#include "game/state/IncomeMeter.h"
#include "game/state/NumUtil.h"
#include "game/state/Tally.h"
#include "game/state/TruckBayPace.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(TruckScript)

namespace {
constexpr float kJoinDelay = 0.5f;
constexpr float kOpenToLoad = TruckBayPace::kOpenToLoad;
constexpr float kLoadTime = TruckBayPace::kLoadTime;
const char* const kGetGoods[3] = {"Get_Goods_1", "Get_Goods_2", "Get_Goods_3"};
const char* const kLoad[3] = {"Load_1", "Load_2", "Load_3"};

TruckWaitScript* Yard() { return TruckWaitScript::Instance.get(); }
}  // namespace

void TruckScript::Fields(JsonFields& f) {
  f("stopMove", stopMove)("offsetValue", offsetValue)("pathIndex", pathIndex)("Par", Par)("par_1", par_1)(
      "basicSpeed", basicSpeed)("addSpeedTime", addSpeedTime)("addSpeedValue", addSpeedValue);
}

const MethodTable* TruckScript::Methods() const {
  // These are the names that Init and EnterFactory pass to Invoke, so a renamed entry must also
  // change there and in kLoad.
  static const MethodTable table = MethodTable::Of<TruckScript>({{"FindTruckWait", &TruckScript::FindTruckWait},
                                                                 {"Load_1", &TruckScript::Load_1},
                                                                 {"Load_2", &TruckScript::Load_2},
                                                                 {"Load_3", &TruckScript::Load_3}});
  return &table;
}

// ---- life ------------------------------------------------------------------------------------

void TruckScript::Init() {
  anim = Ref<Animator>(gameObject().GetComponent<Animator>());
  basicSpeed = GloBalModel::Config(GlobalNum::BasicMoveSpeed__Truck);
  // The configured value is the extra share of speed: 0.5 becomes a time scale of 1.5. This and
  // basicSpeed replace whatever the scene authored.
  addSpeedValue = GloBalModel::Config(GlobalNum::ClickSpeedUpValue) + 1.0f;
  Ref<TruckScript> self(this);
  goodsHandler_ = MessageHandler::Lambda([self](const MessageData* data) {
    if (self) self->LoadGoods(data);
  });
  Invoke("FindTruckWait", kJoinDelay);
}

void TruckScript::Start() {
  tap_.Listen([self = Ref<TruckScript>(this)](GameObject* tapped) {
    if (self) self->OnClicked(tapped);
  });
}

void TruckScript::OnDestroy() {
  // The handler is registered only while the truck waits for goods. The range check keeps the
  // index into kGetGoods valid.
  if (waitingForGoods_ && pathIndex >= 1 && pathIndex <= 3) {
    MessageCenter::Instance().Remove(kGetGoods[pathIndex - 1], goodsHandler_);
  }
  tap_.Remove();
}

// ---- the queue -------------------------------------------------------------------------------

void TruckScript::FindTruckWait() {
  TruckWaitScript* yard = Yard();
  if (!yard) return;
  offsetValue = glm::vec3(0.0f);
  yard->trucks.emplace_back(this);
  // The slot follows from the place just taken: the third truck in the list gets Slot(2). status_
  // is left alone and must already be OnWay, or the arrival will not turn it into Wait.
  target = Ref<GameObject>(yard->Slot(static_cast<int>(yard->trucks.size()) - 1));
  stopMove = false;
}

void TruckScript::FactoryWaitIndex(int index) {
  // The yard calls this in each of its fixed steps for the trucks still queued. Switching to OnWay
  // at once keeps a second coroutine from starting before the truck has arrived again.
  if (status_ != TruckStatus::Wait) return;
  status_ = TruckStatus::OnWay;
  StartCoroutine(WaitThenTakeSlot(index));
}

// Trucks further back move up later: each waits its place in seconds before driving.
Coroutine TruckScript::WaitThenTakeSlot(int index) {
  co_await WaitForSeconds{static_cast<float>(index)};
  stopMove = false;
  // The index may be out of date after the wait if the queue has moved. The truck then arrives,
  // returns to Wait and is given its new place on the yard's next step.
  if (TruckWaitScript* yard = Yard()) target = Ref<GameObject>(yard->Slot(index));
}

// ---- the fixed step --------------------------------------------------------------------------

void TruckScript::FixedUpdate() {
  const float dt = Time::deltaTime();
  ControlSpeed(dt);
  MoveFreely(dt);
}

void TruckScript::ShowSpeedEffect(bool shown) {
  // Called in each fixed step, so it touches the object only when the state really changes.
  if (GameObject* effect = par_1.get(); effect && effect->activeSelf() != shown) effect->SetActive(shown);
}

// The boost outranks a tap: the tap's time only runs down once the boost has ended.
void TruckScript::ControlSpeed(float dt) {
  float scale = 1.0f;
  if (GameData::DoubleTruckTime() > 0.0f) {
    ShowSpeedEffect(true);
    scale = GameValue::TruckSpeeRatio;
  } else if (addSpeedTime > 0.0f) {
    addSpeedTime -= dt;
    ShowSpeedEffect(true);
    scale = addSpeedValue;
  } else {
    ShowSpeedEffect(false);
  }
  tweens_1.SetTimeScale(scale);
}

void TruckScript::MoveFreely(float dt) {
  if (stopMove || !target) return;
  const glm::vec3 goal = target->transform().position() + offsetValue;
  const glm::vec3 position = transform().position();
  const glm::vec3 towards = goal - position;
  const float distance = glm::length(towards);
  // Testing for arrival first also keeps the division below away from a zero distance.
  if (distance < kArriveDistance) {
    stopMove = true;
    target.Reset();
    // Only a truck on its way starts to wait here; Transport looks for that state at the head of
    // the queue.
    if (status_ == TruckStatus::OnWay) status_ = TruckStatus::Wait;
    return;
  }
  const glm::vec3 direction = towards / distance;
  // Turned about the vertical axis only: the yaw from world forward (0, 0, 1).
  const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
  transform().SetEulerAngles({0.0f, yaw, 0.0f});
  float step = (GameValue::TruckSpeed + 1.0f) * GameValue::TruckSpeeRatio * basicSpeed * dt;
  // Shortens the last step so a fast truck lands on its goal instead of swinging back and forth
  // across it.
  if (distance < step) step = distance;
  transform().SetPosition(position + direction * step);
}

// ---- into the bay and loading ----------------------------------------------------------------

float TruckScript::PathSpeed() const { return (GameValue::TruckSpeed + 1.0f) * basicSpeed; }

Tween TruckScript::Drive(const std::vector<glm::vec3>& path, float speed, bool backwards) {
  // Remembers the newest leg so that ControlSpeed scales the one now running; a new leg picks up
  // the boost or tap at the next fixed step.
  tweens_1 = VehicleDrive::Along(transform(), path, speed, backwards);
  return tweens_1;
}

// Called by the yard after it has marked the bay as taken. The truck has stopped at its slot by
// then, so MoveFreely stays idle while the tweens move it. The legs follow one another: forwards
// to the bay, backwards into it, then the opening animation and, after kOpenToLoad, the load call
// for this bay.
void TruckScript::EnterFactory(int index) {
  status_ = TruckStatus::Loading;
  const float speed = PathSpeed();
  pathIndex = index;
  TruckWaitScript* yard = Yard();
  if (index < 1 || index > 3 || !yard) return;
  Drive(yard->EnterFacPath(index), speed, false).OnComplete([this, speed] {
    // The yard is looked up again, since it may be gone by the time the first leg ends.
    TruckWaitScript* y = Yard();
    if (!y) return;
    // Backing into the bay: the truck faces away from the way it moves.
    Drive(y->EnterPath(pathIndex), speed, true).OnComplete([this] {
      if (Animator* a = anim.get()) a->SetTrigger("isOpen");
      Invoke(kLoad[pathIndex - 1], kOpenToLoad);
    });
  });
}

void TruckScript::Load(int n) {
  FactoryScript* factory = FactoryScript::Instance.get();
  if (!factory) return;
  // With a truck limit of 10, a heap of 25 gives 10, a heap of 4 sends the truck off with 4, and
  // an empty heap makes it wait for the next announcement on this line.
  const float a = factory->BoxHeapCapacity(n);
  if (a >= GameValue::CapacityOfTrucks) {
    StartLoading(GameValue::CapacityOfTrucks);
  } else if (a > 0.0f) {
    StartLoading(a);
  } else {
    waitingForGoods_ = true;
    MessageCenter::Instance().Register(kGetGoods[n - 1], goodsHandler_);
  }
}

// The amount announced is the heap's whole new amount, taken without the truck's limit.
void TruckScript::LoadGoods(const MessageData* data) {
  status_ = TruckStatus::Loading;
  StartLoading(data ? data->valueFloat : 0.0f);
}

void TruckScript::StartLoading(float v) { StartCoroutine(Loading(v)); }

Coroutine TruckScript::Loading(float v) {
  const int n = pathIndex;
  if (Animator* a = anim.get()) a->SetTrigger("isClose");
  MessageCenter::Instance().Remove(kGetGoods[n - 1], goodsHandler_);
  waitingForGoods_ = false;
  if (FactoryScript* factory = FactoryScript::Instance.get()) {
    factory->SetBoxHeapCapacity(n, factory->BoxHeapCapacity(n) - v);
  }
  cargo_ = v;
  ProductionReport& report = ProductionReport::Current();
  ++report.loads;
  report.goodsLoaded += v;
  co_await WaitForSeconds{kLoadTime};
  status_ = TruckStatus::Loaded;
  if (TruckWaitScript* yard = Yard()) yard->TruckOut(n - 1);
  DriveOut(v);
}

// The path tween counts the truck's own start as waypoint 0 unless it already stands on the
// way's first point, so the toll's point on the way is one waypoint later from off the way.
int TruckScript::SaleWaypoint(const std::vector<glm::vec3>& path, int saleIndex) const {
  const bool onFirstPoint =
      !path.empty() && glm::distance(path.front(), transform().position()) <= TweenValues::kWaypointTolerance;
  return saleIndex + (onFirstPoint ? 0 : 1);
}

// The goods are sold where the way out passes the toll gate.
void TruckScript::DriveOut(float v) {
  TruckWaitScript* yard = Yard();
  if (!yard) return;
  const std::vector<glm::vec3>& path = yard->BoxPath(pathIndex);
  // Worked out before the drive starts, because it depends on where the truck stands now.
  const int sale = SaleWaypoint(path, yard->SaleIndex(pathIndex));
  Drive(path, PathSpeed(), false)
      .OnWaypoint([this, v, sale](int i) {
        if (i == sale) CalCashAndEffect(v);
      })
      .OnComplete([this] {
        TruckWaitScript* y = Yard();
        if (!y) return;
        // The way back ends at the queue's entry: FindTruckWait appends the truck behind those
        // already waiting.
        Drive(y->BackPath(pathIndex), PathSpeed(), false).OnComplete([this] { FindTruckWait(); });
      });
}

// ---- the sale ----------------------------------------------------------------------------------

namespace {

// Serves both as the time the label rises and as the delay before it is given back, so it vanishes
// as the movement ends.
constexpr float kLabelLife = 2.0f;

// "150", or "150 <size=N>x2</size>" with the multiplier a little smaller while double
// earnings run. Written into a reused buffer, so a sale's label allocates nothing.
void WriteSaleText(TextMesh& label, float earned) {
  char buffer[96];
  // With earned 150, a ratio of 2 and font size 20 the label reads "150 <size=17>x2</size>": the
  // amount before the multiplier, while the player is credited 300.
  if (GameValue::EarningsRatio > 1.0f) {
    std::snprintf(buffer, sizeof buffer, "%s <size=%d>x%s</size>", NumUtil::NumToString(earned).c_str(),
                  label.fontSize - 3, FloatText::General(GameValue::EarningsRatio).c_str());
  } else {
    std::snprintf(buffer, sizeof buffer, "%s", NumUtil::NumToString(GameValue::EarningsRatio * earned).c_str());
  }
  label.SetText(buffer);
}

// The label comes from the item pool when there is one and goes back to it after its life,
// as a copy made and destroyed would.
GameObject* TakeLabel(const Template& label) {
  if (TarnPoolManager* pool = TarnPoolManager::Instance.get()) return pool->Get(&label, 1);
  return World::Current().Instantiate(label);
}

void ReturnLabel(GameObject& copy) {
  if (TarnPoolManager* pool = TarnPoolManager::Instance.get())
    pool->BackToPool(&copy, kLabelLife);
  else
    World::Current().Destroy(&copy, kLabelLife);
}

constexpr const char* kLabelTemplate = "UI/GetCoinText";
CACAO_REQUIRES_TEMPLATE(kLabelTemplate);

void ShowEarnings(const glm::vec3& at, float earned) {
  const Template* label = Resources::LoadTemplate(kLabelTemplate);
  if (!label) return;
  GameObject* copy = TakeLabel(*label);
  if (!copy) return;
  if (TextMesh* text = copy->GetComponentInChildren<TextMesh>(true)) WriteSaleText(*text, earned);
  Transform& t = copy->transform();
  // A pooled label can still carry tweens from its last use, which would fight the pose set below.
  Tweens::Kill(t);
  t.SetLocalScale(glm::vec3(0.0f));
  t.SetPosition(at + glm::vec3(0.0f, 7.0f, 0.0f));
  // Grows from nothing in 0.4 s while the whole rise, from 7 to 12 units above the truck, takes
  // the full 2 s.
  Tweens::Scale(t, 0.045f, 0.4f).SetEase(Ease::OutSine);
  Tweens::Move(t, at + glm::vec3(0.0f, 12.0f, 0.0f), kLabelLife);
  ReturnLabel(*copy);
}

}  // namespace

void TruckScript::CalCashAndEffect(float v) {
  status_ = TruckStatus::OnWay;
  if (ParticleBurst* effect = Par.get()) effect->Play();
  // The golden beans' bonus is part of what the load is worth; double earnings come on top.
  const float earned = GameValue::ChocolateUnitPrice * v * GameValue::IncomeMultiplier;
  ShowEarnings(transform().position(), earned);
  if (TruckWaitScript* yard = Yard()) yard->TruckBack();
  const float coins = earned * GameValue::EarningsRatio;
  Tally::Add(Tally::Count::CoinsEarned, coins);  // saved with the coins, in the same commit
  Tally::Add(Tally::Count::TruckSales);
  // The meter applies the ratio of the moment it is read: a boost shows in it at once.
  IncomeMeter::Instance().RecordSale(earned);
  Tally::RaiseTo(Tally::Count::BestIncome, IncomeMeter::Instance().CoinsPerSecond());
  GameData::SetGameCoin(GameData::GameCoin() + coins);
  cargo_ = 0.0f;
  ProductionReport& report = ProductionReport::Current();
  ++report.sales;
  report.goodsSold += v;
  report.coinsEarned += coins;
}

// ---- taps --------------------------------------------------------------------------------------

void TruckScript::OnClicked(GameObject* tapped) {
  // The listener hears of taps on other objects too, so each truck picks out its own.
  if (tapped != &gameObject()) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect("Audio/ui_upgrade", 1.0f, 0.0f);
  // Set rather than added: another tap restarts the time and does not stack. With 2 s left and a
  // configured 5 s, the truck has 5 s again.
  addSpeedTime = GloBalModel::Config(GlobalNum::ClickSpeedUpTime);
}

}  // namespace cacao
