#pragma once
#include <cstdint>

namespace cacao {

// The game's clocks, advanced by the engine once per frame. Game time follows the time
// scale (0 pauses it, and with it fixed steps and game-time waits); real time always runs.
struct Clock {
  double time = 0.0;          // scaled seconds since start
  double unscaledTime = 0.0;  // real seconds since start (frame-stepped)
  // Real seconds spent in the background, where no frame ran: a phone suspends a game it
  // does not show. Kept apart from unscaledTime so no tween or wait leaps on the return;
  // the world clock adds it, so the time away is still time that passed.
  double suspendedTime = 0.0;
  double fixedTime = 0.0;  // game time of the last fixed step
  float deltaTime = 0.0f;  // scaled seconds of this frame
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // a frame never advances game time more than this, at any scale
  std::int64_t frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
  double accumulator = 0.0;
};

// Read access in the engine's conventions (Time::deltaTime() is the fixed step's length
// inside FixedUpdate).
class Time {
 public:
  static Clock& clock();
  static float deltaTime() { return clock().inFixedStep ? clock().fixedDeltaTime : clock().deltaTime; }
  static float unscaledDeltaTime() { return clock().unscaledDeltaTime; }
  static float fixedDeltaTime() { return clock().fixedDeltaTime; }
  static float time() { return static_cast<float>(clock().inFixedStep ? clock().fixedTime : clock().time); }
  static double timeAsDouble() { return clock().inFixedStep ? clock().fixedTime : clock().time; }
  static float unscaledTime() { return static_cast<float>(clock().unscaledTime); }
  static float realtimeSinceStartup() { return static_cast<float>(clock().unscaledTime); }
  static float timeScale() { return clock().timeScale; }
  // 0 to 100; anything else (negative, not a number) pauses rather than corrupting the clocks.
  static void SetTimeScale(float scale) {
    clock().timeScale = scale >= 0.0f ? (scale > 100.0f ? 100.0f : scale) : 0.0f;
  }
  static std::int64_t frameCount() { return clock().frameCount; }
  static int targetFrameRate() { return clock().targetFrameRate; }
  static void SetTargetFrameRate(int fps) { clock().targetFrameRate = fps; }
  static void Reset() { clock() = Clock{}; }
};

}  // namespace cacao
