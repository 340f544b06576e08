#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WorldLabelLayout.h"
#include "game/core/UIManager.h"
#include "game/pages/MainPage.h"
#include "game/state/GameData.h"
#include "support/TestGame.h"

namespace cacao::test {
namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Box {
  glm::vec2 min{std::numeric_limits<float>::max()};
  glm::vec2 max{std::numeric_limits<float>::lowest()};
  void Add(glm::vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
};

bool Meet(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A save with three lines, full heaps, six trucks and double earnings running, played in
// the game scene at a phone's size, the view zoomed well out (nine wheel steps): the plates of
// the three heaps crowd together and the trucks sell past the toll.
class BusyWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(kWidth, kHeight);
    UISystem::Current().SetScreenSize({kWidth, kHeight});
    game.SkipTutorial();
    for (const char* sheet : {"GoodsCapacity1", "GoodsCapacity2", "GoodsCapacity3"}) GameData::SetLevelValue(sheet, 5);
    GameData::SetLevelValue("NumberOfTrucks", 6);
    GameData::SetHeapCapacity(1, 80.0f);
    GameData::SetHeapCapacity(2, 200.0f);
    GameData::SetHeapCapacity(3, 700.0f);
    GameData::SetDoubleEarningsTime(1800.0f);
    ASSERT_TRUE(game.LoadScene(1));
    game.Frames(2);
    Play(ScriptedInput().Wheel({270, 400}, -9));
  }

  void Play(ScriptedInput& input) {
    while (!input.finished()) game.Frames(1);
    game.Frames(40);  // the view settles
  }

  // What the screen shows now: the interface drawn, then the world's labels laid out.
  void Lay() {
    UISystem::Current().Draw(ui);
    WorldRenderer::Current().Build(frame, kWidth, kHeight);
    layout.Build(frame, labels);
  }

  // The boards of the world's labels (every label in the game stands on one), each with the
  // glyphs drawn after it.
  struct Board {
    Box box;
    Box glyphs;
    int glyphCount = 0;
  };
  std::vector<Board> Boards() const {
    std::vector<Board> boards;
    for (const UIQuad& q : labels.quads) {
      if (q.texture == UITexture::Solid) boards.emplace_back();
      if (boards.empty()) continue;
      Box& b = q.texture == UITexture::Solid ? boards.back().box : boards.back().glyphs;
      if (q.texture == UITexture::Glyphs) ++boards.back().glyphCount;
      for (const glm::vec2& c : q.corners) b.Add(c);
    }
    return boards;
  }

  // The main page's controls on screen as laid out now: the balances, the settings and
  // free-coin buttons, the boost buttons with their badges; those that show.
  std::vector<Box> Controls() {
    MainPage& page = *UIManager::Instance().mainPage.get();
    std::vector<Box> out;
    const RectTransform* parts[] = {page.coinBox.get(), page.diamBox.get()};
    for (const RectTransform* rt : parts) out.push_back(ScreenBox(*rt));
    for (const Ref<Button>* b : {&page.setBtn, &page.freeCoinPop, &page.workerSpeedBtn, &page.forkliftSpeedBtn,
                                 &page.truckSpeedBtn, &page.doubleBtn}) {
      if ((*b)->gameObject().activeInHierarchy())
        out.push_back(ScreenBox(*(*b)->gameObject().rectTransform<RectTransform>()));
    }
    for (const Ref<GameObject>* badge :
         {&page.workerSpeedBox, &page.forkliftSpeedBox, &page.truckSpeedBox, &page.doubleBox}) {
      if ((*badge)->activeInHierarchy()) out.push_back(ScreenBox(*(*badge)->rectTransform<RectTransform>()));
    }
    return out;
  }
  static Box ScreenBox(const RectTransform& rt) {
    Box b;
    b.Add(RectTransformUtility::LocalPointToScreenPoint(rt, rt.rect().min));
    b.Add(RectTransformUtility::LocalPointToScreenPoint(rt, rt.rect().max()));
    return b;
  }

  // The labels in view this frame: the world's labels that draw something.
  int LabelsInView() const { return static_cast<int>(frame.texts().size()); }
  bool SaleInView() const {
    for (const WorldText& t : frame.texts()) {
      if (frame.Text(t.first, t.length).find("x2") != std::string_view::npos) return true;
    }
    return false;
  }

  // Every label a board of its own, its figures on it, clear of every other board and of
  // every control of the main page.
  void ExpectClear(const std::string& when) {
    const std::vector<Board> boards = Boards();
    const std::vector<Box> controls = Controls();
    ASSERT_FALSE(boards.empty()) << when;
    for (std::size_t i = 0; i < boards.size(); ++i) {
      const Board& a = boards[i];
      // Boards stand on whole pixels; the figures may lie a rounding's width past them.
      const glm::vec2 slack(0.5f);
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(a.glyphs.min + slack, a.box.min)) &&
                  glm::all(glm::lessThanEqual(a.glyphs.max - slack, a.box.max)))
          << when << ": label " << i << "'s figures leave its board";
      for (std::size_t j = i + 1; j < boards.size(); ++j) {
        EXPECT_FALSE(Meet(a.box, boards[j].box)) << when << ": labels " << i << " and " << j << " meet";
      }
      for (std::size_t c = 0; c < controls.size(); ++c) {
        EXPECT_FALSE(Meet(a.box, controls[c])) << when << ": label " << i << " meets control " << c;
      }
    }
  }

  TestGame game;
  UIDrawList ui, labels;
  RenderFrame frame;
  WorldLabelLayout layout;
};

