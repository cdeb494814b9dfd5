// AffineMatrix: a 3D affine transform (a 3×3 linear part and a translation), the form of the UI
// layer's local-to-world matrices. Points are column vectors: p' = Linear · p + Translation, and
// A * B applies B first.
#pragma once

#include "platform/scene/Vector.h"

#include <array>

namespace Engine {

struct AffineMatrix {
  /// Row-major 3×3 linear part (rotation, scale and any shear that nesting produces).
  std::array<std::array<float, 3>, 3> Linear{{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}};
  Vector3 Translation;

  static constexpr AffineMatrix Identity() { return {}; }
  /// Translation × rotation about z (degrees, counter-clockwise) × scale: the matrix of one node.
  /// Multiples of 90 degrees give exact 0 and ±1 entries.
  static AffineMatrix TRS(Vector3 position, float rotationZDegrees, Vector3 scale);

  AffineMatrix operator*(const AffineMatrix& other) const;
  Vector3 MultiplyPoint(Vector3 point) const;
  /// Applies only the linear part (directions and offsets).
  Vector3 MultiplyVector(Vector3 vector) const;
  /// The inverse transform. A singular matrix (a zero scale somewhere) has none; the zero matrix is
  /// returned then, so results stay finite.
  AffineMatrix Inverse() const;
};

}  // namespace Engine
