// IEventSystemsImageExpanderConsumer: a component that takes the presses and drags caught by an
// EventSystemsImageExpanderProvider (a larger or separate hit area) as if they were its own.
#pragma once

#include "platform/input/PointerEvent.h"

class IEventSystemsImageExpanderConsumer {
 public:
  virtual ~IEventSystemsImageExpanderConsumer() = default;
  /// A press on the provider's element, passed on unchanged.
  virtual void OnPointerDown(const Engine::PointerEvent& event) = 0;
  /// A drag step on the provider's element, passed on unchanged.
  virtual void OnDrag(const Engine::PointerEvent& event) = 0;
};
