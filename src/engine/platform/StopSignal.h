#pragma once

namespace cacao {

// SIGTERM and SIGINT (a system shutting down, Ctrl+C in a terminal) ask the game to stop:
// the run loops finish their frame, the game saves and the process exits with status 0.
class StopSignal {
 public:
  static void Install();
  // The signal that asked, or 0.
  static int Requested();
  // "SIGTERM", "SIGINT".
  static const char* Name(int signal);
};

}  // namespace cacao
