// FillGeometry: the drawn part of a filled image as a polygon, so that the renderer draws exactly the
// points Image::IsFilledAt accepts.
#pragma once

#include "platform/scene/Vector.h"
#include "platform/ui/Image.h"

#include <vector>

namespace Engine {

/// The drawn part of `image` in its normalised coordinates (0..1 on each axis, origin at the
/// bottom-left), as a convex-from-its-first-point fan: triangles (p0, pi, pi+1). The whole square
/// for Simple images and full fills, nothing at fill amount 0. Radial fills start with the sweep's
/// centre and follow the square's edge through every corner the sweep passes.
std::vector<Vector2> FilledPolygon(const Image& image);

}  // namespace Engine