TEST_F(BusyWorld, ASaleDuringDoubleEarningsAndTheThreePlatesKeepClearOfEachOtherAndOfThePage) {
  // Play on to the trucks' first sales and through the labels' rise.
  int saleFrames = 0;
  for (int f = 0; f < 40 * 60 && saleFrames < 150; ++f) {
    game.Frames(1);
    Lay();
    if (!SaleInView()) continue;
    ++saleFrames;
    ExpectClear("sale frame " + std::to_string(saleFrames));
    if (HasFailure()) return;
  }
  ASSERT_GT(saleFrames, 0) << "no sale was seen";
  // The sale's amount and its multiplier are one label: one board each, none hidden for
  // want of room at this zoom.
  EXPECT_EQ(static_cast<int>(Boards().size()), LabelsInView());
}

TEST_F(BusyWorld, PlatesDraggedUnderTheBoostColumnMoveOutFromUnderIt) {
  // The first heap's plate dragged under the double-earnings badge, beside its button.
  MainPage& page = *UIManager::Instance().mainPage.get();
  for (int tries = 0; tries < 3; ++tries) {
    Lay();
    const Box badge = ScreenBox(*page.doubleBox->rectTransform<RectTransform>());
    glm::vec2 plate;
    ASSERT_TRUE(frame.camera.ToViewport(frame.texts().front().position, plate));
    const glm::vec2 from(150, 300);
    Play(ScriptedInput().Drag(from, from + (badge.min + badge.max) * 0.5f - plate, 20, 10));
  }
  Lay();
  const std::vector<Box> controls = Controls();
  int platesUnder = 0;
  for (const WorldText& t : frame.texts()) {
    glm::vec2 at;
    if (!frame.camera.ToViewport(t.position, at)) continue;
    for (const Box& c : controls)
      platesUnder += at.x >= c.min.x && at.x <= c.max.x && at.y >= c.min.y && at.y <= c.max.y;
  }
  ASSERT_GT(platesUnder, 0) << "the drag should bring a plate's point under the page's controls";
  ExpectClear("dragged");
  EXPECT_EQ(static_cast<int>(Boards().size()), LabelsInView()) << "each plate finds room near its heap";
}

}  // namespace
}  // namespace cacao::test
