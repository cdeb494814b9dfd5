// VerticalSwipeObject: a swipe object whose finger drives y; x follows the track.
#pragma once

#include "input/SwipeObjectBase.h"

class VerticalSwipeObject : public SwipeObjectBase {
 protected:
  void Awake() override;
  float GetDragPortion() override;
  void OnDragHandler(const Engine::PointerEvent& event) override;
};
