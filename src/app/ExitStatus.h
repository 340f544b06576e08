#pragma once

namespace cacao {

// The exit statuses of cacaoworks besides 0 (played, or the check passed) and 1 (the game
// could not start, a check failed, no screenshot).
inline constexpr int kBadCommandLine = 2;
inline constexpr int kNoWindow = 3;        // run.sh then plays headless
inline constexpr int kSavesFailed = 4;     // the run ended with its last saves not on disk
inline constexpr int kAlreadyRunning = 5;  // another copy holds the data folder

}  // namespace cacao
