#pragma once
#include <iosfwd>

namespace cacao {

class Engine;

// Plays `frames` frames of the game without a window at fixed 1/60 s as fast as the machine allows,
// printing a progress line every ten seconds of game time and a closing summary. Stops early
// when SIGTERM or SIGINT asks. Returns kSavesFailed when the last saves did not reach the disk.
int RunHeadless(Engine& engine, long frames, std::ostream& out);
// The frames of `seconds` of game time.
long HeadlessFrames(double seconds);

}  // namespace cacao
