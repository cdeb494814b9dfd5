// DragDropObject: a picture the player drags onto a place. It follows the finger (keeping the offset
// it had from the finger when the drag began, plus _fingerOffset) and, when the finger lifts, asks its
// targets in order whether they take it. The first that does is reported through DroppedOnTarget and
// the object stays where it was released; when none does, MissedDrop is raised and the object goes
// back to its start (unless _disableAutoReturn).
//
// Positions are local positions of _rectTransform; the finger point is the full-screen point of the
// pointer in the units of _fullScreenParent (FingerPoint.h).
#pragma once

#include "input/InputTypes.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

#include <functional>
#include <vector>

class DragDropObject;
class DragDropTarget;

/// A target accepted an object: (dragObject, dragTarget).
using DragDropDelegate = std::function<void(DragDropObject& dragObject, DragDropTarget& dragTarget)>;
/// A drag ended and no target accepted: (dragObject, eventData of the end of the drag).
using MissedDropDelegate = std::function<void(DragDropObject& dragObject, const Engine::PointerEvent& eventData)>;

class DragDropObject : public Engine::Component,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
 public:
  /// A target accepted this object (raised after the target's own ObjectDropped).
  Engine::Event<DragDropObject&, DragDropTarget&> DroppedOnTarget;
  /// The drag ended and no target accepted; raised before the object returns.
  Engine::Event<DragDropObject&, const Engine::PointerEvent&> MissedDrop;

  /// True from begin drag to end drag.
  bool Dragging() const { return _dragging; }
  /// The object's own catch radius, added to a target's extent.
  float DropRange() const { return _dropRange; }
  /// The anchored position of the moved element (the space of the rectangle targets).
  Engine::Vector2 AnchoredPosition() const;
  /// The element that moves (null when unset).
  Engine::UiRect* Element() const { return _rectTransform.Get(); }
  /// The local position Return() puts the element back to.
  Engine::Vector3 DefaultPosition() const { return _positionDefault; }
  /// The targets asked at the end of a drag, in order.
  const std::vector<Engine::Ref<DragDropTarget>>& Targets() const { return _targets; }

  /// Puts the element back at its start position at once and, when it is raised while dragged, back
  /// at the sibling index it had when the last drag began (nothing for the index before any drag).
  void Return();
  /// Makes the current local position the start position.
  void ResetDefaultPosition();
  /// Reports a drop on `target` through DroppedOnTarget without moving anything or asking the target.
  void ForceDrop(DragDropTarget& target);

  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;

 protected:
  void Start() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  Engine::Vector2 FingerPointOf(const Engine::PointerEvent& event) const;

  bool _dragging = false;
  Engine::Vector2 _fingerOffset;
  Engine::Ref<Engine::UiRect> _fullScreenParent;
  Engine::Ref<Engine::UiRect> _rectTransform;
  std::vector<Engine::Ref<DragDropTarget>> _targets;
  float _dropRange = 0.0f;
  bool _setLastSiblingOnDrag = false;
  bool _disableAutoReturn = false;
  Engine::Vector3 _positionDefault;
  Engine::Vector2 _dragOffset;
  /// -1 until a drag has begun: Return() then leaves the sibling index alone.
  int _siblingOnBeginDrag = -1;
};
