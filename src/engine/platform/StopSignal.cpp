/*
 * Install routes SIGTERM and SIGINT to a handler that just records the signal's number, and
 * Requested lets the program poll it.
 */
#include "engine/platform/StopSignal.h"

#include <csignal>

namespace cacao {
namespace {
// A handler can interrupt the program anywhere, hence this type; a later signal overwrites an
// earlier one.
volatile std::sig_atomic_t g_requested = 0;

extern "C" void OnStopSignal(int signal) { g_requested = signal; }
}  // namespace

void StopSignal::Install() {
  struct sigaction action {};
  action.sa_handler = &OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

int StopSignal::Requested() { return g_requested; }

const char* StopSignal::Name(int signal) {
  switch (signal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    default:
      return "a signal";
  }
}

}  // namespace cacao
