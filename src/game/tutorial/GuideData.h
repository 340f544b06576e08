#pragma once

namespace cacao {

// The tutorial's step, kept under "GuideCount": 0 to 18 while it runs, -1 once it is over
// (or was left unfinished and closed at the next start). Every set saves at once.
class GuideData {
 public:
  static constexpr int kOver = -1;
  static int GuideCount();
  static void SetGuideCount(int step);
  static void GuideOver() { SetGuideCount(kOver); }
};

}  // namespace cacao
