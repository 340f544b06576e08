#include "game/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/camera/InputUtil.h"
#include "game/core/AudioManager.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(CameraController)

namespace {
constexpr const char* kBackgroundMusic = "Audio/bgm";
// The screen shape (height over width) the scene's farthest zoom is set for: 9:16.
constexpr float kOverviewAspect = 16.0f / 9.0f;
}  // namespace

CameraController::CameraController() : m_ground(glm::vec3(0, 1, 0), glm::vec3(0)) {}

void CameraController::Fields(JsonFields& f) {
  f("cam", cam)("iphon6Size", iphon6Size)("iphoneXSize", iphoneXSize)("ipadSize", ipadSize);
  f("zoomSpeed", zoomSpeed)("zoomDamp", zoomDamp)("minSize", minSize)("maxSize", maxSize)("moveDamp", moveDamp);
  f("left", left)("right", right)("up", up)("down", down)("clickableLayer", clickableLayer);
  f("clickThreshold", clickThreshold)("clickMinSec", clickMinSec)("wheelZoomStep", wheelZoomStep);
}

Camera* CameraController::View() const { return cam ? cam.get() : Camera::main(); }

void CameraController::Awake() {
  MonoSingleton::Awake();
  if (!IsInstance()) return;
  Camera* view = View();
  if (!view) return;
  // Taller phones see more of the world, a tablet less (and may zoom out less far).
  const float a = static_cast<float>(Screen::height()) / static_cast<float>(std::max(1, Screen::width()));
  if (a > 2.0f) {
    view->orthographicSize = static_cast<float>(iphoneXSize);
  } else if (a < 1.45f) {
    view->orthographicSize = static_cast<float>(ipadSize);
    maxSize -= 7.0f;
  } else {
    view->orthographicSize = static_cast<float>(iphon6Size);
  }
  // The farthest zoom is set for a 9:16 screen, which then shows the whole works across; a
  // taller, narrower one zooms out further to show the same width.
  if (a > kOverviewAspect) maxSize *= a / kOverviewAspect;
}

void CameraController::Start() {
  Time::SetTargetFrameRate(60);
  // The tune continues if the main page already started it.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBgMusic(kBackgroundMusic, true, true, true);
  if (!cam) cam = Ref<Camera>(Camera::main());
  Camera* view = cam.get();
  if (!view) return;
  // The camera's home inside the rig: centred, at its own height. Focus brings it back here.
  m_cacheCamPos = glm::vec3(0.0f, view->transform().localPosition().y, 0.0f);
  view->transform().SetLocalPosition(m_cacheCamPos);
  // Gestures are measured through this copy of the view, which stands still while a finger drags.
  // Measured through the moving view, the ground point under a resting finger would shift with
  // each pan and the drag would feed on itself.
  GameObject* temp = gameObject().world().Create("_tempCam");
  temp->SetActive(false);  // hidden: never drawn, never the main camera
  Camera* pick = temp->AddComponent<Camera>();
  pick->CopyView(*view);
  pick->cullingMask = 0;
  temp->transform().SetRotation(view->transform().rotation());
  temp->transform().SetPosition(view->transform().position());
  m_pickCam = Ref<Camera>(pick);
  m_ground = Plane(glm::vec3(0, 1, 0), glm::vec3(0));
}

void CameraController::OnDestroy() {
  // The pick camera was created as an object of its own, so it is removed here explicitly.
  if (m_pickCam) gameObject().world().Destroy(&m_pickCam->gameObject());
}

void CameraController::ClearInput() {
  m_isMouseClickDown = false;
  m_isMosueDown = false;
  m_deltaPos = glm::vec3(0.0f);
  m_deltaDis = 0.0f;
}

void CameraController::Update() {
  Camera* view = cam.get();
  if (!view) return;
  if (_followTarget) {
    ClearInput();
    transform().SetPosition(_followTarget->transform().position());
  } else if (InputUtil::CheckMouseOnUI()) {
    m_isMosueDown = false;
    m_deltaPos = glm::vec3(0.0f);
    m_deltaDis = 0.0f;
  } else {
    if (!lockClick_) DetectTap();
    if (lockMoveAndScale_) return;
    const Input& input = Input::Current();
    if (input.touchCount() >= 2)
      Pinch();
    else if (input.GetMouseButton(0))
      Drag();
    else
      Coast();
    Wheel();
  }
  BoundaryCheck(true);
  ClampSize();
}

