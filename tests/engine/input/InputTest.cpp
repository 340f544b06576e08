/*
 * Sends mouse, touch, key and wheel events to Input and checks what the next frames report. Events
 * wait until BeginFrame takes them in, and the getters then describe that frame until the next
 * BeginFrame. A press and release that arrive together are spread over two frames, so game code
 * that looks once a frame sees both. The tests share the one Input::Current object, so the fixture
 * resets it before and after each of them.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/ScriptedInput.h"

namespace cacao {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { input.Reset(); }
  void TearDown() override { input.Reset(); }
  Input& input = Input::Current();
};

TEST_F(InputTest, PressAndReleaseWithinOneFrameStillCountsAsAPressThenARelease) {
  input.MouseButton(0, true);
  input.MouseButton(0, false);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  // Nothing new was sent: the release held back from the first frame comes out here.
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
  input.BeginFrame();
  EXPECT_FALSE(input.GetMouseButtonUp(0));
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndTheFirstFingerIsTheMouse) {
  input.TouchDown(7, {10, 20});
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), glm::vec3(10, 20, 0));
  input.TouchMove(7, {15, 20});
  input.TouchDown(8, {100, 20});
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  // The finger went from x 10 to x 15 since the last frame.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(5, 0));
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(input.mousePosition(), glm::vec3(15, 20, 0)) << "the second finger does not move the pointer";
  // With no touch event in between, a held finger turns stationary instead of keeping its last
  // phase.
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  input.TouchUp(7, {15, 20});
  input.TouchUp(8, {100, 20});
  input.BeginFrame();
  // Lifted fingers are still counted in the frame that reports them as ended, and are gone in the
  // one after.
  EXPECT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.GetMouseButtonUp(0)) << "the last finger up releases the pointer";
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
}

// A flood of touch points in one frame (a broken driver: 200,000 fingers, or one finger tapping
// 200,000 times): the frame takes in no more fingers than a hand has, the first one is still the
// pointer, and the recorder hears only what the frame took.
TEST_F(InputTest, AFloodOfTouchPointsInOneFrameIsCappedAtTheFingersOfAHand) {
  struct Counter : InputListener {
    // The comparison adds 1 for a finger going down and 0 for other events.
    void Heard(const InputEvent& event) override { heard += event.kind == InputEventKind::TouchDown; }
    void FrameBegins() override {}
    int heard = 0;
  } counter;
  // Input now refers to a local object, so the listener is taken off again at the end of the test.
  input.SetListener(&counter);
  constexpr int kPoints = 200000;
  for (int id = 0; id < kPoints; ++id) input.TouchDown(id, {10.0f + static_cast<float>(id % 100), 20.0f});
  for (int id = 0; id < kPoints; ++id) input.TouchMove(id, {30.0f, 40.0f});
  // These taps come when the places are already taken by fingers 0 and up, so the listener must
  // hear none of them.
  for (int tap = 0; tap < kPoints; ++tap) {
    input.TouchDown(-1, {5.0f, 5.0f});
    input.TouchUp(-1, {5.0f, 5.0f});
  }
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), static_cast<int>(Input::kMaxFingers));
  EXPECT_EQ(counter.heard, static_cast<int>(Input::kMaxFingers));
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  // Finger 0 went down at 10, 20 and was then moved to 30, 40; the 200,000 taps at 5, 5 do not
  // pull the pointer away.
  EXPECT_EQ(input.mousePosition(), glm::vec3(30, 40, 0)) << "the first finger still moves the pointer";
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  // The next frame takes new fingers again once the held ones lift.
  for (int id = 0; id < kPoints; ++id) input.TouchUp(id, {30.0f, 40.0f});
  input.BeginFrame();
  // One frame reports the held fingers as ended, and a second is needed to drop them.
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
  input.TouchDown(9, {1.0f, 2.0f});
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  input.SetListener(nullptr);
}

TEST_F(InputTest, KeysWheelAndScriptsReachTheFrame) {
  ScriptedInput script;
  // The script plays out one step per frame: F12 goes down in the first and up in the second, and
  // the wheel turns by 2 at 5, 5 in the third. The fourth frame shows that a wheel step lasts for
  // one frame.
  script.PressKey(Key::F12).Wheel({5, 5}, 2);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(Key::F12));
  input.BeginFrame();
  EXPECT_FALSE(input.GetKey(Key::F12));
  EXPECT_TRUE(input.GetKeyUp(Key::F12));
  EXPECT_EQ(input.mouseScrollDelta(), 0.0f) << "the wheel step comes after the key in the script";
  input.BeginFrame();
  EXPECT_EQ(input.mouseScrollDelta(), 2.0f);
  EXPECT_EQ(input.mousePosition(), glm::vec3(5, 5, 0));
  input.BeginFrame();
  EXPECT_EQ(input.mouseScrollDelta(), 0.0f);
  EXPECT_TRUE(script.finished());
}

}  // namespace
}  // namespace cacao
