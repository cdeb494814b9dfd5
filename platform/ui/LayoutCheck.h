// LayoutCheck: finds the buttons and text labels a player could not see or tap on the screen as it
// is now.
//
// It walks every active root canvas in drawing order (by sorting order, then depth first, later
// siblings on top) and reports:
//   - a button or a text label whose rectangle reaches outside the screen (by more than a pixel);
//   - a button or a text label covered by a later-drawn button or image it does not belong to, i.e.
//     one that is neither its ancestor nor its descendant (a button's label lies on the button, a
//     panel's children on the panel; a button's icon beside its label is a sibling and must not
//     cover it). A label must stay readable: any visible image over it covers it. A button must
//     stay tappable: only a button or an image that takes touches (a raycast target) covers it,
//     so a picture that lets touches through may hide a level's object on purpose.
// Whatever is drawn below the last button or image covering the whole play area (a pop-up's shade) is
// out of play and not checked. An image covers only where it is drawn: enabled, not fully transparent.
// Overlaps of a pixel or less are rounding, not covering.
// A subtree under an enabled canvas group with alpha 0 is not drawn and neither checked nor covering.
// Rectangles are the screen-aligned bounds of the world corners seen through the canvas's camera.
// Text that overflows its own rectangle is not reported: a label's best fit shrinks its text to fit.
#pragma once

#include "platform/scene/Vector.h"

#include <string>
#include <vector>

namespace Engine {

class World;

struct LayoutProblem {
  /// The node's path from the scene root.
  std::string Path;
  /// What is wrong, e.g. "lies outside the 540x960 screen" or "is covered by Canvas/Tips/Close".
  std::string What;

  std::string ToString() const { return Path + ": " + What; }
};

/// The layout problems of the world's visible UI, in drawing order.
std::vector<LayoutProblem> CheckLayout(World& world);

}  // namespace Engine
