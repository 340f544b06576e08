#include "engine/render/TextMesh.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/GameObject.h"
#include "engine/serialize/JsonFields.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(TextMesh)

void TextMesh::Fields(JsonFields& f) { f("text", text)("fontSize", fontSize)("colour", colour); }

void TextMesh::Draw(RenderFrame& frame, const Camera& camera) {
  if (text.empty() || !(camera.cullingMask & (1u << gameObject().layer()))) return;
  const float height = fontSize * transform().lossyScale().y;
  if (height < 1.0f) return;  // too small to read: a label popping in from zero
  frame.AddWorldText(text, transform().position(), height, colour);
}

}  // namespace cacao
