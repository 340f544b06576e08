/*
 * Steps the engine through a fixed number of equal frames with no window, writing progress and a
 * closing summary to the given stream. HeadlessFrames turns seconds into the frame count that
 * RunHeadless takes. The loop checks for a stop request before each frame, and a stopped run still
 * goes through the summary, the state hash and the save.
 */
#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <iomanip>
#include <ostream>

#include "app/ExitStatus.h"
#include "engine/Engine.h"
#include "engine/platform/StopSignal.h"
#include "engine/scene/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "game/core/GameReport.h"
#include "game/state/StateHash.h"

namespace cacao {
namespace {

void PrintFigures(std::ostream& out, const GameReport::Figures& figures, const char* separator) {
  for (const auto& [name, value] : figures) out << separator << name << " " << value;
}

}  // namespace

// Rounds to the nearest frame: 0.51 s at 1/60 s is 30.6, so 31 frames. Truncating could lose a
// frame when the quotient falls just short of a whole number.
long HeadlessFrames(double seconds) { return std::lround(seconds / static_cast<double>(Engine::kHeadlessFrame)); }

int RunHeadless(Engine& engine, long frames, std::ostream& out) {
  using WallClock = std::chrono::steady_clock;
  const auto start = WallClock::now();
  const double seconds = static_cast<double>(frames) * static_cast<double>(Engine::kHeadlessFrame);
  const long reportEvery = std::lround(10.0f / Engine::kHeadlessFrame);
  out << "Playing " << seconds << " s of game time headless (" << frames << " frames of 1/60 s)\n";
  // Counts from 1 and outlives the loop, so f - 1 is the number of frames stepped however the loop
  // ends: stopped at f = 301, 300 frames or 5 s were played.
  long f = 1;
  for (; f <= frames && !StopSignal::Requested(); ++f) {
    engine.Step(Engine::kHeadlessFrame);
    // At 1/60 s this is every 600th frame; the last frame is left out because the summary follows
    // at once.
    if (f % reportEvery == 0 && f != frames) {
      out << "[" << std::setw(6) << std::lround(f * Engine::kHeadlessFrame) << " s]";
      PrintFigures(out, GameReport::Collect(true), "  ");
      out << "\n" << std::flush;
    }
  }
  const double wall = std::chrono::duration<double>(WallClock::now() - start).count();
  const double played = static_cast<double>(f - 1) * static_cast<double>(Engine::kHeadlessFrame);
  out << "Summary after " << played << " s of game time (" << std::fixed << std::setprecision(3) << wall
      << " s of real time";
  // A clock that measured no time would make this a division by zero.
  if (wall > 0) out << ", " << std::setprecision(0) << played / wall << "x real time";
  out << ")\n" << std::defaultfloat;
  out << "  frames " << Time::frameCount() << ", scene objects " << engine.world().objectCount() << "\n";
  for (const auto& [name, value] : GameReport::Collect(false)) out << "  " << name << " " << value << "\n";
  // Same save, same seed, same code: same hash. A replay that differs shows here first.
  out << "  state hash " << StateHash::Text() << "\n";

  // Saved before the failure count is read, so the exit status is decided after this last attempt.
  engine.store().Save();
  if (const int failed = engine.store().failedSavesInARow(); failed > 0) {
    out << "  saving failed: the last " << failed << " saves failed; the game's progress since then is not on disk\n";
    return kSavesFailed;
  }
  return 0;
}

}  // namespace cacao
