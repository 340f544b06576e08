#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "OffscreenPicture.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIOverlay.h"
#include "engine/ui/UISystem.h"
#include "game/core/UIManager.h"
#include "game/pages/GlobalGameTip.h"
#include "game/pages/MainPage.h"
#include "sdl/GlRenderer.h"
#include "sdl/SdlWindow.h"
#include "support/TestGame.h"

namespace cacao::test {
namespace {

// The game scene drawn off screen at 540 x 960 with its interface over the world.
class InterfacePicture : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    game.SkipTutorial();  // the world and the pages without the tutorial over them
    ASSERT_TRUE(game.LoadScene(1));
    game.Frames(30);
  }
  Picture Render(const char* keepAs = "interface.png") { return RenderOffscreen(keepAs); }
  // The pixel (from the top-left) at the centre of an interface object.
  static glm::ivec2 PixelOf(const GameObject& go, glm::vec2 offset = {0, 0}) {
    const auto& rt = *go.rectTransform<RectTransform>();
    const glm::vec2 s = RectTransformUtility::LocalPointToScreenPoint(rt, rt.rect().center() + offset);
    return {static_cast<int>(s.x), 960 - 1 - static_cast<int>(s.y)};
  }
  // Near-white pixels along the left part of a text's rectangle (where left-aligned
  // characters stand).
  static int WhiteInText(const Picture& picture, const GameObject& text) {
    const auto& rt = *text.rectTransform<RectTransform>();
    int white = 0;
    for (int dx = 0; dx < 60; ++dx) {
      for (int dy = -8; dy <= 8; ++dy) {
        const glm::vec2 offset{-rt.size().x * 0.5f + 4.0f + static_cast<float>(dx) * 2.0f, static_cast<float>(dy)};
        const glm::ivec2 p = PixelOf(text, offset);
        const auto c = picture.At(p.x, p.y);
        white += c.r > 220 && c.g > 220 && c.b > 220;
      }
    }
    return white;
  }
  TestGame game;
};

TEST_F(InterfacePicture, TheCoinIconAndTheBalanceTextAreOnScreen) {
  const Picture picture = Render();
  ASSERT_FALSE(picture.empty());
  MainPage* page = UIManager::Instance().mainPage.get();
  ASSERT_NE(page, nullptr);
  // The coin icon is gold: much more red than blue.
  const Transform* icon = page->coinBox->Find("CoinBoxIcon");
  ASSERT_NE(icon, nullptr);
  const glm::ivec2 coin = PixelOf(icon->gameObject(), {-20, 0});  // left of the coin's middle stripe
  const auto gold = picture.At(coin.x, coin.y);
  EXPECT_GT(gold.r, 200) << coin.x << "," << coin.y;
  EXPECT_LT(gold.b, 120);
  // The balance "300" is white text on the dark box: some of its pixels are near white.
  EXPECT_GT(WhiteInText(picture, page->coinText->gameObject()), 10);
}

// The game's own Chinese tip ("not enough diamonds") must show as characters, not as boxes:
// its glyphs come from the CJK font and leave many more lit pixels than the four edges of
// a missing-glyph box would.
TEST_F(InterfacePicture, AChineseTipShowsItsCharacters) {
  GlobalGameTip* tip = GlobalGameTip::Show("钻石不足");
  ASSERT_NE(tip, nullptr);
  game.Frames(6);
  const Picture picture = Render("chinese-tip.png");
  ASSERT_FALSE(picture.empty());
  const Picture before = picture;
  int lit = 0;
  int rows = 0;
  for (int y = 300; y < 700; ++y) {
    int inRow = 0;
    for (int x = 120; x < 420; ++x) {
      const auto c = before.At(x, y);
      inRow += c.r > 235 && c.g > 235 && c.b > 235;
    }
    lit += inRow;
    rows += inRow > 0;
  }
  EXPECT_GT(lit, 40) << "the tip's characters are drawn";
  EXPECT_GT(rows, 8) << "strokes cross the characters' height";
  // The balances were laid out (their glyphs rasterised) before this overlay existed; a
  // new overlay must still draw them.
  MainPage* page = UIManager::Instance().mainPage.get();
  ASSERT_NE(page, nullptr);
  EXPECT_GT(WhiteInText(before, page->coinText->gameObject()), 10) << "the coin balance is still drawn";
}

}  // namespace
}  // namespace cacao::test
