// Plane geometry of the turning and clamping components (the hourglass, the handle, the circle
// clamps): the signed angle between two directions, the folding of an angle into a 360-degree
// window, and a vector's direction.
#pragma once

#include "platform/scene/Vector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vexalo {

/// The angle in degrees from `from` to `to`, counter-clockwise positive, in [−180, 180]. Opposite
/// directions give +180 (the turn's sign is taken as positive when the cross product is 0); a zero
/// vector on either side gives 0.
inline float SignedAngle(Engine::Vector2 from, Engine::Vector2 to) {
  const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (lengths < 1e-15f) return 0.0f;
  const float cosine = std::clamp((from.x * to.x + from.y * to.y) / lengths, -1.0f, 1.0f);
  const float unsigned_ = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
  const float cross = from.x * to.y - from.y * to.x;
  return cross < 0.0f ? -unsigned_ : unsigned_;
}

/// `degrees` folded by whole turns into (upper − 360, upper].
inline float FoldAngle(float degrees, float upper) {
  constexpr float FullCircle = 360.0f;
  // The remainder rather than a loop of whole turns, so a huge angle costs no more than a small one.
  float offset = std::fmod(degrees - upper, FullCircle);  // (−360, 360)
  if (offset > 0.0f) offset -= FullCircle;
  return upper + offset;
}

/// `v` scaled to length 1, or zero when it is too short to have a direction (below 1e-5).
inline Engine::Vector2 Direction(Engine::Vector2 v) {
  const float length = v.Magnitude();
  if (length < 1e-5f) return {};
  return {v.x / length, v.y / length};
}

}  // namespace Vexalo
