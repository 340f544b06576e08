#include <gtest/gtest.h>

#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UIOverlay.h"
#include "sdl/GlRenderer.h"
#include "sdl/SdlWindow.h"

namespace cacao {
namespace {

// One off-screen context for the whole binary: Mesa's software rasteriser is quick to
// draw but slow to start.
class GlRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    window_ = new SdlWindow();
    WindowOptions options;
    options.offscreen = true;
    options.width = 64;
    options.height = 64;
    // An early return keeps window_ for TearDownTestSuite to delete and leaves renderer_ null,
    // which SetUp takes as the sign of failure.
    if (!window_->Create(options, setupError_)) return;
    renderer_ = new GlRenderer();
    if (!renderer_->Init(setupError_)) {
      delete renderer_;
      renderer_ = nullptr;
    }
  }
  static void TearDownTestSuite() {
    // Goes in reverse order of creation, the renderer before the window it was initialised under.
    // Deleting null does nothing, so this also holds after a failed setup.
    delete renderer_;
    delete window_;
    renderer_ = nullptr;
    window_ = nullptr;
  }
  // A fatal failure in SetUp makes googletest skip the test body, so no test dereferences a null
  // renderer_.
  void SetUp() override { ASSERT_NE(renderer_, nullptr) << "no off-screen GL: " << setupError_; }

  // Looks straight down at the origin, ten units across, on a 200 x 100 surface.
  static RenderFrame TopDownFrame(const MeshLibrary& library) {
    RenderFrame frame;
    // The frame keeps only a pointer, so the library must outlive it; each test declares the
    // library first.
    frame.meshes = &library;
    // Up is -z because y would be parallel to the line of sight. World +x therefore runs right in
    // the picture and +z runs down.
    frame.camera.view = glm::lookAt(glm::vec3(0, 50, 0), glm::vec3(0), glm::vec3(0, 0, -1));
    // 20 x 10 units over 200 x 100 pixels gives 10 pixels a unit: world (x, z) lands at pixel (100
    // + 10x, 50 + 10z).
    frame.camera.projection = glm::ortho(-10.0f, 10.0f, -5.0f, 5.0f, 0.1f, 200.0f);
    frame.camera.viewport = {0, 0, 200, 100};
    frame.camera.clearColour = {0.0f, 0.0f, 1.0f, 1.0f};
    frame.camera.ambient = 1.0f;  // colours exactly as given
    return frame;
  }

  static SdlWindow* window_;
  static GlRenderer* renderer_;
  static std::string setupError_;
};

SdlWindow* GlRendererTest::window_ = nullptr;
GlRenderer* GlRendererTest::renderer_ = nullptr;
std::string GlRendererTest::setupError_;

// Allows 8 steps of difference per channel for rounding and blending. Alpha is not compared.
bool Near(glm::u8vec4 pixel, int r, int g, int b) {
  return std::abs(pixel.r - r) <= 8 && std::abs(pixel.g - g) <= 8 && std::abs(pixel.b - b) <= 8;
}

TEST_F(GlRendererTest, RedBoxAppearsWhereItProjects) {
  MeshLibrary library = MeshLibrary::WithGameModels();
  RenderFrame frame = TopDownFrame(library);
  // A 2 x 2 box at world x = 5 lands a quarter of the width right of the centre.
  frame.AddMesh(library.Find("Box"), Place({5, 0, 0}, {2, 2, 2}), {1, 0, 0, 1});
  Picture image;
  std::string error;
  ASSERT_TRUE(renderer_->Capture(frame, true, image, error)) << error;
  ASSERT_EQ(image.width, 200);
  ASSERT_EQ(image.height, 100);
  EXPECT_TRUE(Near(image.At(150, 50), 255, 0, 0));
  EXPECT_TRUE(Near(image.At(100, 50), 0, 0, 255)) << "the background shows the clear colour";
  // The box covers z -1..1, which is rows 40..60, so row 5 is well clear of it.
  EXPECT_TRUE(Near(image.At(150, 5), 0, 0, 255)) << "the box is only two units deep";
  EXPECT_EQ(renderer_->stats().drawCalls, 1u);
}

