/*
 * Turns tap texts into timed taps and plays them on the engine: game time is stepped up to a tap,
 * then frame by frame until its finger script has finished, and at last on to the end.
 */
#include "app/ScreenTaps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/input/ScriptedInput.h"

namespace cacao {

bool ScreenTaps::Parse(const std::string& text, ScreenTap& tap, std::string& error) {
  double seconds = 0, x = 0, y = 0;
  char end = 0;
  // The trailing %c has to stay unmatched: "10.5:270,480" fills three values and passes,
  // "10.5:270,480x" fills four and is refused.
  if (std::sscanf(text.c_str(), "%lf:%lf,%lf%c", &seconds, &x, &y, &end) != 3 || !std::isfinite(seconds) ||
      !std::isfinite(x) || !std::isfinite(y) || seconds < 0 || seconds > 1e7 || x < 0 || y < 0 || x > 8192 ||
      y > 8192) {
    error = "--tap needs SECONDS:X,Y (game seconds, then pixels from the top-left), like 10.5:270,480, not \"" + text +
            "\"";
    return false;
  }
  tap = {static_cast<float>(seconds), static_cast<float>(x), static_cast<float>(y)};
  return true;
}

void ScreenTaps::Play(Engine& engine, float seconds, std::vector<ScreenTap> taps, int screenHeight) {
  std::stable_sort(taps.begin(), taps.end(),
                   [](const ScreenTap& a, const ScreenTap& b) { return a.seconds < b.seconds; });
  float played = 0.0f;
  for (const ScreenTap& tap : taps) {
    if (tap.seconds > seconds) break;
    if (tap.seconds > played) engine.StepSeconds(tap.seconds - played);
    played = std::max(played, tap.seconds);
    ScriptedInput finger;
    finger.Tap({tap.x, static_cast<float>(screenHeight) - tap.y});
    while (!finger.finished()) {
      engine.StepFrames(1);
      // Frames spent on a tap count as time played, so a tap that falls due meanwhile starts right
      // after this one.
      played += 1.0f / 60.0f;
    }
  }
  if (seconds > played) engine.StepSeconds(seconds - played);
}

}  // namespace cacao
