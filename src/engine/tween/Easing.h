#pragma once

namespace cacao {

// The standard easing curves. Every curve maps 0 to 0 and 1 to 1 exactly, so a tween
// always lands on its end value.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

class Easing {
 public:
  // What a tween uses when the game names no curve ("the default easing").
  static constexpr Ease kDefault = Ease::OutQuad;
  // The overshoot of the back curves: out-back peaks near 1.1.
  static constexpr float kBackOvershoot = 1.70158f;

  // `t` is clamped to [0, 1].
  static float Evaluate(Ease ease, float t);
};

}  // namespace cacao
