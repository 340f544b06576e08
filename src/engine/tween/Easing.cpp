/*
 * Turns a tween's linear progress into eased progress. Evaluate settles both ends of the range
 * itself and passes only values strictly between 0 and 1 to Curve, which picks the formula. Most
 * families are written once as an in-curve, from which Out and InOut derive the other forms.
 * Nothing here keeps state.
 */
#include "engine/tween/Easing.h"

#include <cmath>

namespace cacao {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas of equal curvature that meet at 1, since n equals d squared: at t = 2/d the
// second gives 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Negative until t = s / (s + 1), about 0.63, with its lowest point near -0.1 at t = 0.42.
float InBack(float t) {
  constexpr float s = Easing::kBackOvershoot;
  return t * t * ((s + 1.0f) * t - s);
}

float InElastic(float t) {
  // Period 0.3 of the whole, amplitude 1: three wobbles that grow into the end.
  constexpr float period = 0.3f;
  const float u = t - 1.0f;
  return -std::pow(2.0f, 10.0f * u) * std::sin((u - period / 4.0f) * (2.0f * kPi) / period);
}

// Out and in-out forms of an in-curve.
template <class F>
float Out(F in, float t) {
  return 1.0f - in(1.0f - t);
}
template <class F>
float InOut(F in, float t) {
  // Both halves meet at 0.5; with InQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
  return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return Out(InQuad, t);
    case Ease::InOutQuad:
      return InOut(InQuad, t);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return Out(InCubic, t);
    case Ease::InOutCubic:
      return InOut(InCubic, t);
    case Ease::InQuart:
      return InQuart(t);
    case Ease::OutQuart:
      return Out(InQuart, t);
    case Ease::InOutQuart:
      return InOut(InQuart, t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(InBack, t);
    case Ease::InOutBack:
      return InOut(InBack, t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return Out(InElastic, t);
    case Ease::InOutElastic:
      return InOut(InElastic, t);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(InBounce, t);
  }
  // Reached only by a value that is no Ease enumerator, which then plays as linear.
  return t;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;  // also NaN
  // The ends bypass the formulas because InElastic(0) is about -0.0005, not 0.
  if (t >= 1.0f) return 1.0f;
  return Curve(ease, t);
}

}  // namespace cacao
