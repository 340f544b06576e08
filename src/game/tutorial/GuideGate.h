#pragma once

namespace cacao {

// Whether the tutorial is over (its step, GuideData, is kOver), for the world and the clocks
// that change their rules while it runs: farmers finish no pick, no time away is paid.
class GuideGate {
 public:
  static bool TutorialOver();
};

}  // namespace cacao
