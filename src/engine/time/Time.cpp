/*
 * Holds the one Clock behind Time's static calls, built on first use.
 */
#include "engine/time/Time.h"

namespace cacao {

Clock& Time::clock() {
  static Clock clock;
  return clock;
}

}  // namespace cacao
