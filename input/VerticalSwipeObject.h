// VerticalSwipeObject: a swipe object whose finger drives y; x follows the track (SwipeObjectBase holds the
// whole behaviour; this type names the axis for content).
#pragma once

#include "input/SwipeObjectBase.h"

class VerticalSwipeObject : public SwipeObjectBase {
 public:
  VerticalSwipeObject() : SwipeObjectBase(SwipeAxis::Y) {}
};