TEST_F(GlRendererTest, ManySingleDrawsOfOneMeshCostOneDrawCall) {
  MeshLibrary library = MeshLibrary::WithGameModels();
  RenderFrame frame = TopDownFrame(library);
  for (int i = 0; i < 10; ++i) {
    // Centres run from x = -9 to 9 in steps of 2, so the one-unit boxes leave gaps between them.
    frame.AddMesh(library.Find("Box"), Place({-9.0f + 2.0f * i, 0, 0}, {1, 1, 1}), {0, 1, 0, 1});
  }
  frame.BeginGroup(library.Find("Ball"));
  frame.AddInstance(Place({0, 0, 3}, {2, 2, 2}), {1, 1, 0, 1});
  frame.AddInstance(Place({4, 0, 3}, {2, 2, 2}), {1, 1, 0, 1});
  Picture image;
  std::string error;
  ASSERT_TRUE(renderer_->Capture(frame, true, image, error)) << error;
  // The ten boxes, though added singly, share one call and the ball group takes the other;
  // instances still count 10 + 2.
  EXPECT_EQ(renderer_->stats().drawCalls, 2u);
  EXPECT_EQ(renderer_->stats().instances, 12u);
  // Box 0 spans world x -9.5..-8.5: pixels 5..15; row 50 is z = 0.
  EXPECT_TRUE(Near(image.At(10, 50), 0, 255, 0));
  // The second ball, at world (4, 3), is at pixel (140, 80).
  EXPECT_TRUE(Near(image.At(140, 80), 255, 255, 0));
}

TEST_F(GlRendererTest, OverlayDrawsOnTopAndOnlyWhenAsked) {
  MeshLibrary library = MeshLibrary::WithGameModels();
  RenderFrame frame = TopDownFrame(library);
  // Fills the whole 20 x 10 view, so any pixel without overlay is red.
  frame.AddMesh(library.Find("Box"), Place({0, 0, 0}, {20, 1, 10}), {1, 0, 0, 1});
  frame.AddOverlayQuad({0, 0, 40, 20}, {1, 1, 1, 1});
  frame.AddOverlayText("42", {100, 60}, 20, {0, 0, 0, 1});
  Picture withUi, worldOnly;
  std::string error;
  ASSERT_TRUE(renderer_->Capture(frame, true, withUi, error)) << error;
  ASSERT_TRUE(renderer_->Capture(frame, false, worldOnly, error)) << error;
  EXPECT_TRUE(Near(withUi.At(10, 10), 255, 255, 255));
  EXPECT_TRUE(Near(worldOnly.At(10, 10), 255, 0, 0));
  // Counts dark pixels over the text's area instead of testing exact ones, which would tie the
  // test to the glyph shapes.
  int dark = 0;
  for (int y = 60; y < 80; ++y) {
    for (int x = 100; x < 130; ++x) dark += Near(withUi.At(x, y), 0, 0, 0) ? 1 : 0;
  }
  EXPECT_GT(dark, 20) << "the text run leaves black strokes";
}

// A full-coverage 8 x 8 glyph added to the atlas, as a text would rasterise it.
GlyphAtlas::Region FullGlyph(GlyphAtlas& atlas) {
  GlyphAtlas::Region region;
  EXPECT_TRUE(atlas.Allocate(8, 8, region));
  for (int y = region.y; y < region.y + 8; ++y) std::fill(atlas.Row(y) + region.x, atlas.Row(y) + region.x + 8, 255);
  atlas.MarkDirty(region);
  return region;
}