void CameraController::DetectTap() {
  const Input& input = Input::Current();
  Camera* view = cam.get();
  if (input.GetMouseButtonDown(0)) {
    m_isMouseClickDown = true;
    m_mouseClickTime = Time::realtimeSinceStartup();
    // Viewport coordinates make clickThreshold a share of the screen, so it does not depend on the
    // resolution.
    m_mouseDownPos = view->ScreenToViewportPoint(input.mousePosition());
  } else if (input.GetMouseButtonUp(0) && m_isMouseClickDown) {
    m_isMouseClickDown = false;
    const glm::vec3 nowPos = view->ScreenToViewportPoint(input.mousePosition());
    const float travel = glm::length(glm::vec2(nowPos) - glm::vec2(m_mouseDownPos));
    // Both limits must hold: a long press and a quick swipe are not taps.
    if (Time::realtimeSinceStartup() - m_mouseClickTime < clickMinSec && travel < clickThreshold) {
      RaycastHit hit;
      if (Physics::Raycast(view->ScreenPointToRay(input.mousePosition()), hit, 1000.0f, ClickableMask())) {
        onClickEvent.Invoke(hit.gameObject);
      }
    }
  }
  if (input.touchCount() >= 2) m_isMouseClickDown = false;  // a pinch is never a tap
}

bool CameraController::GroundPoint(Camera& through, glm::vec3 screenPoint, glm::vec3& hit) const {
  const Ray ray = through.ScreenPointToRay(screenPoint);
  float enter = 0.0f;
  // A ray that misses the plane leaves `hit` untouched, so callers must check the result before
  // using it.
  if (!m_ground.Raycast(ray, enter)) return false;
  hit = ray.GetPoint(enter);
  return true;
}

void CameraController::Pinch() {
  // Ending the drag makes the finger that stays down after a pinch set a new anchor, instead of
  // jumping from the old one.
  m_isMosueDown = false;
  m_deltaPos = glm::vec3(0.0f);
  Camera* pick = m_pickCam.get();
  if (!pick) return;
  const Input& input = Input::Current();
  const Touch& a = input.GetTouch(0);
  const Touch& b = input.GetTouch(1);
  glm::vec3 pa, pb;
  if (!GroundPoint(*pick, glm::vec3(a.position, 0), pa) || !GroundPoint(*pick, glm::vec3(b.position, 0), pb)) return;
  // Two fingers on one spot measure a gap of 0: the size just follows the change.
  const float gap = glm::length(pa - pb);
  // In the frame a finger lands there is no earlier gap to compare with, so the gap is only
  // stored. Afterwards a gap going from 10 to 8 gives +2: the size grows and the view zooms out.
  if (a.phase != TouchPhase::Began && b.phase != TouchPhase::Began) {
    m_deltaDis = m_mutlDis - gap;
    Camera* view = cam.get();
    // std::clamp needs an upper bound no lower than the lower one, and maxSize may have been
    // reduced in Awake, hence the max.
    view->orthographicSize = std::clamp(view->orthographicSize + m_deltaDis * Time::deltaTime() * zoomSpeed, minSize,
                                        std::max(minSize, maxSize));
  }
  m_mutlDis = gap;
}

void CameraController::Drag() {
  Camera* pick = m_pickCam.get();
  if (!pick) return;
  glm::vec3 p;
  if (!GroundPoint(*pick, Input::Current().mousePosition(), p)) return;  // aimed above the horizon
  // The first frame only sets the anchor. From then on the camera moves against the finger's path
  // over the ground: 3 units to the right on the rig's x axis lower the local x by 3, so the
  // ground seems to stick to the finger.
  if (m_isMosueDown) {
    m_deltaPos = ToRigAxes(p - m_mousePos);
    m_mousePos = p;
    // Must come before the move: it zeroes the pan on an axis that would bring a marker into view,
    // leaving the other axis free.
    BoundaryCheck(false);
    Transform& camera = cam->transform();
    camera.SetLocalPosition(camera.localPosition() - m_deltaPos);
  } else {
    m_mousePos = p;
    m_isMosueDown = true;
  }
}

