#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/input/ScriptedInput.h"
#include "engine/input/UiPointer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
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
    game.SkipTutorial();  // the world and the pages without the tutorial over them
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
  // Shadows and the interface's translucent panels blend over the world: the picture stays opaque.
  int seeThrough = 0;
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) seeThrough += image.pixels[i] != 255;
  EXPECT_EQ(seeThrough, 0);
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

// Zoomed all the way out, as a player does to see the whole works at once, every area is drawn
// where it stands: nothing of it is cut away by the view's depth or lost under another.
TEST_F(GameSceneRender, WholeWorldOverview) {
  CameraController* controller = CameraController::Instance();
  ASSERT_NE(controller, nullptr);
  UiPointer::SetHitTest([](glm::vec2) { return false; });  // the wheel over the world, not the pages
  for (int i = 0; i < 40; ++i) {
    ScriptedInput script;
    script.Wheel({270, 480}, -5);
    while (!script.finished()) game.Frames(1);
  }
  game.Seconds(4);
  UiPointer::SetHitTest({});
  ASSERT_NEAR(Camera::main()->orthographicSize, controller->maxSize, 1e-3f);
  const Picture whole = Render();
  ASSERT_FALSE(whole.empty());
  // Each area's pixels are those that change when it is hidden; they cover every point it stands on.
  struct Area {
    const char* root;
    std::vector<std::string> points;
  };
  std::vector<Area> areas = {{"/Factory", {"/Factory/Target"}},
                             {"/Office", {"/Office/Target"}},
                             {"Toll", {"Toll"}},
                             {"/Plantation/Trees", {}}};
  for (int i = 0; i < 60; ++i) {
    areas.back().points.push_back("/Plantation/Trees/TreePoint_" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  }
  for (const Area& area : areas) {
    GameObject* root = game.world().Find(area.root);
    ASSERT_NE(root, nullptr) << area.root;
    root->SetActive(false);
    const Picture without = Render();
    root->SetActive(true);
    glm::ivec2 min(540, 960), max(-1, -1);
    int changed = 0;
    for (int y = 0; y < 960; ++y) {
      for (int x = 0; x < 540; ++x) {
        if (whole.At(x, y) == without.At(x, y)) continue;
        ++changed;
        min = glm::min(min, glm::ivec2(x, y));
        max = glm::max(max, glm::ivec2(x, y));
      }
    }
    EXPECT_GT(changed, 100) << area.root << " is drawn";
    for (const std::string& point : area.points) {
      const GameObject* object = game.world().Find(point);
      ASSERT_NE(object, nullptr) << point;
      const glm::ivec2 at = PixelOf(object->transform().position());
      EXPECT_TRUE(at.x >= min.x && at.x <= max.x && at.y >= min.y && at.y <= max.y)
          << point << " at " << at.x << "," << at.y << " lies outside what " << area.root << " draws";
    }
  }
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

// A player follows a farmer at the starting zoom of a phone's portrait screen: from hat to
// boots it stands at least 50 pixels tall.
TEST_F(GameSceneRender, AFarmerStandsFiftyPixelsTallAtTheStartingZoom) {
  const Picture without = Render();
  const Template* farmerTemplate = Resources::LoadTemplate("FBX/People/farmer");
  ASSERT_NE(farmerTemplate, nullptr);
  GameObject* farmer = game.world().Instantiate(*farmerTemplate);
  // On the open apron in front of the loading bays, where nothing stands before it.
  GameObject* apron = game.world().Find("/TruckApron");
  ASSERT_NE(apron, nullptr);
  farmer->transform().SetPosition(apron->transform().position() * glm::vec3(1, 0, 1));
  std::vector<MeshRenderer*> parts;
  farmer->GetComponentsInChildren<MeshRenderer>(parts, true);
  for (MeshRenderer* part : parts) part->shadow = glm::vec2(0.0f);  // the figure alone, not its shadow
  const Picture with = Render();
  int top = 960, bottom = -1;
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 540; ++x) {
      if (with.At(x, y) != without.At(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(bottom, 0) << "the farmer shows";
  EXPECT_GE(bottom - top + 1, 50);
}

// The first heap's plate with its heap brought to the right edge of the view: the plate is
// drawn whole inside the screen, light figures of a readable size on a dark board.
TEST_F(GameSceneRender, AHeapPlateAtTheScreensEdgeReadsWholeOnItsDarkBoard) {
  GameObject* plate = game.world().Find("/Factory/Line_1/NumPlane_1");
  ASSERT_NE(plate, nullptr);
  TextMesh* text = plate->GetComponent<TextMesh>();
  ASSERT_NE(text, nullptr);
  // Slide the camera sideways until the plate's point sits two pixels from the right edge.
  Transform& eye = Camera::main()->transform();
  const glm::vec3 point = plate->transform().position();
  const float pixelsPerUnit = static_cast<float>(PixelOf(point + eye.right() * 10.0f).x - PixelOf(point).x) / 10.0f;
  eye.SetPosition(eye.position() + eye.right() * (static_cast<float>(PixelOf(point).x - 538) / pixelsPerUnit));
  ASSERT_NEAR(PixelOf(point).x, 538, 2);
  text->SetText("0/60");
  const Picture with = Render();
  text->SetText("");
  const Picture without = Render();

  // The plate's pixels are those that changed.
  glm::ivec2 min(540, 960), max(-1, -1);
  int dark = 0, lightTop = 960, lightBottom = -1;
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 540; ++x) {
      const glm::u8vec4 p = with.At(x, y);
      if (p == without.At(x, y)) continue;
      min = glm::min(min, glm::ivec2(x, y));
      max = glm::max(max, glm::ivec2(x, y));
      const int luma = (299 * p.r + 587 * p.g + 114 * p.b) / 1000;
      if (luma < 70) ++dark;
      if (luma > 200) lightTop = std::min(lightTop, y), lightBottom = std::max(lightBottom, y);
    }
  }
  ASSERT_GE(max.x, 0) << "the plate shows";
  EXPECT_GE(min.x, 4);
  EXPECT_LE(max.x, 540 - 5) << "the plate is kept inside the screen, clear of its edge";
  const glm::ivec2 size = max - min + 1;
  EXPECT_GT(dark, size.x * size.y / 2) << "most of the plate is its dark board";
  EXPECT_GE(lightBottom - lightTop + 1, 16) << "figures at least 16 pixels tall at 540 x 960";
}

}  // namespace
}  // namespace cacao
