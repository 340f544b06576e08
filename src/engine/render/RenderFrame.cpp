/*
 * Collects one frame's draws and prepares them for a backend. Single mesh draws wait in `singles_`
 * until Finish sorts them and appends them to `instances_` as runs, while BeginGroup and
 * AddInstance write runs there directly. Labels and overlay texts keep only a range into the
 * shared `chars_`, so Clear must empty them together. The camera half projects world points to
 * pixels, and InView tests boxes against the same view volume.
 */
#include "engine/render/RenderFrame.h"

#include <algorithm>
#include <cmath>

namespace cacao {

bool FrameCamera::ToViewport(glm::vec3 world, glm::vec2& pixel) const {
  float depth = 0.0f;
  return ToViewport(world, pixel, depth);
}

bool FrameCamera::ToViewport(glm::vec3 world, glm::vec2& pixel, float& depth) const {
  const glm::vec4 clip = projection * view * glm::vec4(world, 1.0f);
  // The test comes before the division, so a point at or behind the eye, where w is not positive,
  // never reaches it.
  if (clip.w <= 0.0f || clip.z < -clip.w || clip.z > clip.w) return false;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // Maps -1..1 to the viewport's size: the middle of a 540 by 960 view gives (270, 480). The
  // viewport's own x and y are not added.
  pixel = (ndc + 1.0f) * 0.5f * glm::vec2(viewport.z, viewport.w);
  depth = clip.z / clip.w;
  return true;
}

void RenderFrame::Clear() {
  groups_.clear();
  instances_.clear();
  singles_.clear();
  order_.clear();
  texts_.clear();
  particles_.clear();
  overlay_.clear();
  chars_.clear();
  ui.Clear();
  finished_ = false;
}

void RenderFrame::AddMesh(MeshId mesh, const glm::mat4& model, const glm::vec4& colour) {
  singles_.push_back({mesh, {model, colour}});
  finished_ = false;
}

bool RenderFrame::InView(const glm::mat4& model, glm::vec3 centre, glm::vec3 extents) const {
  if (!camera.cull) return true;
  // The world box around the placed box: centre moved, extents through |rotation x scale|.
  const glm::vec3 c = glm::vec3(model * glm::vec4(centre, 1.0f));
  glm::vec3 e(0.0f);
  for (int row = 0; row < 3; ++row) {
    // Absolute values make the box large enough for any turn: a quarter turn about y changes
    // extents (2, 1, 1) into (1, 1, 2).
    for (int col = 0; col < 3; ++col) e[row] += std::abs(model[col][row]) * extents[col];
  }
  // Out only when all eight corners lie beyond one side of the view volume.
  glm::vec4 corners[8];
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    corners[i] = camera.viewProjection * glm::vec4(c + sign * e, 1.0f);
  }
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      bool allOut = true;
      // Comparing with w instead of dividing by it keeps the test valid for corners behind the
      // camera. A box beyond no single side is kept even if it is really out of sight, so the test
      // errs towards drawing.
      for (const glm::vec4& k : corners) allOut = allOut && side * k[axis] > k.w;
      if (allOut) return false;
    }
  }
  return true;
}

void RenderFrame::BeginGroup(MeshId mesh) {
  groups_.push_back({mesh, static_cast<std::uint32_t>(instances_.size()), 0});
}

void RenderFrame::AddInstance(const glm::mat4& model, const glm::vec4& colour) {
  if (groups_.empty()) return;  // an instance needs a group to belong to
  instances_.push_back({model, colour});
  ++groups_.back().count;
}

std::uint32_t RenderFrame::AddChars(std::string_view text) {
  // An offset stays good when `chars_` grows and moves its storage, which a pointer or view would
  // not.
  const auto first = static_cast<std::uint32_t>(chars_.size());
  chars_.append(text);
  return first;
}

WorldText& RenderFrame::AddWorldText(std::string_view text, glm::vec3 position, float height, glm::vec4 colour) {
  WorldText label;
  label.position = position;
  label.colour = colour;
  label.height = height;
  label.first = AddChars(text);
  label.length = static_cast<std::uint32_t>(text.size());
  // The reference lets the caller set the remaining fields, but only until the next label is
  // added, which may move the vector.
  return texts_.emplace_back(label);
}

void RenderFrame::AddParticle(glm::vec3 position, float size, glm::vec4 colour) {
  particles_.push_back({position, colour, size});
}

void RenderFrame::AddOverlayQuad(glm::vec4 rect, glm::vec4 colour, TextureId texture, glm::vec4 uv) {
  OverlayItem item;
  item.kind = OverlayItem::Kind::Quad;
  item.rect = rect;
  item.colour = colour;
  item.texture = texture;
  item.uv = uv;
  overlay_.push_back(item);
}

void RenderFrame::AddOverlayText(std::string_view text, glm::vec2 topLeft, float fontSize, glm::vec4 colour,
                                 float centreWidth) {
  OverlayItem item;
  item.kind = OverlayItem::Kind::Text;
  item.rect = {topLeft.x, topLeft.y, centreWidth, fontSize};
  item.colour = colour;
  item.fontSize = fontSize;
  item.first = AddChars(text);
  item.length = static_cast<std::uint32_t>(text.size());
  overlay_.push_back(item);
}

void RenderFrame::Finish() {
  if (finished_) return;
  finished_ = true;
  order_.clear();
  for (std::uint32_t i = 0; i < singles_.size(); ++i) order_.push_back(i);
  if (batchMeshDraws) {
    // Same mesh together, first-added first within a mesh: the picture never depends on
    // how the sort happens to break ties.
    std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) {
      // Meshes 5, 2, 5 give the order 1, 0, 2: one run for mesh 2, then one run of two for mesh 5.
      if (singles_[a].mesh != singles_[b].mesh) return singles_[a].mesh < singles_[b].mesh;
      return a < b;
    });
  }
  for (std::uint32_t index : order_) {
    const SingleDraw& draw = singles_[index];
    // A run can grow only if it has the same mesh and ends exactly where the next instance goes,
    // because a group is one contiguous range. This may also extend a group begun by hand.
    const bool extend = batchMeshDraws && !groups_.empty() && groups_.back().mesh == draw.mesh &&
                        groups_.back().first + groups_.back().count == instances_.size();
    if (!extend) groups_.push_back({draw.mesh, static_cast<std::uint32_t>(instances_.size()), 0});
    instances_.push_back(draw.data);
    ++groups_.back().count;
  }
  // The draws now live in `instances_`; dropping them here means an AddMesh followed by another
  // Finish appends only the new ones.
  singles_.clear();
}

}  // namespace cacao
