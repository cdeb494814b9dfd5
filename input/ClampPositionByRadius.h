// ClampPositionByRadius: keeps a dragged element within a circle. It does not follow the finger
// itself (a drag component such as DragRectTransform moves the element); while a pointer is down on
// the element it puts the element back onto the circle of _radius about _middlePointTransform every
// frame it lies strictly outside (anchored positions; a point exactly on the circle is left alone).
// A radius of 0 pins the element to the centre.
#pragma once

#include "input/InputTypes.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

class ClampPositionByRadius : public Engine::Component,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler {
 public:
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  Engine::Ref<Engine::UiRect> _middlePointTransform;
  float _radius = 0.0f;
  Engine::Ref<Engine::UiRect> _rectTransform;
  Engine::Vector2 _delta;
  bool _isDragging = false;
};
