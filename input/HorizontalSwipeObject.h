// HorizontalSwipeObject: a swipe object whose finger drives x; y follows the track.
#pragma once

#include "input/SwipeObjectBase.h"

class HorizontalSwipeObject : public SwipeObjectBase {
 protected:
  void Awake() override;
  float GetDragPortion() override;
  void OnDragHandler(const Engine::PointerEvent& event) override;
};
