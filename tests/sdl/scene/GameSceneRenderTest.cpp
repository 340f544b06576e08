#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "sdl/GlRenderer.h"
#include "sdl/SdlApp.h"
#include "sdl/SdlWindow.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

constexpr int kGameScene = 1;

// Where a picture of the scene is kept for a person to look at, when asked.
std::filesystem::path KeepFolder() {
  const char* folder = std::getenv("CACAO_PICTURE_DIR");
  return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

class GameSceneRender : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    ASSERT_TRUE(game.LoadScene(kGameScene));
    game.Frames(2);
    ASSERT_NE(Camera::main(), nullptr);
  }
  // Renders the scene now into a picture (through the PNG writer, as the game does).
  Image Render() {
    const auto file = game.dataFolder() / "scene.png";
    EXPECT_EQ(RenderScreenshot(game.engine(), file, 540, 960), 0);
    if (!KeepFolder().empty()) {
      std::filesystem::copy_file(file, KeepFolder() / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png"),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    // Read it back through the renderer again, straight into memory.
    SdlWindow window;
    WindowOptions options;
    options.offscreen = true;
    std::string error;
    Image image;
    if (!window.Create(options, error)) {
      ADD_FAILURE() << error;
      return image;
    }
    GlRenderer renderer;
    EXPECT_TRUE(renderer.Init(error)) << error;
    RenderFrame frame;
    WorldRenderer::Current().Build(frame, 540, 960);
    EXPECT_TRUE(renderer.Capture(frame, true, image, error)) << error;
    return image;
  }
  // The pixel (from the top left) where a world point lands.
  static glm::ivec2 PixelOf(glm::vec3 world) {
    const glm::vec3 s = Camera::main()->WorldToScreenPoint(world);
    return {static_cast<int>(s.x), 960 - 1 - static_cast<int>(s.y)};
  }
  test::TestGame game;
};

TEST_F(GameSceneRender, PictureShowsTheFactoryWhereItStands) {
  const Image image = Render();
  ASSERT_FALSE(image.empty());
  // Not one flat colour: count distinct colours on a coarse grid.
  std::set<std::uint32_t> colours;
  for (int y = 0; y < 960; y += 16) {
    for (int x = 0; x < 540; x += 16) {
      const auto p = image.At(x, y);
      colours.insert((p.r / 16u) << 8 | (p.g / 16u) << 4 | (p.b / 16u));
    }
  }
  EXPECT_GT(colours.size(), 12u);
  // The chimney's cocoa brown and the hall roof's red where they project.
  for (const char* part : {"/Factory/Chimney", "/Factory/HallRoof"}) {
    GameObject* piece = game.world().Find(part);
    ASSERT_NE(piece, nullptr) << part;
    const glm::ivec2 at = PixelOf(piece->transform().position());
    ASSERT_TRUE(at.x >= 0 && at.x < 540 && at.y >= 0 && at.y < 960) << part << " is in view";
    const auto pixel = image.At(at.x, at.y);
    EXPECT_GT(pixel.r, pixel.b + 40) << part << ": warm, not the ground or the concrete";
    EXPECT_GT(pixel.r, pixel.g + 25) << part;
  }
}

}  // namespace
}  // namespace cacao
