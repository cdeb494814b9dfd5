/*
 * Places the bulb each frame by linear interpolation over the vector that Start computes once.
 */
#include "levels/BulbRubPosition.h"

#include <algorithm>

void BulbRubPosition::Start() { _distance = _maxPosition - _minPosition; }

void BulbRubPosition::Update() {
  if (!_rt || !_rub || !_rub->Node().ActiveInHierarchy()) return;
  _rt->SetAnchoredPosition(_minPosition + _distance * std::clamp(_rub->RubPart(), 0.0f, 1.0f));
}
