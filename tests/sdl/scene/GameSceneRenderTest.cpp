#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/input/ScriptedInput.h"
#include "engine/input/UiPointer.h"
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
  // Renders the scene now into a picture, off screen as the screenshot command does.
  Picture Render() {
    SdlWindow window;
    WindowOptions options;
    options.offscreen = true;
    std::string error;
    Picture image;
    if (!window.Create(options, error)) {
      ADD_FAILURE() << error;
      return image;
    }
    GlRenderer renderer;
    EXPECT_TRUE(renderer.Init(error)) << error;
    RenderFrame frame;
    WorldRenderer::Current().Build(frame, 540, 960);
    EXPECT_TRUE(renderer.Capture(frame, true, image, error)) << error;
    if (!KeepFolder().empty()) {
      const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      WritePng(image, KeepFolder() / (name + std::to_string(++pictures) + ".png"), error);
    }
    return image;
  }
  int pictures = 0;
  // The pixel (from the top left) where a world point lands.
  static glm::ivec2 PixelOf(glm::vec3 world) {
    const glm::vec3 s = Camera::main()->WorldToScreenPoint(world);
    return {static_cast<int>(s.x), 960 - 1 - static_cast<int>(s.y)};
  }
  test::TestGame game;
};

TEST_F(GameSceneRender, ScreenshotCommandWritesAPicture) {
  const auto file = game.dataFolder() / "shot.png";
  ASSERT_EQ(RenderScreenshot(game.engine(), file, 270, 480), 0);
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  EXPECT_NE(RenderScreenshot(game.engine(), "/nonexistent-folder/shot.png", 270, 480), 0)
      << "a picture that cannot be written is a failure";
}

TEST_F(GameSceneRender, PictureShowsTheFactoryWhereItStands) {
  const Picture image = Render();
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

// Only when pictures are kept: the whole world from high above, for a person to look at.
TEST_F(GameSceneRender, WholeWorldOverview) {
  if (KeepFolder().empty()) GTEST_SKIP() << "set CACAO_PICTURE_DIR to keep pictures";
  Camera* camera = Camera::main();
  camera->orthographicSize = 62;
  camera->transform().SetPosition({32, 70, -52});
  Render();
}

TEST_F(GameSceneRender, TruckIsFoundByATapOnItsPixels) {
  const Picture without = Render();
  const Template* truckTemplate = Resources::LoadTemplate("FBX/Car/truck");
  ASSERT_NE(truckTemplate, nullptr);
  GameObject* truck = game.world().Instantiate(*truckTemplate);
  truck->transform().SetPosition({20, 0, -12});
  truck->transform().SetLocalScale(glm::vec3(0.7f));
  game.Frames(1);
  const Picture with = Render();
  // The truck's pixels are those that changed; tap their middle.
  glm::dvec2 sum(0.0);
  int changed = 0;
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 540; ++x) {
      if (with.At(x, y) != without.At(x, y)) {
        sum += glm::dvec2(x, y);
        ++changed;
      }
    }
  }
  ASSERT_GT(changed, 500) << "the truck shows";
  const glm::vec2 middle(sum / static_cast<double>(changed));
  std::vector<std::string> taps;
  UiPointer::SetHitTest([](glm::vec2) { return false; });  // the interface's layout is not under test
  CameraController::Instance()->onClickEvent.AddListener([&](GameObject* tapped) { taps.push_back(tapped->name()); });
  ScriptedInput script;
  script.Tap({middle.x, 960 - 1 - middle.y});
  game.Frames(4);
  UiPointer::SetHitTest({});
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0], "truck");
}

}  // namespace
}  // namespace cacao
