#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/WorldLabelLayout.h"
#include "sdl/GlApi.h"
#include "sdl/GlProgram.h"
#include "sdl/GlRenderTarget.h"
#include "sdl/QuadBatch.h"

namespace cacao {

// The OpenGL 3.3 core backend: flat-coloured low-poly meshes lit by one sun and an ambient
// term, every mesh run drawn instanced, then labels and particles as screen quads, then the
// interface on top. Needs a current GL context for its whole life.
class GlRenderer : public Renderer {
 public:
  GlRenderer() = default;
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the shaders; false with `error` when the context cannot run them.
  bool Init(std::string& error);
  void DrawFrame(RenderFrame& frame) override;
  RenderStats stats() const override { return stats_; }
  TextureId CreateTexture(const Picture& image) override;
  bool UpdateTexture(TextureId id, const Picture& image) override;
  bool Capture(RenderFrame& frame, bool withOverlay, Picture& out, std::string& error) override;

  // Multisampling of the off-screen targets (0 or 1 for none).
  void SetCaptureSamples(int samples) { captureSamples_ = samples; }

 private:
  struct GpuMesh {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    std::uint32_t triangles = 0;
    bool translucent = false;
  };

  void Render(RenderFrame& frame, bool withOverlay);
  void SyncMeshes(const MeshLibrary& library);
  void UploadMesh(const Mesh& mesh, GpuMesh& gpu);
  void DrawWorld(const RenderFrame& frame);
  void DrawGroups(const RenderFrame& frame, bool translucent);
  void DrawScreenQuads(const RenderFrame& frame, bool withOverlay);
  void BuildWorldQuads(const RenderFrame& frame);
  void BuildOverlayQuads(const RenderFrame& frame);
  void BuildInterfaceQuads(const RenderFrame& frame);
  // The toolkit's quads (y up from the bottom of a surface `height` pixels tall) into the batch.
  void AddInterfaceQuads(const UIDrawList& list, float height);
  void UploadGlyphs();
  TextureId SpriteTexture(std::uint16_t atlas);
  void ApplyStencil(const QuadRun& run);
  void FlushQuads(glm::vec2 surface);
  void ReleaseMeshes();

  GlProgram meshProgram_;
  GlProgram quadProgram_;
  GLuint instanceBuffer_ = 0;
  GLuint quadVao_ = 0;
  GLuint quadBuffer_ = 0;
  std::vector<GpuMesh> meshes_;
  const MeshLibrary* syncedLibrary_ = nullptr;
  std::uint32_t syncedVersion_ = 0;
  std::vector<GLuint> textures_;
  GLuint glyphTexture_ = 0;
  TextureId puffTexture_ = kNoTexture;  // a round, soft-edged dot: particles are puffs, not squares
  std::uint32_t glyphGeneration_ = 0;
  const GlyphAtlas* glyphAtlas_ = nullptr;  // the atlas the glyph texture mirrors, through its own reader
  GlyphAtlas::Reader glyphReader_ = -1;
  std::vector<TextureId> spriteTextures_;  // by sprite atlas id; kNoTexture when unreadable
  QuadBatch quads_;
  WorldLabelLayout worldLabels_;
  UIDrawList labelQuads_;
  bool glyphsUsed_ = false;
  RenderStats stats_;
  GlRenderTarget captureTarget_;
  int captureSamples_ = 4;
  bool ready_ = false;
  bool driverWarm_ = false;
};

}  // namespace cacao
