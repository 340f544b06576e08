#pragma once
#include <cstddef>

namespace cacao {

// A loading bay serves one truck at a time: the truck drives from the head of the yard's queue
// into the bay, opens its doors, loads and only then frees the bay. Shared by the trucks and
// by the chain model, which caps the trucks' pace at what the built lines' bays let through.
struct TruckBayPace {
  static constexpr float kOpenToLoad = 2.0f;  // the doors open before the loading starts
  static constexpr float kLoadTime = 2.0f;    // loading, after which the bay is free

  // Units a truck drives from the queue's head into bay 1, 2 or 3 (`bay` 0 to 2), as the
  // running engine's yard measured them on its paths; 0 while no yard has (with no engine, none
  // has), and the bays then cap nothing.
  static float WayIntoBay(std::size_t bay);
  static void SetWayIntoBay(std::size_t bay, float way);
  static void ForgetWays();  // the yard is gone
};

}  // namespace cacao
