// PointerRectTransform: raises parameterless PointerDownEvent and PointerUpEvent for presses on its
// element; the level graph waits for them by name.
#pragma once

#include "input/InputTypes.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace Vexalo {

class PointerRectTransform : public Engine::Component,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler {
 public:
  Engine::Event<> PointerDownEvent;
  Engine::Event<> PointerUpEvent;

  void OnPointerDown(const Engine::PointerEvent&) override { PointerDownEvent.Raise(); }
  void OnPointerUp(const Engine::PointerEvent&) override { PointerUpEvent.Raise(); }
};

}  // namespace Vexalo
