#include "game/tutorial/GuideController.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/camera/AreaSpots.h"
#include "game/camera/CameraController.h"
#include "game/core/GuideHook.h"
#include "game/localization/LocalizationControl.h"
#include "game/tutorial/GuideData.h"
#include "game/tutorial/GuideMask.h"
#include "game/tutorial/GuideStep.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(GuideController)

// What a step shows when the guide reaches it. Steps a page moves on by itself (the
// highlighted buy and close buttons stay as they are) show nothing.
struct GuideController::Step {
  enum class Show : std::uint8_t { Nothing, Dialog, FlyThenDialog, Hole, FlyThenHole, Finish };
  int step = 0;  // the GuideStep this row is
  Show show = Show::Nothing;
  std::string_view textId;
  AreaSpot spot = AreaSpot::None;
  glm::vec3 shift{0.0f};      // from the spot to the point the camera centres
  float cameraOffset = 0.0f;  // the camera's distance from that point
  bool lockCamera = false;    // no pan or zoom from here until the last step
};

namespace {
template <class Steps>
constexpr bool OneRowPerStepInOrder(const Steps& steps) {
  if (steps.size() != static_cast<std::size_t>(GuideStep::Count)) return false;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].step != static_cast<int>(i)) return false;
  }
  return true;
}
}  // namespace

const GuideController::Step* GuideController::StepAt(int step) {
  using S = Step::Show;
  using G = GuideStep;
  constexpr auto nothing = [](int at) {
    return Step{at, S::Nothing, {}, AreaSpot::None, glm::vec3(0.0f), 0.0f, false};
  };
  constexpr auto dialog = [](int at, std::string_view id) {
    return Step{at, S::Dialog, id, AreaSpot::None, glm::vec3(0.0f), 0.0f, false};
  };
  constexpr auto hole = [](int at) { return Step{at, S::Hole, {}, AreaSpot::None, glm::vec3(0.0f), 0.0f, false}; };
  constexpr auto fly = [](int at, S then, std::string_view id, AreaSpot spot, glm::vec3 shift, float offset) {
    return Step{at, then, id, spot, shift, offset, false};
  };
  // Every flight centres its area's own tap point 37 units back: the hole step after it lets a
  // tap through at the screen's centre only, so that centre must land on the building or the
  // car. The factory's flight was first drawn 15 units back, the office's 15 units above its
  // point and the car's 13 units below it; in this town each of those puts the centre beside
  // the target and the player's tap reaches nothing (the tutorial play test taps the centre
  // after every flight).
  static constexpr std::array<Step, G::Count> steps{{
      {G::Welcome, S::Dialog, "tutorial_des_1", AreaSpot::None, glm::vec3(0.0f), 0.0f, true},
      fly(G::ShowPlantation, S::FlyThenDialog, "tutorial_des_2", AreaSpot::Plantation, {10.0f, 0.0f, 10.0f}, 37.0f),
      hole(G::TapPlantation),
      nothing(G::BuyAtPlantation),
      nothing(G::ClosePlantation),
      dialog(G::GoToFactory, "tutorial_des_3"),
      fly(G::ShowFactory, S::FlyThenDialog, "tutorial_des_4", AreaSpot::Factory, glm::vec3(0.0f), 37.0f),
      hole(G::TapFactory),
      nothing(G::BuyAtFactory),
      nothing(G::CloseFactory),
      dialog(G::GoToOffice, "tutorial_des_5"),
      fly(G::ShowOffice, S::FlyThenDialog, "tutorial_des_6", AreaSpot::Office, glm::vec3(0.0f), 37.0f),
      hole(G::TapOffice),
      nothing(G::BuyAtOffice),
      nothing(G::CloseOffice),
      dialog(G::WellDone, "tutorial_des_7"),
      dialog(G::CarComing, "tutorial_des_8"),
      fly(G::TapCar, S::FlyThenHole, {}, AreaSpot::Car, glm::vec3(0.0f), 37.0f),
      {G::TakeCoins, S::Finish, {}, AreaSpot::None, glm::vec3(0.0f), 0.0f, false},
  }};
  static_assert(OneRowPerStepInOrder(steps), "the step table has one row per GuideStep, in GuideStep's order");
  if (step < 0 || step >= static_cast<int>(steps.size())) return nullptr;
  return &steps[static_cast<std::size_t>(step)];
}