// A 40 x 40 quad at (100, 50) showing the middle of `region` in red.
UIQuad GlyphQuad(const GlyphAtlas& atlas, const GlyphAtlas::Region& region) {
  UIQuad q;
  q.corners[0] = {100, 50};
  q.corners[1] = {140, 50};
  q.corners[2] = {140, 90};
  q.corners[3] = {100, 90};
  q.texture = UITexture::Glyphs;
  q.color = {1, 0, 0, 1};
  q.uvMin = atlas.UvOf(region.x + 1, region.y + 7);
  q.uvMax = atlas.UvOf(region.x + 7, region.y + 1);
  return q;
}

// The interface toolkit's quads count y up from the bottom; glyph quads take their
// coverage from the font atlas, uploaded as glyphs are added.
TEST_F(GlRendererTest, InterfaceQuadsLandRightSideUpWithGlyphCoverage) {
  MeshLibrary library;
  RenderFrame frame = TopDownFrame(library);
  UIQuad solid;
  solid.corners[0] = {0, 0};
  solid.corners[1] = {50, 0};
  solid.corners[2] = {50, 20};
  solid.corners[3] = {0, 20};
  solid.color = {1, 1, 0, 1};
  frame.ui.quads.push_back(solid);
  Picture first;
  std::string error;
  ASSERT_TRUE(renderer_->Capture(frame, true, first, error)) << error;
  EXPECT_TRUE(Near(first.At(10, 95), 255, 255, 0)) << "bottom-left of the toolkit is bottom-left on screen";
  EXPECT_TRUE(Near(first.At(10, 5), 0, 0, 255));

  GlyphAtlas& atlas = FontLibrary::Current().atlas();
  frame.ui.quads.push_back(GlyphQuad(atlas, FullGlyph(atlas)));
  Picture second;
  ASSERT_TRUE(renderer_->Capture(frame, true, second, error)) << error;
  EXPECT_TRUE(Near(second.At(120, 30), 255, 0, 0)) << "full coverage shows the text colour";
  EXPECT_EQ(renderer_->stats().overlayItems, 2u);
}

// The window keeps one renderer and one interface overlay, each with a copy of the glyph atlas
// on the GPU. A glyph first drawn by a world label (the renderer's copy) must still reach the
// interface's copy when a page draws it a frame later, and the other way round: the copies used
// to share one note of what changed, and whichever uploaded first took it from the other, so
// characters went missing from the balance ("2.1 K") and from the plates.
TEST_F(GlRendererTest, AGlyphFirstDrawnByOneCopyOfTheAtlasReachesTheOther) {
  MeshLibrary library;
  GlyphAtlas& atlas = FontLibrary::Current().atlas();
  UIOverlay overlay;
  // The renderer's own copy draws `region` (a world label's way), or the overlay's copy does
  // (the interface's way: its upload, then its quads).
  auto drawnByRenderer = [&](const GlyphAtlas::Region& region) {
    RenderFrame frame = TopDownFrame(library);
    overlay.Render(*renderer_, frame);  // the interface's upload comes first in a frame
    frame.ui.quads.push_back(GlyphQuad(atlas, region));
    Picture picture;
    std::string error;
    EXPECT_TRUE(renderer_->Capture(frame, true, picture, error)) << error;
    return Near(picture.At(120, 30), 255, 0, 0);
  };
  auto drawnByOverlay = [&](const GlyphAtlas::Region& region) {
    RenderFrame frame = TopDownFrame(library);
    overlay.Render(*renderer_, frame);
    UIDrawList list;
    list.quads.push_back(GlyphQuad(atlas, region));
    overlay.Fill(list, frame, 100.0f);
    Picture picture;
    std::string error;
    EXPECT_TRUE(renderer_->Capture(frame, true, picture, error)) << error;
    return Near(picture.At(120, 30), 255, 0, 0);
  };
  // Both copies exist and hold what came before.
  EXPECT_TRUE(drawnByRenderer(FullGlyph(atlas)));
  EXPECT_TRUE(drawnByOverlay(FullGlyph(atlas)));

  const GlyphAtlas::Region worldFirst = FullGlyph(atlas);
  EXPECT_TRUE(drawnByRenderer(worldFirst)) << "the world label draws its new glyph";
  EXPECT_TRUE(drawnByOverlay(worldFirst)) << "a page drawing the same glyph a frame later";
  const GlyphAtlas::Region interfaceFirst = FullGlyph(atlas);
  EXPECT_TRUE(drawnByOverlay(interfaceFirst)) << "a page draws its new glyph";
  EXPECT_TRUE(drawnByRenderer(interfaceFirst)) << "a world label drawing the same glyph a frame later";
}

