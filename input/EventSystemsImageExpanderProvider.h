// EventSystemsImageExpanderProvider: lets a larger or separate image catch the touches meant for
// another component (the scratch-off drawer) and passes its presses and drags on unchanged.
#pragma once

#include "input/IEventSystemsImageExpanderConsumer.h"
#include "input/InputTypes.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

class EventSystemsImageExpanderProvider : public Engine::Component,
                                          public Engine::IPointerDownHandler,
                                          public Engine::IDragHandler {
 public:
  /// Passed to the consumer; nothing happens while no consumer is set.
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  Engine::Ref<IEventSystemsImageExpanderConsumer> _imageExpanderConsumer;
};
