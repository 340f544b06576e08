#pragma once
#include <iosfwd>

namespace cacao {

class Engine;

// Plays the game without a window at fixed 1/60 s frames as fast as the machine allows,
// printing a progress line every ten seconds of game time and a closing summary. Stops early
// when SIGTERM or SIGINT asks. Returns kSavesFailed when the last saves did not reach the disk.
int RunHeadless(Engine& engine, float seconds, std::ostream& out);

}  // namespace cacao
