// DragRectTransformMinMaxPos: a DragRectTransform whose element may move only so far from where it
// started: _minX left, _maxX right, _minY down and _maxY up, in world units. DragEvent is raised on
// every drag step, also when the clamp keeps the element where it is.
#pragma once

#include "input/DragRectTransform.h"
#include "platform/scene/Vector.h"

namespace Vexalo {

class DragRectTransformMinMaxPos : public DragRectTransform {
 public:
  void OnDrag(const Engine::PointerEvent& event) override;

 protected:
  void Start() override;

 private:
  friend void RegisterInputTypes(Engine::Registry&);

  float _minX = 0.0f;
  float _maxX = 0.0f;
  float _minY = 0.0f;
  float _maxY = 0.0f;
  Engine::Vector3 _startPosition;
};

}  // namespace Vexalo
