#pragma once

namespace cacao {

// The tutorial's step, kept under "GuideCount": 0 to 18 while it runs (GuideStep names them),
// -1 once it is over (or was left unfinished and closed at the next start). The one home of
// "the tutorial is over": GuideGate asks it, the command line's --skip-tutorial sets it. Every
// set saves at once.
class GuideData {
 public:
  static constexpr int kOver = -1;
  static int GuideCount();
  static void SetGuideCount(int step);
  static void GuideOver() { SetGuideCount(kOver); }
};

}  // namespace cacao
