#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/serialize/JsonFields.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(MeshRenderer)

namespace {
constexpr const char* kShadowMesh = "Shadow";
const glm::vec4 kShadowTint(0.12f, 0.10f, 0.16f, 0.42f);  // a cool, see-through dark
constexpr float kShadowLift = 0.03f;                      // over every ground tint, under every foot
constexpr float kShadowLean = 0.12f;                      // of the footprint, away from the sun
}  // namespace

void MeshRenderer::Fields(JsonFields& f) { f("mesh", mesh)("colour", colour)("shadow", shadow); }

void MeshRenderer::SetMesh(std::string_view name) {
  if (mesh != name) mesh.assign(name);  // a short name fits the string's own room: no allocation
}

void MeshRenderer::Draw(RenderFrame& frame, const Camera& camera) {
  if (!(camera.cullingMask & (1u << gameObject().layer()))) return;
  if (resolved_ != mesh || id_ == kNoMesh) {
    id_ = WorldRenderer::Current().meshes().Find(mesh);
    resolved_ = mesh;
    if (id_ == kNoMesh && !reported_) {
      Log::Error("no mesh named \"", mesh, "\" for ", gameObject().name());
      reported_ = true;
    }
  }
  if (id_ == kNoMesh) return;
  const glm::mat4 model = transform().localToWorldMatrix();
  const MeshLibrary& library = WorldRenderer::Current().meshes();
  if (!frame.InView(model, library.LocalCentre(id_), library.LocalExtents(id_))) return;  // off screen
  frame.AddMesh(id_, model, colour);
  if (shadow.x > 0.0f && shadow.y > 0.0f) DrawShadow(frame, model);
}

// The shadow lies flat on the ground whatever the object's height, turned with the object
// and leaning a little the way the sunlight travels.
void MeshRenderer::DrawShadow(RenderFrame& frame, const glm::mat4& model) {
  if (shadowId_ == kNoMesh) shadowId_ = WorldRenderer::Current().meshes().Find(kShadowMesh);
  if (shadowId_ == kNoMesh) return;
  const glm::vec3 across = glm::vec3(model[0]) * shadow.x;
  const glm::vec3 along = glm::vec3(model[2]) * shadow.y;
  const glm::vec3 sun = frame.camera.lightDirection;
  const float size = std::max(glm::length(across), glm::length(along));
  const glm::vec2 lean = glm::vec2(sun.x, sun.z) * (kShadowLean * size);
  glm::mat4 flat(1.0f);
  flat[0] = glm::vec4(across.x, 0.0f, across.z, 0.0f);
  flat[2] = glm::vec4(along.x, 0.0f, along.z, 0.0f);
  flat[3] = glm::vec4(model[3].x + lean.x, kShadowLift, model[3].z + lean.y, 1.0f);
  frame.AddMesh(shadowId_, flat, kShadowTint);
}

}  // namespace cacao
