#pragma once

namespace cacao {

// Whether the tutorial is over: its step, kept under "GuideCount", is -1 once it has
// finished (or was left unfinished and closed at the next start). Farmers finish no pick
// while it runs.
class GuideGate {
 public:
  static constexpr int kFinished = -1;
  static bool TutorialOver();
};

}  // namespace cacao