void CameraController::Coast() {
  m_isMosueDown = false;
  Camera* view = cam.get();
  Transform& camera = view->transform();
  camera.SetLocalPosition(camera.localPosition() - m_deltaPos);
  // With moveDamp at 1, each frame keeps 0.65 of the pan: 1, 0.65, 0.42 and so on.
  m_deltaPos *= (1.0f - 0.35f * moveDamp);
  view->orthographicSize =
      std::clamp(view->orthographicSize + m_deltaDis * Time::deltaTime() * 3.0f, minSize, std::max(minSize, maxSize));
  m_deltaDis *= (1.0f - 0.35f * zoomDamp);
  // Done here, with no finger dragging or pinching, so the next gesture starts from where the view
  // now is.
  SyncPickCamera();
}

void CameraController::Wheel() {
  // The wheel is the desktop's pinch: each step away from the player zooms in a little,
  // with the same inertia as a released pinch.
  // A step zooms by a share of the view, so it feels the same near the ground and far out.
  const float steps = Input::Current().mouseScrollDelta();
  const Camera* view = cam.get();
  const float scale = view && iphon6Size > 0 ? view->orthographicSize / static_cast<float>(iphon6Size) : 1.0f;
  if (steps != 0.0f) m_deltaDis -= steps * wheelZoomStep * std::max(1.0f, scale);
}

void CameraController::SyncPickCamera() {
  Camera* pick = m_pickCam.get();
  Camera* view = cam.get();
  if (!pick || !view) return;
  pick->CopyView(*view);
  // The camera's own turn and the rig's: a turned rig would otherwise leave the pick camera
  // looking another way than the player, and drags would pan askew.
  pick->transform().SetRotation(view->transform().rotation());
  pick->transform().SetPosition(view->transform().position());
}

void CameraController::BoundaryCheck(bool moving) {
  if (!left || !right || !up || !down) return;  // without all four markers the view roams free
  Camera* view = cam.get();
  const float dt = Time::deltaTime();
  glm::vec3 local = view->transform().localPosition();
  // Where a marker appears once the pending pan is done.
  const auto seen = [&](const auto& marker) {
    return view->WorldToViewportPoint(marker->transform().position() + ToWorldAxes(m_deltaPos));
  };
  const float vl = seen(left).x;
  const float vr = seen(right).x;
  // Zoomed far out the view may be wider or deeper than the boundaries: both markers then show
  // and the view settles midway between them rather than pushing against either.
  // The settling is quick but smooth: about 95 % of the way in a second.
  const auto centre = [&](float low, float high) { return 3.0f * ((low + high) * 0.5f - 0.5f); };
  if (vl > 0.0f && vr < 1.0f) {
    if (moving) local.x += dt * 200.0f * centre(vl, vr);
    m_deltaPos.x = 0.0f;
  } else if (vl > 0.0f) {
    if (moving) local.x += dt * 200.0f * std::max(0.02f, std::abs(vl));
    m_deltaPos.x = 0.0f;
  } else if (vr < 1.0f) {
    if (moving) local.x += dt * -200.0f * std::max(0.02f, 1.0f - std::abs(vr));
    m_deltaPos.x = 0.0f;
  }
  const float vu = seen(up).y;
  const float vd = seen(down).y;
  const float r = static_cast<float>(Screen::height()) / static_cast<float>(std::max(1, Screen::width()));
  if (vd > 0.0f && vu < 1.0f) {
    if (moving) local.z += dt * 200.0f * r * centre(vd, vu);
    m_deltaPos.z = 0.0f;
  } else if (vd > 0.0f) {
    if (moving) local.z += dt * 200.0f * std::max(0.02f, r * std::abs(vd));
    m_deltaPos.z = 0.0f;
  } else if (vu < 1.0f) {
    if (moving) local.z += dt * -200.0f * std::max(0.02f, r * (1.0f - std::abs(vu)));
    m_deltaPos.z = 0.0f;
  }
  if (moving) view->transform().SetLocalPosition(local);
}

