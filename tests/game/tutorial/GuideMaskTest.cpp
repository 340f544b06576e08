// The tutorial's tap filter, on the real tutorial layer of the game scene: only taps strictly
// inside the touch zone pass, and the highlight forms size the zone.
#include <gtest/gtest.h>

#include "TutorialGame.h"

namespace cacao::test {
namespace {

class GuideMaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    play.Start();
    ASSERT_NE(TutorialGame::Mask(), nullptr);
    mask = TutorialGame::Mask();
  }
  // A control of the layer with the given size and pivot, somewhere off the centre.
  RectTransform& Control(glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f)) {
    GameObject* go = play.game.world().Create("Control", &TutorialGame::Guide()->transform(), true);
    auto& rt = *go->rectTransform<RectTransform>();
    rt.sizeDelta = size;
    rt.pivot = pivot;
    rt.anchoredPosition = {200.0f, -300.0f};
    UISystem::Current().Layout();
    return rt;
  }

  // The pointer picture stands over a screen point (its own pivot, before it bobs).
  bool PointerShownOver(glm::vec2 screen) {
    UISystem::Current().Layout();
    const RectTransform& pointer = *mask->chickImage.get();
    const glm::vec2 at = RectTransformUtility::LocalPointToScreenPoint(pointer, glm::vec2(0.0f));
    return TutorialGame::PointerShown() && glm::distance(at, screen) < 1.0f;
  }

  TutorialGame play;
  GuideMask* mask = nullptr;
};

TEST_F(GuideMaskTest, AHundredUnitHoleAtTheCentrePassesOnlyWhatIsStrictlyInside) {
  mask->PlaceZone(glm::vec3(0.0f), {100.0f, 100.0f});
  const struct {
    glm::vec2 at;
    bool passes;
  } cases[] = {
      {{0, 0}, true},   {{49, 0}, true},   {{-49, 49}, true},     {{0, -49}, true},
      {{50, 0}, false}, {{-50, 0}, false}, {{0, 50}, false},      {{0, -50}, false},  // the edge stays with the mask
      {{51, 0}, false}, {{0, 300}, false}, {{-400, -600}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TutorialGame::Passes(TutorialGame::FromZoneCentre(c.at)), c.passes) << c.at.x << "," << c.at.y;
  }
  // And a real tap at the edge reaches nothing below: the mask is what it hits.
  EXPECT_EQ(UISystem::Current().Raycast(TutorialGame::FromZoneCentre({50, 0})), &mask->gameObject());
}

TEST_F(GuideMaskTest, TheHighlightFormsSizeTheZoneAndSetTheMasksColour) {
  RectTransform& button = Control({230, 88}, {0, 1});
  mask->MaskRect(button);
  EXPECT_EQ(mask->color, GuideMask::kDark);
  UISystem::Current().Layout();
  EXPECT_EQ(mask->touchZone->size(), glm::vec2(230, 88));
  // The zone lies over the control's middle whatever its pivot.
  const glm::vec2 middle = RectTransformUtility::LocalPointToScreenPoint(button, button.rect().center());
  EXPECT_TRUE(TutorialGame::Passes(middle));
  EXPECT_TRUE(PointerShownOver(middle));

  mask->MaskRect(button, {0, 80, 0});
  EXPECT_EQ(mask->color, GuideMask::kClear);
  EXPECT_TRUE(TutorialGame::Passes(middle));
}

TEST_F(GuideMaskTest, AControlWithoutASizeGetsTheFallbackZoneOnlyInTheOffsetForm) {
  RectTransform& sizeless = Control({0, 0});
  mask->MaskRect(sizeless, glm::vec3(0.0f));
  UISystem::Current().Layout();
  EXPECT_EQ(mask->touchZone->size(), GuideMask::kFallbackZone);
  EXPECT_TRUE(TutorialGame::Passes(TutorialGame::FromZoneCentre({70, 85})));
  EXPECT_FALSE(TutorialGame::Passes(TutorialGame::FromZoneCentre({72, 0})));

  mask->MaskRect(sizeless);
  UISystem::Current().Layout();
  EXPECT_EQ(mask->touchZone->size(), glm::vec2(0.0f));
  EXPECT_FALSE(TutorialGame::Passes(TutorialGame::FromZoneCentre({0, 0})));
}

TEST_F(GuideMaskTest, AfterBlockNothingPassesAndNothingOfTheTutorialShows) {
  mask->PlaceZone(glm::vec3(0.0f), {100.0f, 100.0f});
  mask->ShowPointerAt(glm::vec3(0.0f));
  mask->Block();
  play.game.Frames(1);
  for (glm::vec2 at : {TutorialGame::Centre(), glm::vec2(1, 1), glm::vec2(1079, 1919)}) {
    EXPECT_FALSE(TutorialGame::Passes(at)) << at.x << "," << at.y;
  }
  EXPECT_FALSE(TutorialGame::DialogShown());
  EXPECT_FALSE(TutorialGame::PointerShown());
  EXPECT_FALSE(mask->shade->activeInHierarchy());
  EXPECT_EQ(mask->color.a, 0.0f);
}

}  // namespace
}  // namespace cacao::test
