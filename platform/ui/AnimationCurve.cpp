/*
 * Holds keyframes with finite time and value in time order and interpolates between them. The
 * constructor sets up that order, the factories go through it and AddKey preserves it, so Evaluate
 * can use a binary search directly.
 */
#include "platform/ui/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Tangents are left out on purpose: an infinite one is valid and marks a step.
bool IsUsable(const Keyframe& key) { return std::isfinite(key.Time) && std::isfinite(key.Value); }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
  std::erase_if(_keys, [](const Keyframe& key) { return !IsUsable(key); });
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}});
  // Using the same slope at both ends reduces the cubic to a straight line; the test above avoids
  // dividing by zero.
  const float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({Keyframe{t0, v0, 0.0f, slope}, Keyframe{t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}});
  return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, value, 0.0f, 0.0f}});
  return AnimationCurve({Keyframe{t0, value, 0.0f, 0.0f}, Keyframe{t1, value, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (!IsUsable(key)) return -1;
  // With keys at 0, 1, 1 and 2, a new key at 1 gets index 3.
  const auto at =
      std::upper_bound(_keys.begin(), _keys.end(), key.Time, [](float t, const Keyframe& k) { return t < k.Time; });
  return static_cast<int>(_keys.insert(at, key) - _keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  // NaN has to be caught here, as the search below would return end(). Together the two range
  // tests guarantee a key on both sides of the time.
  if (std::isnan(time) || time <= _keys.front().Time) return _keys.front().Value;
  if (time >= _keys.back().Time) return _keys.back().Value;

  // The segment [k0, k1) holding `time`: k1 is the first key later than it. Keys of equal time form
  // empty segments that are never chosen.
  const auto next =
      std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.Time; });
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  const float span = k1.Time - k0.Time;
  // Checked before blending, where infinity times a zero weight would give NaN.
  if (!std::isfinite(k0.OutTangent) || !std::isfinite(k1.InTangent)) return k0.Value;

  const float s = (time - k0.Time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Hermite weights: from value 0 to 1 with flat tangents, s = 0.25 gives h01 = 0.15625, which is
  // the result.
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * k0.Value + h10 * span * k0.OutTangent + h01 * k1.Value + h11 * span * k1.InTangent;
}

}  // namespace Engine