void GuideController::Fields(JsonFields& f) { f("mask", mask)("isTimer", isTimer)("guideTime", guideTime); }

const MethodTable* GuideController::Methods() const {
  static const MethodTable table = MethodTable::Of<GuideController>({{"Back", &GuideController::Back}});
  return &table;
}

void GuideController::Awake() {
  MonoSingleton::Awake();
  if (!IsInstance()) return;
  const Ref<GuideController> self(this);
  GuideHook::Set({
      [self](RectTransform& ui, glm::vec3 offset) {
        if (self) self->GuideClick(ui, offset);
      },
      [self] {
        if (self) self->ShowGuide();
      },
      [self] {
        if (self) self->ClearGuide();
      },
  });
}

void GuideController::OnDestroy() {
  if (IsInstance()) GuideHook::Clear();
}

GuideMask* GuideController::Mask() {
  if (!mask) mask = Ref<GuideMask>(gameObject().GetComponent<GuideMask>());
  return mask.get();
}

void GuideController::ShowGuide() {
  if (const Step* step = StepAt(GuideData::GuideCount())) Show(*step);
}

void GuideController::Show(const Step& step) {
  if (step.lockCamera) {
    if (CameraController* camera = CameraController::Instance()) camera->SetLockMoveAndScale(true);
  }
  switch (step.show) {
    case Step::Show::Nothing:
      return;
    case Step::Show::Dialog:
      DialogStep(step.textId);
      return;
    case Step::Show::Hole:
      HoleStep();
      return;
    case Step::Show::FlyThenDialog:
    case Step::Show::FlyThenHole:
      Fly(step);
      return;
    case Step::Show::Finish:
      Finish();
      return;
  }
}

// The dialog of the last step is done: it goes while the camera flies, and the next one
// (or the hole) comes when the camera has arrived.
void GuideController::Fly(const Step& step) {
  if (GuideMask* m = Mask()) m->CloseDialog();
  CameraController* camera = CameraController::Instance();
  if (!camera) return;
  const Ref<GuideController> self(this);
  const bool dialog = step.show == Step::Show::FlyThenDialog;
  const std::string_view textId = step.textId;
  camera->Focus(
      AreaSpots::PositionOf(step.spot).value_or(glm::vec3(0.0f)) + step.shift, kFocusSize, step.cameraOffset,
      [self, dialog, textId] {
        if (!self) return;
        if (dialog)
          self->DialogStep(textId);
        else
          self->HoleStep();
      },
      kFocusSeconds);
}

void GuideController::DialogStep(std::string_view textId) {
  Log::Info("tutorial step ", GuideData::GuideCount(), ": dialog ", textId, " (", Time::realtimeSinceStartup(),
            " s of play)");
  ResetGuide();
  const LocalizationControl& texts = LocalizationControl::Instance();
  GuideDialog(texts.GetStringByLang(textId, texts.Language()).value_or(std::string_view()));
  isTimer = true;
  guideTime = 0.0f;
}

// The camera has just centred the thing to tap, so a tap at the screen's centre reaches it
// in the world and nothing else can be tapped.
void GuideController::HoleStep() {
  GuideMask* m = Mask();
  if (!m) return;
  m->CloseDialog();
  m->PlaceZone(glm::vec3(0.0f), kHoleSize);
  m->ShowPointerAt(glm::vec3(0.0f));
}

void GuideController::Finish() {
  if (CameraController* camera = CameraController::Instance()) camera->SetLockMoveAndScale(false);
  GuideData::GuideOver();
  ResetGuide();
  Invoke("Back", kBackDelay);
}

void GuideController::Back() {
  if (CameraController* camera = CameraController::Instance()) {
    camera->Focus(AreaSpots::PositionOf(AreaSpot::Factory).value_or(glm::vec3(0.0f)), kFocusSize, 37.0f, nullptr, 0.3f);
  }
  ClearGuide();
}

void GuideController::ResetGuide() {
  DestroyCopy(true);
  if (GuideMask* m = Mask()) {
    m->HidePointer();
    m->PlaceZone(GuideMask::kParked, glm::vec2(0.0f));
  }
}

