#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "engine/render/Drawable.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// Draws one mesh of the game's library at its object's placement; `colour` paints the
// mesh's white parts.
// An unknown mesh name draws nothing and is reported once.
class MeshRenderer : public Drawable {
  CACAO_COMPONENT(MeshRenderer)

 public:
  std::string mesh;
  glm::vec4 colour{1.0f};
  // The footprint (width along x, depth along z, in the object's own units) of the soft
  // shadow laid on the ground under the object; zero casts none.
  glm::vec2 shadow{0.0f};

  void Fields(JsonFields& f) override;
  void Draw(RenderFrame& frame, const Camera& camera) override;
  // Changes the mesh shown (a tree swapping its model).
  void SetMesh(std::string_view name);

 private:
  void DrawShadow(RenderFrame& frame, const glm::mat4& model);

  MeshId id_ = kNoMesh;
  MeshId shadowId_ = kNoMesh;
  std::string resolved_;
  bool reported_ = false;
};

}  // namespace cacao
