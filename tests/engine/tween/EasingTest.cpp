/*
 * Pins the easing curves down from three sides: exact values at and beyond both ends, known values
 * in between, and the overshoot of the back and elastic curves. The tests call Easing::Evaluate
 * directly, with no game or tween involved.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Easing.h"

namespace cacao {
namespace {

// Kept by hand: a new curve has to be added here, or the end-point test passes it by.
constexpr Ease kAll[] = {
    Ease::Linear,       Ease::InSine,   Ease::OutSine,   Ease::InOutSine,   Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic,  Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InBack,   Ease::OutBack,   Ease::InOutBack,   Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};

TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  for (Ease e : kAll) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f);
    EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f) << "clamped below";
    EXPECT_EQ(Easing::Evaluate(e, 7.0f), 1.0f) << "clamped above";
    // No jump at the ends: the curve is continuous there.
    EXPECT_NEAR(Easing::Evaluate(e, 1e-4f), 0.0f, 0.01f);
    // A step of 1e-4 may change the value by 0.01, so even a slope near 100 passes, while a jump
    // at the end does not.
    EXPECT_NEAR(Easing::Evaluate(e, 1.0f - 1e-4f), 1.0f, 0.01f);
  }
}

TEST(Easing, CurvesHaveTheirShape) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The values follow from the usual formulas. InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and
  // InSine at 0.5 is 1 - cos(45 degrees) = 0.29289. InBounce mirrors OutBounce: 1 - 0.765625 =
  // 0.234375.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuart, 0.5f, 0.9375f},   {Ease::InSine, 0.5f, 0.29289f},
      {Ease::OutSine, 0.5f, 0.70711f},    {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InOutQuad, 0.5f, 0.5f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f);
  }
}

TEST(Easing, BackOvershootsToAboutOnePointOneAndElasticWobblesPastOne) {
  float peak = 0.0f;
  float dip = 0.0f;
  float elasticPeak = 0.0f;
  for (int i = 0; i <= 1000; ++i) {
    const float t = static_cast<float>(i) / 1000.0f;
    peak = std::max(peak, Easing::Evaluate(Ease::OutBack, t));
    // InBack is OutBack turned round, so its lowest point lies as far below 0 as the other's peak
    // lies above 1.
    dip = std::min(dip, Easing::Evaluate(Ease::InBack, t));
    elasticPeak = std::max(elasticPeak, Easing::Evaluate(Ease::OutElastic, t));
  }
  EXPECT_NEAR(peak, 1.1f, 0.005f);
  EXPECT_NEAR(dip, -0.1f, 0.005f);
  EXPECT_GT(elasticPeak, 1.2f);
  EXPECT_EQ(Easing::kDefault, Ease::OutQuad);
}

}  // namespace
}  // namespace cacao
