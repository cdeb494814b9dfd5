/*
 * Compares evaluated keyframe curves with values worked out by hand. The cases cover interpolation
 * with tangents, times outside the keys, keys given out of order, the factory functions, stepped
 * keys and keys with values that are not finite. The curves are built directly from keyframes or
 * factories, so no content files or world are needed. A Keyframe is written as time, value,
 * in-tangent and out-tangent.
 */
#include "platform/ui/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Engine;

namespace {

// Keys (0, 0) out-slope 2 and (2, 4) in-slope -1: the span of 2 scales both tangents.
AnimationCurve Sloped() { return AnimationCurve({Keyframe{0, 0, 0, 2}, Keyframe{2, 4, -1, 0}}); }

}  // namespace

TEST(AnimationCurve, HermiteUsesTangentsScaledByTheKeySpan) {
  const AnimationCurve curve = Sloped();
  // s = 0.5: h00 = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125
  // value = 0.125 * (2 * 2) + 0.5 * 4 + (-0.125) * (2 * -1) = 0.5 + 2 + 0.25
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.75f);
  // s = 0.25: h10 = 0.140625, h01 = 0.15625, h11 = -0.046875
  // value = 0.140625 * 4 + 0.15625 * 4 + (-0.046875) * (-2) = 0.5625 + 0.625 + 0.09375
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.28125f);
  // Hits the keys themselves.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 4.0f);
}

TEST(AnimationCurve, ClampsOutsideTheKeyRange) {
  const AnimationCurve curve = Sloped();
  EXPECT_FLOAT_EQ(curve.Evaluate(-5.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 4.0f);
  // Infinity counts as past the end and gives the last value. NaN compares false with every time,
  // so it needs a defined answer of its own, which is the first key's value.
  EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::infinity()), 4.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(AnimationCurve, OneKeyIsConstantAndNoKeysIsZero) {
  // The tangents of 5 must have no effect, as a single key has no span for them to act over.
  const AnimationCurve one({Keyframe{3, 7, 5, 5}});
  for (const float t : {-1.0f, 3.0f, 10.0f}) EXPECT_FLOAT_EQ(one.Evaluate(t), 7.0f) << t;
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurve, PicksTheSegmentHoldingTheTimeWhateverTheKeyOrder) {
  // Given out of order; a flat middle segment between two linear ones.
  const AnimationCurve curve(
      {Keyframe{2, 1, 0, -1}, Keyframe{0, 0, 1, 1}, Keyframe{1, 1, 1, 0}, Keyframe{3, 0, -1, 0}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 0.5f);
  EXPECT_FLOAT_EQ(curve.StartTime(), 0.0f);
  EXPECT_FLOAT_EQ(curve.EndTime(), 3.0f);
}

TEST(AnimationCurve, FactoriesShapeTheirCurves) {
  const AnimationCurve linear = AnimationCurve::Linear(1, 10, 3, 20);
  // The slope is (20 - 10) / (3 - 1) = 5, so time 2.75 gives 10 + 1.75 * 5 = 18.75.
  for (const float t : {1.0f, 1.5f, 2.0f, 2.75f, 3.0f}) EXPECT_NEAR(linear.Evaluate(t), 10 + (t - 1) * 5, 1e-5) << t;

  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 10);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 5.0f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 10 * (3 * 0.0625f - 2 * 0.015625f));  // smoothstep

  const AnimationCurve constant = AnimationCurve::Constant(0, 1, 0.4f);
  EXPECT_FLOAT_EQ(constant.Evaluate(0.3f), 0.4f);

  // Equal start and end times give a single key.
  EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 5).KeyCount(), 1u);
  // The start value is the one kept: 2, not 5.
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 2, 1, 5).Evaluate(9), 2.0f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValueUntilTheNextKey) {
  const float inf = std::numeric_limits<float>::infinity();
  // Put into the Hermite formula, an infinite tangent would give no finite value, so it stands for
  // a step: 1 right up to time 1, then 5.
  const AnimationCurve step({Keyframe{0, 1, 0, inf}, Keyframe{1, 5, 0, 0}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, DropsKeysThatAreNotFinite) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  AnimationCurve curve({Keyframe{nan, 1, 0, 0}, Keyframe{0, 2, 0, 0}, Keyframe{1, nan, 0, 0}});
  EXPECT_EQ(curve.KeyCount(), 1u);
  // AddKey returns the position in time order, or -1 if the key is refused. Time -1 sorts before
  // the remaining key at 0 and so gets position 0.
  EXPECT_EQ(curve.AddKey(Keyframe{std::numeric_limits<float>::infinity(), 0, 0, 0}), -1);
  EXPECT_EQ(curve.AddKey(Keyframe{-1, 0, 0, 0}), 0);
  EXPECT_EQ(curve.KeyCount(), 2u);
}
