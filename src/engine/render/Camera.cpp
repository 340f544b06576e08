/*
 * Turns the object's place and rotation plus the lens fields into view and projection matrices,
 * and converts points between world, viewport and screen. The screen conversions go through
 * viewport space, so the projection maths sits in one pair of methods, WorldToViewportPoint and
 * its inverse. Rays and the box test build on the same pieces. Cameras join a shared list while
 * enabled, and main() searches it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/serialize/JsonFields.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(Camera)

LiveList<Camera>& Camera::All() {
  static LiveList<Camera> all;
  return all;
}

void Camera::OnEnable() { All().Add(this, &liveSlot_); }

void Camera::OnDisable() { All().Remove(this, &liveSlot_); }

Camera* Camera::main() {
  return All().FindIf([](Camera& camera) {
    const GameObject& go = camera.gameObject();
    return camera.isActiveAndEnabled() && (go.tag() == "MainCamera" || go.name() == "Main Camera");
  });
}

void Camera::Fields(JsonFields& f) {
  f("orthographic", orthographic)("orthographicSize", orthographicSize)("fieldOfView", fieldOfView);
  f("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane)("backgroundColour", backgroundColour);
  f("cullingMask", cullingMask)("depth", depth);
}

// Background colour, culling mask, depth and the transform stay this camera's own.
void Camera::CopyView(const Camera& other) {
  orthographic = other.orthographic;
  orthographicSize = other.orthographicSize;
  fieldOfView = other.fieldOfView;
  nearClipPlane = other.nearClipPlane;
  farClipPlane = other.farClipPlane;
}

float Camera::aspect() const {
  // The height is held to at least 1, so a screen of height 0 doesn't divide by zero.
  return static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height()));
}

glm::mat4 Camera::cameraToWorld() const {
  // Scale never distorts a view: only place and turn count.
  return glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
}

glm::mat4 Camera::viewMatrix() const {
  // The world is left-handed (forward is +z); GL's eye looks down -z, hence the flip.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld());
}

glm::mat4 Camera::projectionMatrix() const {
  if (orthographic) {
    // Size 5 at aspect 2 spans 10 units each way across and 5 up and down.
    const float h = orthographicSize, w = orthographicSize * aspect();
    return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  const glm::vec4 clip = projectionMatrix() * viewMatrix() * glm::vec4(world, 1.0f);
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  // z is measured along the camera's forward axis in world units, not taken from clip depth, so
  // ViewportToWorldPoint can take it back unchanged. It is negative behind the camera.
  const glm::vec3 local = glm::vec3(glm::inverse(cameraToWorld()) * glm::vec4(world, 1.0f));
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  // From 0..1 to -1..1: viewport x 0.75 becomes 0.5, halfway from the centre to the right edge.
  const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
  glm::vec3 local;
  if (orthographic) {
    local = {nx * orthographicSize * aspect(), ny * orthographicSize, viewport.z};
  } else {
    // The view widens with distance: at 60 degrees and z 10, half the height is 10 * tan(30°),
    // about 5.77.
    const float halfHeight = viewport.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    local = {nx * halfHeight * aspect(), ny * halfHeight, viewport.z};
  }
  return glm::vec3(cameraToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
  return {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
  return {viewport.x * static_cast<float>(Screen::width()), viewport.y * static_cast<float>(Screen::height()),
          viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(glm::vec3 viewport) const {
  const glm::vec3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return Ray(onNear, transform().forward());
  // Perspective rays fan out from the eye through the near-plane point, so nearClipPlane must not
  // be 0, or the two points coincide and leave no direction.
  return Ray(transform().position(), onNear - transform().position());
}

Ray Camera::ScreenPointToRay(glm::vec3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

bool Camera::Sees(const Bounds& box) const {
  // Conservative clip test: the box is out only when all eight corners lie beyond one
  // side of the view volume.
  const glm::mat4 viewProjection = projectionMatrix() * viewMatrix();
  glm::vec4 corners[8];
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: i = 5 gives (+, -, +).
    const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    corners[i] = viewProjection * glm::vec4(box.center + sign * box.extents, 1.0f);
  }
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      bool allOut = true;
      // Comparing with w instead of dividing by it keeps the test valid for corners behind the
      // eye, where w is negative.
      for (const glm::vec4& c : corners) allOut = allOut && side * c[axis] > c.w;
      if (allOut) return false;
    }
  }
  return true;
}

}  // namespace cacao
