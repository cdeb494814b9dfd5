/*
 * Works out the height afresh from the target each frame, storing nothing between frames.
 */
#include "input/TargetPositionUpdate.h"

void TargetPositionUpdate::Update() {
  if (!_rt || !_target) return;
  float y = _target->AnchoredPosition().y;
  if (y > _heightToSwitch)
    y -= _decreaseHeight;
  else
    y += _increaseHeight;
  _rt->SetAnchoredPosition({_positionX, y});
}