// Turns offsets only; the rig's position is left out, so this is not for points. ToWorldAxes is
// its inverse.
glm::vec3 CameraController::ToRigAxes(glm::vec3 world) const { return glm::inverse(transform().rotation()) * world; }

glm::vec3 CameraController::ToWorldAxes(glm::vec3 rig) const { return transform().rotation() * rig; }

void CameraController::ClampSize() {
  Camera* view = cam.get();
  if (!view) return;
  if (view->orthographicSize <= minSize)
    view->orthographicSize = minSize;
  else if (view->orthographicSize >= maxSize)
    view->orthographicSize = maxSize;
}

unsigned CameraController::ClickableMask() const {
  // An empty list gives 0, a mask with no layer in it.
  unsigned mask = 0;
  for (const std::string& name : clickableLayer) mask |= Layers::Mask(name);
  return mask;
}

void CameraController::TweenSize(float size, float seconds, std::function<void()> onComplete) {
  Camera* view = cam.get();
  if (!view) return;
  sizeFlight_.Kill();  // a new flight replaces the one under way
  // There is room for one callback, so a new flight replaces the one still waiting, even with an
  // empty one.
  afterFlight_ = std::move(onComplete);
  sizeFlight_ = Tweens::To(
                    *view, [view] { return view->orthographicSize; }, [view](float v) { view->orthographicSize = v; },
                    size, seconds)
                    .SetEase(Ease::OutCubic)
                    .OnComplete([this] {
                      // Moved out before the call, so the action may start another flight that
                      // stores its own callback here.
                      if (auto act = std::move(afterFlight_)) act();
                    });
}

void CameraController::Focus(glm::vec3 worldPos, float orthographicSize, float offset, std::function<void()> act,
                             float tweenTime) {
  Camera* view = cam.get();
  if (!view) return;
  curSize_ = view->orthographicSize;
  // The pan so far moves into the rig, so the view does not jump when the camera goes home.
  const glm::vec3 before = view->transform().position();
  view->transform().SetLocalPosition(m_cacheCamPos);
  transform().SetPosition(transform().position() + before - view->transform().position());
  rigFlight_.Kill();
  // The rig stops `offset` units short of the point along its own forward direction, as it faces
  // now.
  rigFlight_ = Tweens::Move(transform(), worldPos - transform().forward() * offset, tweenTime).SetEase(Ease::OutCubic);
  m_isMouseClickDown = false;
  m_isMosueDown = false;
  // Leftover inertia would otherwise pan and zoom against the flight.
  m_deltaPos = glm::vec3(0.0f);
  m_deltaDis = 0.0f;
  TweenSize(orthographicSize, tweenTime, std::move(act));
  ClampSize();
  BoundaryCheck(true);
}

void CameraController::TweenCameraSize(float orthographicSize) {
  m_isMouseClickDown = false;
  m_isMosueDown = false;
  m_deltaPos = glm::vec3(0.0f);
  m_deltaDis = 0.0f;
  // Passing no action also drops one still waiting from Focus; the rig's flight goes on.
  TweenSize(orthographicSize, 0.3f, {});
  ClampSize();
  BoundaryCheck(true);
}

void CameraController::SetFollowTarget(Transform* target, float orthographicSize, float offset) {
  // A null target changes nothing; following is ended with RemoveFollowTarget.
  if (!target) return;
  _followTarget = Ref<GameObject>(&target->gameObject());
  transform().SetPosition(target->position());
  TweenSize(orthographicSize, 0.3f, {});
  if (Camera* view = cam.get()) {
    glm::vec3 local = view->transform().localPosition();
    // Only the distance behind the rig is set; the camera keeps its local x and y.
    local.z = -offset;
    view->transform().SetLocalPosition(local);
  }
}

// Rig, camera and size stay as they are; the next Update simply goes back to reading input.
void CameraController::RemoveFollowTarget() { _followTarget.Reset(); }

}  // namespace cacao
