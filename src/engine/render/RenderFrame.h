#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/MeshLibrary.h"
#include "engine/ui/UIDrawList.h"

namespace cacao {

using TextureId = std::int32_t;
inline constexpr TextureId kNoTexture = -1;

// What the camera sees this frame. Viewport is in pixels (x, y, width, height) of the
// drawable surface, origin at the bottom left as GL counts it.
struct FrameCamera {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};  // projection * view, for culling
  bool cull = true;                // drawables skip what lies wholly outside the view
  glm::ivec4 viewport{0, 0, 540, 960};
  glm::vec4 clearColour{0.93f, 0.89f, 0.80f, 1.0f};
  glm::vec3 lightDirection{-0.35f, -1.0f, 0.45f};  // the way the sunlight travels: from behind the viewer
  float ambient = 0.55f;

  // Where a world point lands in the viewport's pixels, from its lower-left corner; false
  // when it lies behind the camera or beyond the near and far planes. `depth` (-1 at the
  // near plane, 1 at the far one) tells which of two points stands in front.
  bool ToViewport(glm::vec3 world, glm::vec2& pixel) const;
  bool ToViewport(glm::vec3 world, glm::vec2& pixel, float& depth) const;
};

// One instanced run: `count` placements starting at `first` in RenderFrame::instances.
struct InstanceGroup {
  MeshId mesh = kNoMesh;
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

struct InstanceData {
  glm::mat4 model{1.0f};
  glm::vec4 colour{1.0f};
};

// A label standing in the world (coin texts, heap plates): drawn facing the screen in the
// interface's font, centred on the projection of `position`, `height` pixels to the em. A
// `backing` that is not transparent puts a board of that colour behind the text;
// `keepOnScreen` moves a label whose board reaches past the screen's edge back inside it.
// With `richText` the text's "<size=N>" runs are N × `tagScale` pixels to the em, laid on
// the same line and board as the rest. The text is a range of RenderFrame::chars.
struct WorldText {
  glm::vec3 position{0.0f};
  glm::vec4 colour{1.0f};
  glm::vec4 backing{0.0f};
  float height = 24.0f;
  float tagScale = 1.0f;
  bool richText = false;
  bool keepOnScreen = false;
  std::uint32_t first = 0;
  std::uint32_t length = 0;
};

// A particle of a burst: a screen-facing square `size` world units across.
struct ParticlePoint {
  glm::vec3 position{0.0f};
  glm::vec4 colour{1.0f};
  float size = 0.3f;
};

// The interface drawn over the world, in order, in pixels with the origin at the top left
// of the surface. A Quad fills `rect` (x, y, width, height) with `colour` times the texture
// region `uv` (u0, v0, u1, v1) when `texture` is set. A Text draws the char range with its
// top-left corner at (rect.x, rect.y) and glyphs `fontSize` pixels tall; rect.z, if above
// zero, is the width it is centred in. `clip` (x, y, width, height), when its width is above
// zero, cuts the item to that rectangle (scroll views, masks).
struct OverlayItem {
  enum class Kind : std::uint8_t { Quad, Text };
  Kind kind = Kind::Quad;
  glm::vec4 rect{0.0f};
  glm::vec4 colour{1.0f};
  TextureId texture = kNoTexture;
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
  glm::vec4 clip{0.0f};
  float fontSize = 24.0f;
  std::uint32_t first = 0;
  std::uint32_t length = 0;
  // How the item meets the interface's stencil masks (see UIStencil).
  UIStencil stencil = UIStencil::Inside;
  std::uint8_t stencilRef = 0;
};

// Everything a backend needs to draw one frame. The engine fills it again every frame
// through Clear() and the Add calls, which keep the vectors' storage: a warm frame allocates
// nothing. Mesh draws are grouped by mesh into instanced runs, so one mesh drawn many times
// costs one draw call; `batchMeshDraws` false keeps one run per draw (for comparisons).
class RenderFrame {
 public:
  const MeshLibrary* meshes = nullptr;
  FrameCamera camera;
  bool drawOverlay = true;
  bool batchMeshDraws = true;

  void Clear();
  // A single placement of a mesh.
  void AddMesh(MeshId mesh, const glm::mat4& model, const glm::vec4& colour);
  // Whether a box (centre, half size, in the space `model` places in the world) may be seen.
  bool InView(const glm::mat4& model, glm::vec3 centre, glm::vec3 extents) const;
  // Starts an instanced group; AddInstance appends to the group last begun.
  void BeginGroup(MeshId mesh);
  void AddInstance(const glm::mat4& model, const glm::vec4& colour);
  WorldText& AddWorldText(std::string_view text, glm::vec3 position, float height, glm::vec4 colour);
  void AddParticle(glm::vec3 position, float size, glm::vec4 colour);
  void AddOverlayQuad(glm::vec4 rect, glm::vec4 colour, TextureId texture = kNoTexture,
                      glm::vec4 uv = {0.0f, 0.0f, 1.0f, 1.0f});
  void AddOverlayText(std::string_view text, glm::vec2 topLeft, float fontSize, glm::vec4 colour,
                      float centreWidth = 0.0f);
  // Groups the single draws by mesh and appends them as instanced runs; backends call it
  // once before drawing. Idempotent until the next Add.
  void Finish();

  const std::vector<InstanceGroup>& groups() const { return groups_; }
  const std::vector<InstanceData>& instances() const { return instances_; }
  const std::vector<WorldText>& texts() const { return texts_; }
  const std::vector<ParticlePoint>& particles() const { return particles_; }
  // Interface quads as the toolkit makes them (UISystem::Draw), turned ones included, drawn
  // over everything else; an alternative to the overlay items that UIOverlay fills.
  UIDrawList ui;

  const std::vector<OverlayItem>& overlay() const { return overlay_; }
  std::vector<OverlayItem>& overlay() { return overlay_; }
  std::string_view Text(std::uint32_t first, std::uint32_t length) const {
    return std::string_view(chars_).substr(first, length);
  }
  std::size_t singleDrawCount() const { return singles_.size(); }

 private:
  struct SingleDraw {
    MeshId mesh;
    InstanceData data;
  };
  std::uint32_t AddChars(std::string_view text);

  std::vector<InstanceGroup> groups_;
  std::vector<InstanceData> instances_;
  std::vector<SingleDraw> singles_;
  std::vector<std::uint32_t> order_;
  std::vector<WorldText> texts_;
  std::vector<ParticlePoint> particles_;
  std::vector<OverlayItem> overlay_;
  std::string chars_;
  bool finished_ = false;
};

}  // namespace cacao
