/*
 * Feeds hand-made SDL events through the window's translation into the game's input and checks
 * what the game then reads. Events go in with Send, and the state is read after BeginFrame has
 * started the next frame.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "sdl/SdlWindow.h"
#include "sdl/input/SdlInput.h"

namespace cacao {
namespace {

// Events arrive in window points from the top left; the game reads surface pixels from the
// bottom left.
class SdlInputTest : public ::testing::Test {
 protected:
  // The window's 100 x 200 size is what the expected positions are worked out from. The input is
  // shared by the whole program, so it is reset before and after each test.
  void SetUp() override {
    WindowOptions options;
    options.offscreen = true;
    options.width = 100;
    options.height = 200;
    std::string error;
    ASSERT_TRUE(window.Create(options, error)) << error;
    input.Reset();
  }
  void TearDown() override { input.Reset(); }
  void Send(SDL_Event e) { SdlInput::Handle(e, window.handle(), input); }
  SdlWindow window;
  Input& input = Input::Current();
};

// The y axis is turned over: 50 from the top of 200 is 150 from the bottom. Fingers come as
// fractions of the window, so 0.5 and 0.25 become 50 and 200 - 50 = 150.
TEST_F(SdlInputTest, MouseAndFingersArriveInSurfacePixelsFromTheBottomLeft) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 50;
  Send(e);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), glm::vec3(10, 150, 0));

  e.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a finger: the finger itself counts
  e.type = SDL_MOUSEBUTTONUP;
  Send(e);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButton(0));

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 3;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  Send(finger);
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(50, 150));
}

TEST_F(SdlInputTest, KeysAndWheelAndLostFocus) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_F12;
  Send(key);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  Send(wheel);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(Key::F12));
  EXPECT_EQ(input.mouseScrollDelta(), 2.0f);
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(lost);
  input.BeginFrame();
  EXPECT_FALSE(input.GetKey(Key::F12)) << "no key stays held behind the player's back";
}

}  // namespace
}  // namespace cacao
