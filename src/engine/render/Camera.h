#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LiveList.h"

namespace cacao {

// A camera on its scene object: it looks along the object's forward axis. Orthographic by
// default, `orthographicSize` being half the view's height in world units. Projections
// between the world, viewport points (0..1 from the bottom left, z the distance in front)
// and screen points (pixels from the bottom left) use the whole screen.
class Camera : public Component {
  CACAO_COMPONENT(Camera)

 public:
  bool orthographic = true;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  glm::vec4 backgroundColour{0.93f, 0.89f, 0.80f, 1.0f};
  unsigned cullingMask = 0xFFFFFFFFu;  // layers drawn; 0 draws nothing
  float depth = 0.0f;                  // among several cameras, the highest depth is drawn last

  void Fields(JsonFields& f) override;

  // The enabled camera on an object tagged "MainCamera" or named "Main Camera"; null if none.
  static Camera* main();
  static LiveList<Camera>& All();

  float aspect() const;
  glm::mat4 viewMatrix() const;        // world to GL eye space (looking down -z)
  glm::mat4 projectionMatrix() const;  // GL clip space
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
  glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
  Ray ViewportPointToRay(glm::vec3 viewport) const;
  Ray ScreenPointToRay(glm::vec3 screen) const;
  // Whether any part of the box lies inside the view.
  bool Sees(const Bounds& box) const;
  // Copies what a view depends on from another camera (size, angle, flags, clip planes).
  void CopyView(const Camera& other);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  std::size_t liveSlot_ = LiveList<Camera>::kNoSlot;  // where this one sits in All()

 private:
  glm::mat4 cameraToWorld() const;
};

}  // namespace cacao
