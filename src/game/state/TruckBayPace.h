#pragma once
#include <array>

namespace cacao {

// A loading bay serves one truck at a time: the truck drives from the head of the yard's queue
// into the bay, opens its doors, loads and only then frees the bay. Shared by the trucks and
// by the chain model, which caps the trucks' pace at what the built lines' bays let through.
struct TruckBayPace {
  static constexpr float kOpenToLoad = 2.0f;  // the doors open before the loading starts
  static constexpr float kLoadTime = 2.0f;    // loading, after which the bay is free

  // Units a truck drives from the queue's head into bay 1, 2 or 3, as the yard's paths make
  // them; 0 while no yard has measured its paths (the bays then cap nothing).
  static inline std::array<float, 3> wayIntoBay{};
};

}  // namespace cacao
