/*
 * Turns an image's fill settings into a fan of points in the unit square. FilledPolygon answers
 * full, empty and straight fills directly. For a radial fill it asks SweepOf for the centre,
 * starting direction and extent, orders the corners by AngleFrom, and closes the fan with
 * ExitPoint at both ends of the sweep. Everything here is a pure function of its arguments, with y
 * pointing up.
 */
#include "platform/render/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {
namespace {

struct Sweep {
  Vector2 Centre;
  Vector2 Start;  // the direction the sweep starts in
  // The extent of a full fill; FilledPolygon multiplies it by the fill amount.
  float Degrees;
};

// The same sweeps Image::IsFilledAt measures against (centre, start for the sweep's sense, extent).
Sweep SweepOf(FillMethod method, int origin, bool clockwise) {
  // The two senses cover the same area from opposite ends, so each origin needs its own starting
  // direction per sense. From Bottom, for example, a clockwise sweep starts left and passes over
  // the top to the right.
  const Vector2 up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
  auto pick = [clockwise](Vector2 cw, Vector2 ccw) { return clockwise ? cw : ccw; };
  switch (method) {
    case FillMethod::Radial90:
      switch (static_cast<Origin90>(origin)) {
        case Origin90::BottomLeft:
          return {{0, 0}, pick(up, right), 90};
        case Origin90::TopLeft:
          return {{0, 1}, pick(right, down), 90};
        case Origin90::TopRight:
          return {{1, 1}, pick(down, left), 90};
        case Origin90::BottomRight:
          return {{1, 0}, pick(left, up), 90};
      }
      break;
    case FillMethod::Radial180:
      switch (static_cast<Origin180>(origin)) {
        case Origin180::Bottom:
          return {{0.5f, 0}, pick(left, right), 180};
        case Origin180::Left:
          return {{0, 0.5f}, pick(up, down), 180};
        case Origin180::Top:
          return {{0.5f, 1}, pick(right, left), 180};
        case Origin180::Right:
          return {{1, 0.5f}, pick(down, up), 180};
      }
      break;
    default: {
      static constexpr Vector2 starts[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
      // The origin indexes the starting directions down, right, up, left; clamping keeps an
      // out-of-range origin inside the array.
      return {{0.5f, 0.5f}, starts[std::clamp(origin, 0, 3)], 360};
    }
  }
  // Reached when the origin matches no case of a 90 or 180 degree fill.
  return {{0.5f, 0.5f}, down, 360};
}

// Degrees from `start` to `v` in the sweep's sense, in [0, 360).
float AngleFrom(Vector2 start, Vector2 v, bool clockwise) {
  // Cross and dot give the signed angle, counter-clockwise positive. From up (0, 1) to (1, 1) the
  // cross is -1 and the dot 1, so -45 degrees, which the clockwise sense turns into 45.
  const float cross = start.x * v.y - start.y * v.x;
  const float dot = start.x * v.x + start.y * v.y;
  float degrees = std::atan2(cross, dot) * (180.0f / std::numbers::pi_v<float>);
  if (clockwise) degrees = -degrees;
  if (degrees < 0.0f) degrees += 360.0f;
  return degrees;
}

// Where the ray from `centre` (inside or on the unit square) in `direction` leaves the square.
Vector2 ExitPoint(Vector2 centre, Vector2 direction) {
  // The nearest edge ahead wins. An axis the ray hardly moves along is left out, which avoids
  // dividing by almost zero.
  float t = std::numeric_limits<float>::max();
  if (direction.x > 1e-7f) t = std::min(t, (1.0f - centre.x) / direction.x);
  if (direction.x < -1e-7f) t = std::min(t, -centre.x / direction.x);
  if (direction.y > 1e-7f) t = std::min(t, (1.0f - centre.y) / direction.y);
  if (direction.y < -1e-7f) t = std::min(t, -centre.y / direction.y);
  if (t == std::numeric_limits<float>::max()) t = 0.0f;
  return {std::clamp(centre.x + direction.x * t, 0.0f, 1.0f), std::clamp(centre.y + direction.y * t, 0.0f, 1.0f)};
}

Vector2 Rotated(Vector2 v, float degrees) {
  const float r = degrees * (std::numbers::pi_v<float> / 180.0f);
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

std::vector<Vector2> FilledPolygon(const Image& image) {
  const std::vector<Vector2> whole{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  if (image.Type() != ImageType::Filled || image.FillAmount() >= 1.0f) return whole;
  const float amount = image.FillAmount();
  if (amount <= 0.0f) return {};
  const int origin = image.FillOrigin();
  switch (image.Method()) {
    case FillMethod::Horizontal:
      if (static_cast<OriginHorizontal>(origin) == OriginHorizontal::Left)
        return {{0, 0}, {0, 1}, {amount, 1}, {amount, 0}};
      return {{1 - amount, 0}, {1 - amount, 1}, {1, 1}, {1, 0}};
    case FillMethod::Vertical:
      if (static_cast<OriginVertical>(origin) == OriginVertical::Bottom)
        return {{0, 0}, {0, amount}, {1, amount}, {1, 0}};
      return {{0, 1 - amount}, {0, 1}, {1, 1}, {1, 1 - amount}};
    default:
      break;
  }
  const bool clockwise = image.FillClockwise();
  const Sweep sweep = SweepOf(image.Method(), origin, clockwise);
  const float extent = amount * sweep.Degrees;
  // The corners the sweep passes, in the order it passes them.
  std::vector<std::pair<float, Vector2>> corners;
  // For a 90 degree fill from BottomLeft, clockwise at 0.75, the extent is 67.5. Corner (0, 0) is
  // the centre and has no angle, (0, 1) lies at 0 and (1, 0) at 90, so only (1, 1) at 45 is kept.
  // The fan is (0, 0), (0, 1), (1, 1), (1, 0.41).
  for (Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
    const Vector2 v = corner - sweep.Centre;
    if (std::abs(v.x) < 1e-6f && std::abs(v.y) < 1e-6f) continue;
    const float angle = AngleFrom(sweep.Start, v, clockwise);
    if (angle > 0.0f && angle < extent) corners.emplace_back(angle, corner);
  }
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Vector2> fan{sweep.Centre, ExitPoint(sweep.Centre, sweep.Start)};
  for (const auto& [angle, corner] : corners) fan.push_back(corner);
  // Rotated turns counter-clockwise for positive degrees, hence the minus sign for a clockwise
  // sweep.
  fan.push_back(ExitPoint(sweep.Centre, Rotated(sweep.Start, clockwise ? -extent : extent)));
  return fan;
}

}  // namespace Engine
