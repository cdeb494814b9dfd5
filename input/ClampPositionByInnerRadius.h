// ClampPositionByInnerRadius: keeps an inner element inside a dragged ring. Like
// ClampPositionByRadius it does not follow the finger itself; while a pointer is down on the ring,
// every frame the inner element's centre lies farther than _currentRadius − _innerRadius from the
// ring's (anchored positions), it moves the ring towards the inner element until their distance is
// exactly that limit, so the ring pushes nothing and is held back by what it encloses.
#pragma once

#include "input/InputTypes.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

class ClampPositionByInnerRadius : public Engine::Component,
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

  Engine::Ref<Engine::UiRect> _innerRectTransform;
  float _innerRadius = 0.0f;
  float _currentRadius = 0.0f;
  bool _isDragging = false;
  Engine::Vector2 _delta;
  Engine::Ref<Engine::UiRect> _rectTransform;
};
