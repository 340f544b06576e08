#pragma once
#include <string>
#include <vector>

namespace cacao {

class Engine;

// A developer's tap at a moment of the game scene: `seconds` of game time after it started,
// at (x, y) screen pixels from the top-left, as a finger gives it (press, a frame, release).
struct ScreenTap {
  float seconds = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
};

class ScreenTaps {
 public:
  // Reads "SECONDS:X,Y"; false (and `error` says why) when it is not one.
  static bool Parse(const std::string& text, ScreenTap& tap, std::string& error);
  // Plays `seconds` of game time, giving each tap at its moment (taps past the end are not
  // given); `screenHeight` turns the top-left pixels into the engine's bottom-left ones.
  static void Play(Engine& engine, float seconds, std::vector<ScreenTap> taps, int screenHeight);
};

}  // namespace cacao