TEST_F(GlRendererTest, TexturedQuadShowsTheTexture) {
  MeshLibrary library;
  RenderFrame frame = TopDownFrame(library);
  Picture texture(2, 1);
  texture.Set(0, 0, {0, 255, 0, 255});
  texture.Set(1, 0, {255, 0, 255, 255});
  const TextureId id = renderer_->CreateTexture(texture);
  ASSERT_NE(id, kNoTexture);
  // Each texel stretches over 100 pixels, and the white tint leaves its colour unchanged. The
  // samples below stay far from the join at x = 100, where filtering could blend the two.
  frame.AddOverlayQuad({0, 0, 200, 100}, {1, 1, 1, 1}, id);
  Picture image;
  std::string error;
  ASSERT_TRUE(renderer_->Capture(frame, true, image, error)) << error;
  EXPECT_TRUE(Near(image.At(20, 50), 0, 255, 0));
  EXPECT_TRUE(Near(image.At(180, 50), 255, 0, 255));
}

TEST_F(GlRendererTest, CapturedPictureWritesAsPng) {
  MeshLibrary library = MeshLibrary::WithGameModels();
  RenderFrame frame = TopDownFrame(library);
  frame.AddMesh(library.Find("TreeFull"), Place({0, 0, 0}, {1, 1, 1}), {1, 1, 1, 1});
  Picture image;
  std::string error;
  ASSERT_TRUE(renderer_->Capture(frame, true, image, error)) << error;
  const auto file = std::filesystem::temp_directory_path() / "cacao_render_test.png";
  ASSERT_TRUE(WritePng(image, file, error)) << error;
  EXPECT_GT(std::filesystem::file_size(file), 100u);
  std::filesystem::remove(file);
  // Relies on the folder not existing: the write must return false and name the path in its error.
  EXPECT_FALSE(WritePng(image, "/nonexistent-folder/x.png", error));
  EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
}

TEST_F(GlRendererTest, ResizedSurfaceRedrawsAtItsNewSize) {
  MeshLibrary library = MeshLibrary::WithGameModels();
  RenderFrame frame = TopDownFrame(library);
  frame.AddMesh(library.Find("Box"), Place({0, 0, 0}, {4, 1, 4}), {1, 0, 0, 1});
  Picture image;
  std::string error;
  // Narrower but taller, then back to the first size, so a surface left over from the previous
  // capture would show up.
  for (const glm::ivec2 size : {glm::ivec2(200, 100), glm::ivec2(60, 120), glm::ivec2(200, 100)}) {
    // The projection stays the same, so the world stretches: at 60 x 120 a unit is 3 pixels wide
    // and 12 tall. The box still covers the centre, which is why that pixel is tested.
    frame.camera.viewport = {0, 0, size.x, size.y};
    ASSERT_TRUE(renderer_->Capture(frame, true, image, error)) << error;
    EXPECT_EQ(image.width, size.x);
    EXPECT_EQ(image.height, size.y);
    EXPECT_TRUE(Near(image.At(size.x / 2, size.y / 2), 255, 0, 0)) << size.x << "x" << size.y;
  }
  frame.camera.viewport = {0, 0, 0, 0};
  EXPECT_FALSE(renderer_->Capture(frame, true, image, error)) << "an empty surface is no picture";
}

}  // namespace
}  // namespace cacao
