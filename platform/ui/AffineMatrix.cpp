/*
 * Builds, chains and inverts affine transforms as pure value operations. TRS makes the matrix of
 * one node, products nest such matrices, and Inverse undoes the result. Products and inverses both
 * derive their translation by sending a vector through the linear part.
 */
#include "platform/ui/AffineMatrix.h"

#include <cmath>

namespace Engine {

namespace {

// Cosine and sine of an angle in degrees; exact at multiples of 90 so that right-angle rotations
// keep corners on whole numbers.
void CosSin(float degrees, float& cosine, float& sine) {
  // Reduced to one turn in double, so -90 becomes 270 and 450 becomes 90, and both reach the exact
  // cases. A NaN or infinite angle matches none of them and gives NaN.
  double normalized = std::fmod(static_cast<double>(degrees), 360.0);
  if (normalized < 0.0) normalized += 360.0;
  if (normalized == 0.0) {
    cosine = 1.0f;
    sine = 0.0f;
  } else if (normalized == 90.0) {
    cosine = 0.0f;
    sine = 1.0f;
  } else if (normalized == 180.0) {
    cosine = -1.0f;
    sine = 0.0f;
  } else if (normalized == 270.0) {
    cosine = 0.0f;
    sine = -1.0f;
  } else {
    const double radians = normalized * (3.14159265358979323846 / 180.0);
    cosine = static_cast<float>(std::cos(radians));
    sine = static_cast<float>(std::sin(radians));
  }
}

}  // namespace

AffineMatrix AffineMatrix::TRS(Vector3 position, float rotationZDegrees, Vector3 scale) {
  float c = 1.0f;
  float s = 0.0f;
  CosSin(rotationZDegrees, c, s);
  AffineMatrix m;
  // Scale multiplies the columns, so it acts before the rotation: 90 degrees with scale (2, 3, 1)
  // takes the vector (1, 0, 0) to (0, 2, 0).
  m.Linear = {{{c * scale.x, -s * scale.y, 0.0f}, {s * scale.x, c * scale.y, 0.0f}, {0.0f, 0.0f, scale.z}}};
  m.Translation = position;
  return m;
}

AffineMatrix AffineMatrix::operator*(const AffineMatrix& other) const {
  AffineMatrix out;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      out.Linear[r][c] =
          Linear[r][0] * other.Linear[0][c] + Linear[r][1] * other.Linear[1][c] + Linear[r][2] * other.Linear[2][c];
  // A(Bp) has the constant part A.Linear · B.Translation + A.Translation, which is A applied to
  // B's translation as a point.
  out.Translation = MultiplyPoint(other.Translation);
  return out;
}

Vector3 AffineMatrix::MultiplyVector(Vector3 v) const {
  return {Linear[0][0] * v.x + Linear[0][1] * v.y + Linear[0][2] * v.z,
          Linear[1][0] * v.x + Linear[1][1] * v.y + Linear[1][2] * v.z,
          Linear[2][0] * v.x + Linear[2][1] * v.y + Linear[2][2] * v.z};
}

Vector3 AffineMatrix::MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + Translation; }

AffineMatrix AffineMatrix::Inverse() const {
  // Cofactors in double: nested scales make small determinants, and the round trip should hold.
  const auto& a = Linear;
  auto at = [&a](int r, int c) { return static_cast<double>(a[r][c]); };
  // The cofactors of the first row serve twice: they give the determinant and form the first
  // column of the inverse.
  const double c00 = at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1);
  const double c01 = at(1, 2) * at(2, 0) - at(1, 0) * at(2, 2);
  const double c02 = at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0);
  const double det = at(0, 0) * c00 + at(0, 1) * c01 + at(0, 2) * c02;
  AffineMatrix out;
  if (det == 0.0 || !std::isfinite(det)) {
    // Needs clearing explicitly, because a default AffineMatrix is the identity.
    out.Linear = {};
    out.Translation = {};
    return out;
  }
  const double inv = 1.0 / det;
  const double m[3][3] = {{c00, at(0, 2) * at(2, 1) - at(0, 1) * at(2, 2), at(0, 1) * at(1, 2) - at(0, 2) * at(1, 1)},
                          {c01, at(0, 0) * at(2, 2) - at(0, 2) * at(2, 0), at(0, 2) * at(1, 0) - at(0, 0) * at(1, 2)},
                          {c02, at(0, 1) * at(2, 0) - at(0, 0) * at(2, 1), at(0, 0) * at(1, 1) - at(0, 1) * at(1, 0)}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out.Linear[r][c] = static_cast<float>(m[r][c] * inv);
  // Solving p' = Lp + T for p gives a translation of -(inverse L)T, so out.Linear must be complete
  // before this line.
  out.Translation = -out.MultiplyVector(Translation);
  return out;
}

}  // namespace Engine
