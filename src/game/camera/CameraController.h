#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/physics/Ray.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/camera/ClickEvent.h"
#include "game/core/MonoSingleton.h"

namespace cacao {

class Camera;
class Transform;

// The camera rig: one finger pans, two fingers (or the wheel) zoom, both with inertia and
// kept inside the four boundary markers; short still taps become world taps
// (`onClickEvent`); Focus flies the rig to a point of interest. The camera is a child of
// the rig: pans move the camera inside the rig, flights move the rig.
class CameraController : public MonoSingleton<CameraController> {
  CACAO_COMPONENT(CameraController)

 public:
  CameraController();
  // The registered controller (MonoSingleton's Instance, read as a pointer); a second
  // controller in the scene removes itself when it is created.
  static CameraController* Instance() { return MonoSingleton<CameraController>::Instance.get(); }

  bool LockMoveAndScale() const { return lockMoveAndScale_; }
  void SetLockMoveAndScale(bool locked) { lockMoveAndScale_ = locked; }
  bool LockClick() const { return lockClick_; }
  void SetLockClick(bool locked) { lockClick_ = locked; }
  float curSize() const { return curSize_; }

  Ref<Camera> cam;
  int iphon6Size = 22;
  int iphoneXSize = 25;
  int ipadSize = 18;
  float zoomSpeed = 15.0f;
  float zoomDamp = 0.2f;
  float minSize = 15.0f;
  float maxSize = 20.0f;  // the farthest zoom on a 9:16 screen; a taller one zooms out further
  float moveDamp = 0.2f;
  Ref<GameObject> left, right, up, down;
  std::vector<std::string> clickableLayer;  // layer names; their colliders can be tapped
  float clickThreshold = 0.05f;
  float clickMinSec = 0.5f;
  // Wheel steps per unit of zoom velocity on a desktop (a pinch's stand-in).
  float wheelZoomStep = 1.5f;
  ClickEvent onClickEvent;

  void Fields(JsonFields& f) override;
  void Focus(glm::vec3 worldPos, float orthographicSize, float offset, std::function<void()> act, float tweenTime);
  void TweenCameraSize(float orthographicSize);
  void SetFollowTarget(Transform* target, float orthographicSize, float offset);
  void RemoveFollowTarget();

  // Read access for tests and the tutorial.
  // The pan velocity in the rig's own axes: x across the screen, z up the screen.
  glm::vec3 panVelocity() const { return m_deltaPos; }
  float zoomVelocity() const { return m_deltaDis; }
  bool flying() const { return rigFlight_.IsActive() || sizeFlight_.IsActive(); }
  Camera* pickCamera() const { return m_pickCam.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void DetectTap();
  void Pinch();
  void Drag();
  void Coast();
  void Wheel();
  void SyncPickCamera();
  bool GroundPoint(Camera& through, glm::vec3 screenPoint, glm::vec3& hit) const;
  void BoundaryCheck(bool moving);
  // The rig may be turned about the vertical to look at the town from a corner; the camera
  // pans inside it, so ground travel is measured in the rig's axes.
  glm::vec3 ToRigAxes(glm::vec3 world) const;
  glm::vec3 ToWorldAxes(glm::vec3 rig) const;
  void ClampSize();
  void ClearInput();
  void TweenSize(float size, float seconds, std::function<void()> onComplete);
  unsigned ClickableMask() const;
  Camera* View() const;

  bool lockMoveAndScale_ = false;
  bool lockClick_ = false;
  float m_mouseClickTime = 0.0f;
  bool m_isMouseClickDown = false;
  glm::vec3 m_mouseDownPos{0.0f};
  Ref<Camera> m_pickCam;
  Plane m_ground;
  bool m_isMosueDown = false;
  glm::vec3 m_mousePos{0.0f};
  glm::vec3 m_deltaPos{0.0f};
  float m_mutlDis = 0.0f;
  float m_deltaDis = 0.0f;
  glm::vec3 m_cacheCamPos{0.0f};
  Ref<GameObject> _followTarget;
  float curSize_ = 0.0f;
  Tween rigFlight_;
  Tween sizeFlight_;
  std::function<void()> afterFlight_;  // Focus's `act`, run when the size tween completes
};

}  // namespace cacao
