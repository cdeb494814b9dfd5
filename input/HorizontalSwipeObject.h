// HorizontalSwipeObject: a swipe object whose finger drives x; y follows the track (SwipeObjectBase holds the
// whole behaviour; this type names the axis for content).
#pragma once

#include "input/SwipeObjectBase.h"

class HorizontalSwipeObject : public SwipeObjectBase {
 public:
  HorizontalSwipeObject() : SwipeObjectBase(SwipeAxis::X) {}
};
