/*
 * Forwards presses and drags as direct calls, reading the consumer reference on each one, so a
 * consumer set later is used.
 */
#include "input/EventSystemsImageExpanderProvider.h"

void EventSystemsImageExpanderProvider::OnPointerDown(const Engine::PointerEvent& event) {
  if (auto* consumer = _imageExpanderConsumer.Get()) consumer->OnPointerDown(event);
}

void EventSystemsImageExpanderProvider::OnDrag(const Engine::PointerEvent& event) {
  if (auto* consumer = _imageExpanderConsumer.Get()) consumer->OnDrag(event);
}
