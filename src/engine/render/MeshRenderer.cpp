#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/serialize/JsonFields.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::Fields(JsonFields& f) { f("mesh", mesh)("colour", colour); }

void MeshRenderer::SetMesh(std::string name) { mesh = std::move(name); }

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
}

}  // namespace cacao
