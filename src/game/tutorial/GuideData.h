#pragma once

namespace cacao {

// The tutorial's step, kept under "GuideCount": 0 to 18 while it runs, -1 once it is over
// (or was left unfinished and closed at the next start). Every set saves at once.
class GuideData {
 public:
  static constexpr int kOver = -1;
  // The step at which the guide points at the free-coin car: from here on the car answers
  // taps, and its page gives the coins without a video.
  static constexpr int kFreeCoinStep = 17;
  static int GuideCount();
  static void SetGuideCount(int step);
  static void GuideOver() { SetGuideCount(kOver); }
};

}  // namespace cacao
