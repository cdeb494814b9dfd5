// DragRectTransform: moves a UI element with the finger while it is dragged and raises parameterless
// begin / drag / end events that the level graph waits for by name. Unlike DragAndPointerEvents,
// BeginDragEvent and EndDragEvent are raised whatever CanDrag is; CanDrag off only keeps the element
// in place (and DragEvent unraised).
#pragma once

#include "input/InputTypes.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class DragRectTransform : public Engine::Component,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
 public:
  Engine::Event<> BeginDragEvent;
  Engine::Event<> EndDragEvent;
  Engine::Event<> DragEvent;

  /// Whether the element follows the finger; true by default.
  bool CanDrag() const { return _canDrag; }
  void SetCanDrag(bool canDrag) { _canDrag = canDrag; }

  void OnBeginDrag(const Engine::PointerEvent& event) override;
  /// Puts the element's pivot on the finger's point on its plane (seen through the press camera).
  /// Derived components replace it.
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;

 protected:
  /// Raises DragEvent.
  void DragEventInvoke() { DragEvent.Raise(); }

  Engine::Ref<Engine::UiRect> _rectTransform;
  bool _canDrag = true;

 private:
  friend void RegisterInputTypes(Engine::Registry&);
};

}  // namespace Vexalo
