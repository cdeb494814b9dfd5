// ScreenBackdrop: draws the image on its node across the screen's whole width, for a panel's
// background or a pop-up's shade that stretches over its canvas. In a landscape window the canvas is
// the centred play area (see Screen); with a backdrop the background also fills the margins beside
// it instead of stopping at the play area's edges.
//
// Drawing only: the node's rectangle, its children's layout and what touches hit stay as they are.
// Data only: the renderer applies it (the image is widened sideways in its own plane, never
// narrowed; a rotated node is drawn as it is).
#pragma once

#include "platform/scene/Component.h"

namespace Engine {

class ScreenBackdrop final : public Component {};

}  // namespace Engine
