// AnimationCurve: a value that changes over time, described by keyframes and evaluated with cubic
// Hermite interpolation between them. A value type; editor-set curves (easing of fills, arcs of
// moves) and the animator's property tracks use it.
//
// Between two keys k0 and k1 the curve is the cubic Hermite spline through (k0.Time, k0.Value) and
// (k1.Time, k1.Value) whose slopes are k0.OutTangent and k1.InTangent (value units per time unit);
// in the unit parameter s = (t - k0.Time) / (k1.Time - k0.Time) the tangents are scaled by the key
// span. An infinite tangent on either side makes the segment a step: it holds k0.Value until k1.
// Before the first key and after the last the curve holds the end value (clamped); one key gives a
// constant curve; a curve without keys is 0 everywhere. Evaluating at NaN gives the first key's value.
#pragma once

#include <span>
#include <vector>

namespace Engine {

struct Keyframe {
  float Time = 0.0f;
  float Value = 0.0f;
  float InTangent = 0.0f;
  float OutTangent = 0.0f;

  constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys in any order; they are sorted by time (keys with equal times keep their order). Keys whose
  /// time or value is not finite are dropped (damaged content).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// A straight line from (t0, v0) to (t1, v1); a single key at (t0, v0) when t0 == t1.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// An S-shaped ease from (t0, v0) to (t1, v1) with flat ends; a single key when t0 == t1.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  /// The value `value` from t0 to t1 (and, clamped, everywhere).
  static AnimationCurve Constant(float t0, float t1, float value);

  float Evaluate(float time) const;

  std::span<const Keyframe> Keys() const { return _keys; }
  std::size_t KeyCount() const { return _keys.size(); }
  /// Inserts a key in time order (after keys of equal time); returns its index, or -1 when the key is
  /// not finite.
  int AddKey(const Keyframe& key);
  /// Time of the first and of the last key (0 without keys).
  float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().Time; }
  float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().Time; }

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace Engine
