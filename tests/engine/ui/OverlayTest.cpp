#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIOverlay.h"

namespace cacao::test {
namespace {

TEST(UIOverlay, DrawsImagesAndTextsBackToFrontInScreenPixels) {
  UITestScene scene({540, 960});  // half the reference: half the pixels
  // A coin-coloured box 40 units in from the top-left corner, 200 x 100.
  GameObject* box = scene.Box("Box", nullptr, {0, 1}, {0, 1}, {0, 1}, {40, -40}, {200, 100});
  auto* image = box->AddComponent<UIImage>();
  image->color = {1, 0.8f, 0.2f, 1};
  image->sprite = "Main/coin";
  GameObject* label = scene.Box("Label", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* text = label->AddComponent<Text>();
  text->text = "300";
  text->color = {0, 0, 0, 1};
  GameObject* hidden = scene.Centered("Hidden", nullptr, {0, 0}, {50, 50});
  hidden->AddComponent<UIImage>();
  hidden->AddComponent<CanvasGroup>()->alpha = 0.0f;

  NullRenderer renderer;
  RenderFrame frame;
  UIOverlay overlay;
  overlay.Render(renderer, frame);

  ASSERT_EQ(frame.overlay().size(), 4u);  // the box, then its three digits; nothing of the hidden one
  const OverlayItem& back = frame.overlay().front();
  EXPECT_NEAR(back.rect.x, 20, 1e-3);
  EXPECT_NEAR(back.rect.y, 20, 1e-3);  // counted from the top
  EXPECT_NEAR(back.rect.z, 100, 1e-3);
  EXPECT_NEAR(back.rect.w, 50, 1e-3);
  EXPECT_NE(back.texture, kNoTexture);
  EXPECT_EQ(back.colour, image->color);
  const TextureId glyphs = frame.overlay()[1].texture;
  EXPECT_NE(glyphs, kNoTexture);
  EXPECT_NE(glyphs, back.texture);
  for (std::size_t i = 1; i < frame.overlay().size(); ++i) {
    const OverlayItem& digit = frame.overlay()[i];
    EXPECT_EQ(digit.texture, glyphs);
    EXPECT_GE(digit.rect.x, 20.0f);  // inside the box
    EXPECT_LE(digit.rect.y + digit.rect.w, 70.0f + 1.0f);
  }
  // A second frame with no new characters keeps the same textures.
  frame.Clear();
  overlay.Render(renderer, frame);
  EXPECT_EQ(frame.overlay()[1].texture, glyphs);
}

}  // namespace
}  // namespace cacao::test

namespace cacao::test {
namespace {

TEST(UIImage, FilledSlicedAndFadedImagesDrawTheRightPieces) {
  UITestScene scene;
  GameObject* bar = scene.Centered("Bar", nullptr, {0, 0}, {400, 40});
  auto* fill = bar->AddComponent<UIImage>();
  fill->imageType = ImageType::Filled;
  fill->fillAmount = 0.25f;
  GameObject* panel = scene.Centered("Panel", nullptr, {0, 300}, {600, 400});
  auto* sliced = panel->AddComponent<UIImage>();
  sliced->sprite = "Main/panel";
  sliced->imageType = ImageType::Sliced;
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;

  UIDrawList list;
  UISystem::Current().Draw(list);
  ASSERT_EQ(list.quads.size(), 1u + 9u);
  const UIQuad& part = list.quads[0];
  EXPECT_NEAR(part.corners[0].x, 540 - 200, 1e-3);
  EXPECT_NEAR(part.corners[2].x, 540 - 100, 1e-3);  // a quarter of the bar, from the left
  EXPECT_NEAR(part.uvMax.x, 0.25f, 1e-6);

  fill->fillOrigin = 1;
  fill->fillMethod = FillMethod::Vertical;
  fill->fillAmount = 0.5f;
  UISystem::Current().Draw(list);
  EXPECT_NEAR(list.quads[0].corners[0].y, 960, 1e-3);  // the upper half
  EXPECT_NEAR(list.quads[0].corners[2].y, 980, 1e-3);

  // The panel's corners keep the sprite's 36-pixel borders; the group halves its opacity.
  const UIQuad& corner = list.quads[1];
  EXPECT_NEAR(corner.corners[2].x - corner.corners[0].x, 36, 1e-3);
  EXPECT_NEAR(corner.corners[2].y - corner.corners[0].y, 36, 1e-3);
  const UIQuad& middle = list.quads[5];
  EXPECT_NEAR(middle.corners[2].x - middle.corners[0].x, 600 - 72, 1e-3);
  for (std::size_t i = 1; i < list.quads.size(); ++i) EXPECT_FLOAT_EQ(list.quads[i].color.a, 0.5f);

  fill->fillAmount = 0.0f;
  UISystem::Current().Draw(list);
  EXPECT_EQ(list.quads.size(), 9u);  // an empty fill draws nothing
}

}  // namespace
}  // namespace cacao::test
