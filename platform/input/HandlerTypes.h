// HandlerTypes: which pointer-handler interfaces (PointerHandlers.h) a component implements, and
// whether it is a Button, found by dynamic_cast once per component type and remembered. The event
// system asks it of every component from the node under a finger up to the root on every move,
// where a chain of failing dynamic_casts (each comparing type names) would cost more than the rest
// of the move. A component's type never changes, so what is remembered never goes stale.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

class HandlerTypes {
 public:
  /// Whether `component` implements Handler; a Button counts as an IPointerClickHandler.
  template <typename Handler>
  bool Implements(const Component& component) const {
    return (KindsOf(component) & KindOf<Handler>()) != 0;
  }
  /// Whether `component` is a Button.
  bool IsButton(const Component& component) const { return (KindsOf(component) & ButtonKind) != 0; }

 private:
  enum : std::uint32_t {
    DownKind = 1u << 0,
    UpKind = 1u << 1,
    ClickKind = 1u << 2,
    EnterKind = 1u << 3,
    ExitKind = 1u << 4,
    BeginDragKind = 1u << 5,
    DragKind = 1u << 6,
    EndDragKind = 1u << 7,
    DropKind = 1u << 8,
    ButtonKind = 1u << 9,
  };

  template <typename Handler>
  static constexpr std::uint32_t KindOf() {
    if constexpr (std::is_same_v<Handler, IPointerDownHandler>) {
      return DownKind;
    } else if constexpr (std::is_same_v<Handler, IPointerUpHandler>) {
      return UpKind;
    } else if constexpr (std::is_same_v<Handler, IPointerClickHandler>) {
      return ClickKind | ButtonKind;
    } else if constexpr (std::is_same_v<Handler, IPointerEnterHandler>) {
      return EnterKind;
    } else if constexpr (std::is_same_v<Handler, IPointerExitHandler>) {
      return ExitKind;
    } else if constexpr (std::is_same_v<Handler, IBeginDragHandler>) {
      return BeginDragKind;
    } else if constexpr (std::is_same_v<Handler, IDragHandler>) {
      return DragKind;
    } else if constexpr (std::is_same_v<Handler, IEndDragHandler>) {
      return EndDragKind;
    } else {
      static_assert(std::is_same_v<Handler, IDropHandler>, "not a pointer-handler interface");
      return DropKind;
    }
  }

  /// The kinds of the component's dynamic type, computed on its first query.
  std::uint32_t KindsOf(const Component& component) const;

  // Keyed by the type's type_info object: should one type have two (across shared libraries), it
  // only gets two entries with the same kinds.
  mutable std::unordered_map<const std::type_info*, std::uint32_t> _kinds;
};

}  // namespace Engine
