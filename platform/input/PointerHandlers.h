// The pointer-handler interfaces: a component implements the ones it wants, and the UI event system
// (EventSystem.h) calls them on the components of the node it picks for each notification. Only
// components that are enabled (and on an active node) are called.
#pragma once

#include "platform/input/PointerEvent.h"

namespace Engine {

/// A press on this node (or a node below it without a pointer-down handler of its own).
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// The release of a press this node received, wherever the pointer is then.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release over the same click handler.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// The pointer came over this node or a node below it.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

/// The pointer left this node and everything below it (or lifted).
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// The pointer pressed on this node moved past the drag threshold.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

/// Every move of a pointer whose press this node's drag handler took, from the move that began the
/// drag on. Its node is also the one that receives begin and end drag.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};

/// The release that ends a drag (after pointer up, click and drop).
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// A drag released over this node (or a node below it without a drop handler of its own).
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(const PointerEvent& event) = 0;
};

}  // namespace Engine
