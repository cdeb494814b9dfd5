// DragAndPointerEvents: turns the pointer and drag notifications of one UI element into
// parameterless events that the level graph waits for by name, and moves an element with the finger
// while dragging (unless CanDrag is off).
//
// A press that became a drag ends with PointerUpDragEvent, a press that never passed the drag
// threshold with PointerUpNoDragEvent: _isDragging is set at begin drag and cleared only at the next
// pointer down, so the order in which pointer up and end drag arrive does not matter. With CanDrag
// off every release is PointerUpNoDragEvent, EndDragEvent is not raised and the element stays put,
// but BeginDragEvent still is.
#pragma once

#include "input/InputTypes.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class DragAndPointerEvents : public Engine::Component,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler,
                             public Engine::IBeginDragHandler,
                             public Engine::IDragHandler,
                             public Engine::IEndDragHandler {
 public:
  Engine::Event<> BeginDragEvent;
  Engine::Event<> EndDragEvent;
  Engine::Event<> DragEvent;
  Engine::Event<> PointerDownEvent;
  Engine::Event<> PointerUpNoDragEvent;
  Engine::Event<> PointerUpDragEvent;

  /// Whether the element follows the finger (and a drag counts as one); true by default.
  bool CanDrag() const { return _canDrag; }
  void SetCanDrag(bool canDrag) { _canDrag = canDrag; }

  /// Raises DragEvent.
  void DragEventInvoke() { DragEvent.Raise(); }

  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;

 private:
  friend void RegisterInputTypes(Engine::Registry&);

  Engine::Ref<Engine::UiRect> _rectTransform;
  bool _canDrag = true;
  bool _isDragging = false;
};

}  // namespace Vexalo
