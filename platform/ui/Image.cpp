/*
 * Decides which points of an image are drawn when it is partly filled. IsFilledAt first settles
 * the amounts 0 and 1, then compares one coordinate for straight fills. For radial fills it asks
 * SweepOf for a centre, a start direction and an extent, and compares the point's angle with the
 * filled share of that extent. FillOrigin supplies the origin for both paths, capped with
 * OriginCount so that it fits the current method.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

int OriginCount(FillMethod method) {
  switch (method) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical:
      return 2;
    case FillMethod::Radial90:
    case FillMethod::Radial180:
    case FillMethod::Radial360:
      return 4;
  }
  // Reached only by a value that is no named method; a count of 1 makes FillOrigin return 0 at
  // most.
  return 1;
}

// A radial sweep: its centre, the direction it starts in (for a clockwise sweep) and its extent.
struct Sweep {
  Vector2 Centre;
  Vector2 ClockwiseStart;
  Vector2 CounterClockwiseStart;
  float Degrees;
};

// The two start directions are the two ends of the same sector: Radial90 at BottomLeft runs
// clockwise from up to right, or counter-clockwise from right to up. Swapping them would sweep
// outside the image.
Sweep SweepOf(FillMethod method, int origin) {
  const Vector2 up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
  switch (method) {
    case FillMethod::Radial90:
      // Around a corner, between the two edges that meet there.
      switch (static_cast<Origin90>(origin)) {
        case Origin90::BottomLeft:
          return {{0, 0}, up, right, 90};
        case Origin90::TopLeft:
          return {{0, 1}, right, down, 90};
        case Origin90::TopRight:
          return {{1, 1}, down, left, 90};
        case Origin90::BottomRight:
          return {{1, 0}, left, up, 90};
      }
      break;
    case FillMethod::Radial180:
      // Around the middle of an edge, over the half of the image beyond it.
      switch (static_cast<Origin180>(origin)) {
        case Origin180::Bottom:
          return {{0.5f, 0}, left, right, 180};
        case Origin180::Left:
          return {{0, 0.5f}, up, down, 180};
        case Origin180::Top:
          return {{0.5f, 1}, right, left, 180};
        case Origin180::Right:
          return {{1, 0.5f}, down, up, 180};
      }
      break;
    default: {
      // Around the centre, starting towards the origin's side.
      static constexpr Vector2 starts[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
      // A full turn begins and ends in one direction, so both starts are equal. The table follows
      // the order of Origin360, and the clamp keeps the index inside it.
      const Vector2 start = starts[std::clamp(origin, 0, 3)];
      return {{0.5f, 0.5f}, start, start, 360};
    }
  }
  return {{0.5f, 0.5f}, down, down, 360};
}

}  // namespace

// The cap is applied on reading and the stored value is kept: a stored 3 reads as 1 (Right) under
// Horizontal and as 3 again under Radial90.
int Image::FillOrigin() const { return std::min(_fillOrigin, OriginCount(_fillMethod) - 1); }

// NaN is tested first because it fails every comparison and would pass through std::clamp
// unchanged.
void Image::SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

bool Image::IsFilledAt(Vector2 uv) const {
  if (_type != ImageType::Filled || _fillAmount >= 1.0f) return true;
  // Without this exit the inclusive comparisons below would still draw the starting edge at amount
  // 0.
  if (_fillAmount <= 0.0f) return false;
  const int origin = FillOrigin();
  switch (_fillMethod) {
    case FillMethod::Horizontal:
      return static_cast<OriginHorizontal>(origin) == OriginHorizontal::Left ? uv.x <= _fillAmount
                                                                             : uv.x >= 1.0f - _fillAmount;
    case FillMethod::Vertical:
      return static_cast<OriginVertical>(origin) == OriginVertical::Bottom ? uv.y <= _fillAmount
                                                                           : uv.y >= 1.0f - _fillAmount;
    default:
      break;
  }
  const Sweep sweep = SweepOf(_fillMethod, origin);
  const Vector2 v = uv - sweep.Centre;
  // The centre has no angle; it counts as drawn for any amount above 0.
  if (v.x == 0.0f && v.y == 0.0f) return true;
  const Vector2 start = _fillClockwise ? sweep.ClockwiseStart : sweep.CounterClockwiseStart;
  // Angle from the start direction to v, counter-clockwise positive, in degrees.
  const float cross = start.x * v.y - start.y * v.x;
  // Example: Radial90, BottomLeft, clockwise, amount 0.6, point (0.5, 0.5). The start is (0, 1),
  // so cross is -0.5 and dot 0.5, which gives -45 degrees, negated to 45; the limit is 0.6 * 90 =
  // 54, so the point is drawn.
  const float dot = start.x * v.x + start.y * v.y;
  float degrees = std::atan2(cross, dot) * (180.0f / std::numbers::pi_v<float>);
  if (_fillClockwise) degrees = -degrees;
  // A point just behind the start must count as almost a full turn: -10 becomes 350, where the
  // negative value would pass the test below.
  if (degrees < 0.0f) degrees += 360.0f;
  return degrees <= _fillAmount * sweep.Degrees;
}

}  // namespace Engine