void GuideController::ClearGuide() {
  // The pages stop stepping a guide that is going, even before its object is gone.
  if (IsInstance()) GuideHook::Clear();
  // Gone from the screen and from the taps at once; the object itself goes at the frame's end.
  gameObject().SetActive(false);
  gameObject().world().Destroy(&gameObject());
}

void GuideController::GuideDialog(std::string_view content) {
  if (GuideMask* m = Mask()) m->ShowDialog(std::string(content));
}

void GuideController::GuideClick(RectTransform& ui, glm::vec3 clickPos) {
  if (GuideMask* m = Mask()) m->CloseDialog();
  CopyAndFocusUI(ui, clickPos);
}

void GuideController::GuideClick(RectTransform& ui) {
  if (GuideMask* m = Mask()) m->CloseDialog();
  CopyAndFocusUI(ui);
}

RectTransform* GuideController::CopyAndFocusUI(RectTransform& ui, glm::vec3 pos) {
  RectTransform* copy = Copy(ui);
  if (GuideMask* m = Mask(); m && copy) m->MaskRect(*copy, pos);
  return copy;
}

RectTransform* GuideController::CopyAndFocusUI(RectTransform& ui) {
  RectTransform* copy = Copy(ui);
  if (GuideMask* m = Mask(); m && copy) m->MaskRect(*copy);
  return copy;
}

// A picture of the control above the darkening: the tap goes through the hole to the real
// control below, so nothing in the copy takes taps.
RectTransform* GuideController::Copy(RectTransform& ui) {
  DestroyCopy(true);
  GameObject* made = gameObject().world().Instantiate(ui.gameObject(), &transform());
  auto* copy = made ? made->rectTransform<RectTransform>() : nullptr;
  if (!copy) return nullptr;
  copy->SetSiblingIndex(kCopyIndex);
  // Centred on its own anchor with the source's laid-out size: the copy's parent is the whole
  // screen, not the source's row or frame.
  copy->anchorMin = copy->anchorMax = glm::vec2(0.5f);
  copy->sizeDelta = GuideMask::SizeOf(ui);
  Follow(*copy, ui);
  std::vector<Graphic*> graphics;
  made->GetComponentsInChildren<Graphic>(graphics, true);
  for (Graphic* g : graphics) g->raycastTarget = false;
  srcUI_.object = Ref<GameObject>(&ui.gameObject());
  currUI_.object = Ref<GameObject>(made);
  return copy;
}

// The copy stands where its source stands, at its scale, flat on the layer.
void GuideController::Follow(RectTransform& copy, const RectTransform& source) {
  copy.SetLocalScale(source.localScale());
  GuideMask::SetCanvasPosition(copy, GuideMask::CanvasPosition(source));
}

void GuideController::DestroyCopy(bool atOnce) {
  if (GameObject* copy = currUI_.object.get()) {
    if (atOnce)
      gameObject().world().DestroyImmediate(copy);
    else
      gameObject().world().Destroy(copy);
  }
  currUI_ = RectRef{};
  srcUI_ = RectRef{};
}

void GuideController::Update() {
  if (isTimer) {
    guideTime += Time::deltaTime();
    if (guideTime > kDialogSeconds || Input::Current().GetMouseButton(0)) {
      isTimer = false;
      guideTime = 0.0f;
      GuideData::SetGuideCount(GuideData::GuideCount() + 1);
      ShowGuide();
    }
  }
  RectTransform* src = srcUI_.get();
  RectTransform* copy = currUI_.get();
  if (src && copy) {
    Follow(*copy, *src);
  }
}

void GuideController::BindButton(Button& btn, std::function<void()> callback) {
  _btnCallback = std::move(callback);
  const auto action = UIAction<>::Of(this, &GuideController::OnClickButton);
  if (_bindButton) _bindButton->onClick.RemoveListener(action);
  _bindButton = Ref<Button>(&btn);
  btn.onClick.AddListener(action);
}

void GuideController::OnClickButton() {
  if (_bindButton) _bindButton->onClick.RemoveListener(UIAction<>::Of(this, &GuideController::OnClickButton));
  _bindButton = Ref<Button>();
  if (std::function<void()> callback = std::move(_btnCallback)) {
    _btnCallback = nullptr;
    callback();
  }
  DestroyCopy(false);
  if (GuideMask* m = Mask()) m->Block();
}

}  // namespace cacao
