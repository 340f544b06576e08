/*
 * Taps are sent at chosen canvas points, and the tests check which control hears them through
 * listeners that fill a list or raise a counter. Most cases share two overlapping buttons, so a
 * tap at the origin shows whether the front one took it, swallowed it or let it through to the
 * back one. The scene turns canvas points into screen pixels before UISystem gets them, as a whole
 * tap or as a pointer down and up. The last case goes in through Input and has to run game frames
 * before it sees the click.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UITestScene.h"
#include "engine/input/Input.h"
#include "engine/input/UiPointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"

namespace cacao::test {
namespace {

// Two 400 x 400 buttons, the front one later in sibling order and overlapping the back
// one by half; each tap records which one it reached.
class OverlappingButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    // Creation order makes the front button the later sibling. Back spans x -300 to 100 and front
    // -100 to 300, so they share the strip from -100 to 100.
    back = MakeButton("Back", {-100, 0}, "back");
    front = MakeButton("Front", {100, 0}, "front");
  }

  Button* MakeButton(const std::string& name, glm::vec2 at, const char* label) {
    GameObject* go = scene.Centered(name, nullptr, at, {400, 400});
    go->AddComponent<UIImage>();
    auto* b = go->AddComponent<Button>();
    // The listener keeps the label pointer, not a copy of its text, so callers pass string
    // literals.
    b->onClick.AddListener(UIAction<>::Lambda([this, label] { taps.push_back(label); }));
    return b;
  }
  void TapAt(glm::vec2 canvasPoint) { UISystem::Current().Tap(scene.Screen(canvasPoint)); }

  UITestScene scene;
  Button* back = nullptr;
  Button* front = nullptr;
  std::vector<std::string> taps;
};

TEST_F(OverlappingButtons, ATapReachesOnlyTheFrontMostControl) {
  TapAt({0, 0});     // both under the finger
  TapAt({-250, 0});  // only the back one
  TapAt({250, 0});   // only the front one
  TapAt({0, 500});   // nothing
  // Four taps leave three entries: the point at y 500 lies above both buttons, whose top edge is
  // at 200.
  EXPECT_EQ(taps, (std::vector<std::string>{"front", "back", "front"}));
  EXPECT_FALSE(UISystem::Current().IsPointerOverUI(scene.Screen({0, 500})));
  EXPECT_TRUE(UISystem::Current().IsPointerOverUI(scene.Screen({0, 0})));
}

TEST_F(OverlappingButtons, ADisabledFrontButtonTakesTheTapAndCallsNothing) {
  // The button's image is still a tap target, so the tap ends here; passed on, it would add "back"
  // to the list.
  front->interactable = false;
  TapAt({0, 0});
  EXPECT_TRUE(taps.empty());
}

TEST_F(OverlappingButtons, GroupsDecideWhetherTapsStopOrGoThrough) {
  auto* group = front->gameObject().AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  TapAt({0, 0});  // the front lets taps through to the back
  group->blocksRaycasts = true;
  group->interactable = false;
  TapAt({0, 0});  // the front takes the tap but is not interactable
  EXPECT_EQ(taps, (std::vector<std::string>{"back"}));
}

TEST_F(OverlappingButtons, ElementsThatAreNotTapTargetsOrAreHiddenLetTapsThrough) {
  // Each obstacle is undone before the next is set up, so every "back" has a single cause.
  front->gameObject().GetComponent<UIImage>()->raycastTarget = false;
  TapAt({0, 0});
  front->gameObject().GetComponent<UIImage>()->raycastTarget = true;
  front->gameObject().SetActive(false);
  TapAt({0, 0});
  front->gameObject().SetActive(true);
  front->gameObject().GetComponent<UIImage>()->hitFilter = [](const glm::vec2&) { return false; };
  TapAt({0, 0});
  EXPECT_EQ(taps, (std::vector<std::string>{"back", "back", "back"}));
}

TEST_F(OverlappingButtons, ALabelOnAButtonPassesItsTapToTheButton) {
  // The label covers the middle of the front button and has no Button of its own, so the click has
  // to end at its parent.
  GameObject* label = scene.Centered("Label", &front->gameObject(), {0, 0}, {300, 80});
  label->AddComponent<Text>()->text = "Go";
  TapAt({100, 0});
  EXPECT_EQ(taps, (std::vector<std::string>{"front"}));
}

TEST_F(OverlappingButtons, AFingerThatSlidesOffTheButtonDoesNotClickIt) {
  UISystem::Current().PointerDown(scene.Screen({250, 0}));
  EXPECT_TRUE(front->pressed());
  EXPECT_EQ(front->gameObject().GetComponent<UIImage>()->tint(), front->pressedColor);
  // The release point is above both buttons, so the press ends and neither of them is clicked.
  UISystem::Current().PointerUp(scene.Screen({0, 600}));
  EXPECT_FALSE(front->pressed());
  EXPECT_TRUE(taps.empty());
}

TEST_F(OverlappingButtons, NestedCanvasSwitchedOffHidesItsPartAndItsTaps) {
  auto* nested = front->gameObject().AddComponent<Canvas>();
  nested->SetEnabled(false);
  TapAt({0, 0});
  nested->SetEnabled(true);
  TapAt({0, 0});
  EXPECT_EQ(taps, (std::vector<std::string>{"back", "front"}));
}

class Receiver {
 public:
  void Clicked() { ++clicks; }
  int clicks = 0;
};

TEST_F(OverlappingButtons, ListenersAreRemovedByIdentityEvenWhileTheClickRuns) {
  Receiver r;
  front->onClick.AddListener(UIAction<>::Of(&r, &Receiver::Clicked));
  TapAt({250, 0});
  // This action is built afresh, so removal has to match on the object and method it holds.
  front->onClick.RemoveListener(UIAction<>::Of(&r, &Receiver::Clicked));
  TapAt({250, 0});
  EXPECT_EQ(r.clicks, 1);

  // A listener that removes itself still lets the others of that click run.
  UIAction<> once;
  // Captured by reference because a copy taken here would be of the still empty action, and
  // removing that would not find this listener.
  once = UIAction<>::Lambda([&] { front->onClick.RemoveListener(once); });
  front->onClick.AddListener(once);
  front->onClick.AddListener(UIAction<>::Of(&r, &Receiver::Clicked));
  TapAt({250, 0});
  TapAt({250, 0});
  // One click from before the removal, plus one for each of the last two taps.
  EXPECT_EQ(r.clicks, 3);
  // The fixture's recording listener and the receiver's remain.
  EXPECT_EQ(front->onClick.listenerCount(), 2u);
}

TEST(Toggle, ATapFlipsItAndShowsTheMarkWhileOn) {
  UITestScene scene;
  GameObject* go = scene.Centered("Sound", nullptr, {0, 0}, {120, 120});
  go->AddComponent<UIImage>();
  GameObject* mark = scene.Centered("Mark", go, {0, 0}, {80, 80});
  auto* markImage = mark->AddComponent<UIImage>();
  // The mark lies over the toggle's middle, so it must not be a tap target itself.
  markImage->raycastTarget = false;
  auto* toggle = go->AddComponent<Toggle>();
  toggle->graphic = markImage;
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener(UIAction<bool>::Lambda([&](bool on) { heard.push_back(on); }));
  const glm::vec2 at = scene.Screen({0, 0});
  UISystem::Current().Tap(at);
  // The toggle starts on, so the first tap turns it off and hides the mark.
  EXPECT_FALSE(markImage->enabled());
  UISystem::Current().Tap(at);
  EXPECT_TRUE(markImage->enabled());
  toggle->SetIsOnWithoutNotify(false);
  toggle->interactable = false;
  UISystem::Current().Tap(at);
  // Neither the silent change nor the tap on the disabled toggle adds an entry.
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_FALSE(toggle->isOn());
}

}  // namespace
}  // namespace cacao::test

namespace cacao::test {
namespace {

TEST(TapsFromInput, AFingerOnAButtonClicksItAndCountsAsOverTheInterface) {
  UITestScene scene;
  GameObject* go = scene.Centered("Button", nullptr, {0, 0}, {300, 300});
  go->AddComponent<UIImage>();
  int clicks = 0;
  go->AddComponent<Button>()->onClick.AddListener(UIAction<>::Lambda([&] { ++clicks; }));
  Input& input = Input::Current();
  input.TouchDown(0, scene.Screen({50, 0}));
  scene.game.Frames(1);
  // The button spans x -150 to 150: 50 is on it, while 500 is off it but still on the canvas.
  EXPECT_TRUE(UiPointer::IsOverUi(scene.Screen({50, 0})));
  EXPECT_FALSE(UiPointer::IsOverUi(scene.Screen({500, 0})));
  EXPECT_EQ(clicks, 0);  // down, not yet up
  input.TouchUp(0, scene.Screen({50, 0}));
  scene.game.Frames(2);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace cacao::test
