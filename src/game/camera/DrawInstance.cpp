/*
 * Draws one scaled copy of a mesh at each child of the object. Start sizes the per-child arrays,
 * computes the matrices and decides whether the group is in view. After that, Update and Hidden
 * change `states` and the matrices and raise `isChange`, while FixedUpdate turns that flag or a
 * change of visibility into a rebuilt or emptied `buffer`. Draw only replays `buffer`, so a
 * changed matrix reaches the screen after the next FixedUpdate.
 */
#include "game/camera/DrawInstance.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/serialize/JsonFields.h"
#include "engine/time/Time.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(DrawInstance)

void DrawInstance::Fields(JsonFields& f) { f("instanceMat", instanceMat)("instanceMesh", instanceMesh); }

bool DrawInstance::IsVisible(const Bounds& box, const Camera& camera) { return camera.Sees(box); }

void DrawInstance::Start() { BuildMatrixAndBlock(); }

void DrawInstance::Placement(int i) {
  const glm::vec3 at = transform().GetChild(i)->position() + glm::vec3(0.7f, 0.0f, 0.7f);
  // The scale applies before the translation, so a copy grows around its own shifted point instead
  // of sliding towards it.
  matrices[static_cast<std::size_t>(i)] =
      glm::scale(glm::translate(glm::mat4(1.0f), at), glm::vec3(states[static_cast<std::size_t>(i)]));
}

void DrawInstance::BuildMatrixAndBlock() {
  if (const BoxCollider* collider = gameObject().GetComponent<BoxCollider>()) bounds = collider->bounds();
  mesh_ = WorldRenderer::Current().meshes().Find(instanceMesh);
  if (mesh_ == kNoMesh) Log::Error("no mesh named \"", instanceMesh, "\" for the copies of ", gameObject().name());
  const int children = transform().childCount();
  // Both arrays must have their full size before the Placement loop, which indexes them by child.
  matrices.assign(static_cast<std::size_t>(children), glm::mat4(1.0f));
  states.assign(static_cast<std::size_t>(children), 1.0f);
  count = 2;
  for (int i = 0; i < children; ++i) Placement(i);
  attached_ = true;
  isChange = false;
  const Camera* main = Camera::main();
  isShow_ = main && IsVisible(bounds, *main);
  if (isShow_)
    RecordDraw();
  else
    Clear();
}

void DrawInstance::RecordDraw() {
  buffer.clear();
  for (const glm::mat4& m : matrices) buffer.push_back({m, instanceMat});
}

void DrawInstance::Clear() { buffer.clear(); }

void DrawInstance::Release() {
  attached_ = false;
  buffer.clear();
  buffer.shrink_to_fit();
}

void DrawInstance::FixedUpdate() {
  const Camera* main = Camera::main();
  const bool visible = main && IsVisible(bounds, *main);
  // A change made while out of view needs no recording: the flag is dropped, and coming back into
  // view records the current matrices anyway.
  if (visible == isShow_ && !isChange) return;
  isShow_ = visible;
  isChange = false;
  if (visible)
    RecordDraw();
  else
    Clear();
}

void DrawInstance::Update() {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i] < 1.0f) {
      states[i] += Time::deltaTime() * 0.1f;
      Placement(static_cast<int>(i));
      isChange = true;
    } else {
      states[i] = 1.0f;
    }
  }
  // Developer key: thin out two groups to watch them grow back.
  if (Input::Current().GetKeyDown(Key::A)) {
    Hidden(1);
    Hidden(2);
  }
}

bool DrawInstance::Hidden(int index) {
  // With `count` 2, index 1 covers copies 2 and 3. A call shrinks just the first full-grown one to
  // zero and returns true; false means none in the group was full-grown.
  const int first = count * index;
  for (int i = first; i < count * (index + 1); ++i) {
    if (i < 0 || static_cast<std::size_t>(i) >= states.size()) continue;
    if (states[static_cast<std::size_t>(i)] >= 1.0f) {
      states[static_cast<std::size_t>(i)] = 0.0f;
      Placement(i);
      isChange = true;
      return true;
    }
  }
  return false;
}

void DrawInstance::Draw(RenderFrame& frame, const Camera& camera) {
  // An out-of-view group has an empty `buffer`, so it opens no instance group.
  if (!attached_ || buffer.empty() || mesh_ == kNoMesh || &camera != Camera::main()) return;
  frame.BeginGroup(mesh_);
  for (const InstanceData& copy : buffer) frame.AddInstance(copy.model, copy.colour);
}

}  // namespace cacao
