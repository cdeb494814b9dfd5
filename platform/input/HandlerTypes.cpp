/*
 * Finds a component type's handler bits by casting one instance to each interface, then answers
 * later queries for that type from a map.
 */
#include "platform/input/HandlerTypes.h"

#include "platform/ui/Button.h"

namespace Engine {

std::uint32_t HandlerTypes::KindsOf(const Component& component) const {
  // typeid of a reference gives the dynamic type, so a derived component gets its own entry.
  const std::type_info* type = &typeid(component);
  const auto found = _kinds.find(type);
  if (found != _kinds.end()) return found->second;
  std::uint32_t kinds = 0;
  auto add = [&]<typename T>(std::uint32_t kind) {
    if (dynamic_cast<const T*>(&component) != nullptr) kinds |= kind;
  };
  add.operator()<IPointerDownHandler>(DownKind);
  add.operator()<IPointerUpHandler>(UpKind);
  add.operator()<IPointerClickHandler>(ClickKind);
  add.operator()<IPointerEnterHandler>(EnterKind);
  add.operator()<IPointerExitHandler>(ExitKind);
  add.operator()<IBeginDragHandler>(BeginDragKind);
  add.operator()<IDragHandler>(DragKind);
  add.operator()<IEndDragHandler>(EndDragKind);
  add.operator()<IDropHandler>(DropKind);
  add.operator()<Button>(ButtonKind);
  // A result of 0 is stored too, so types without handlers skip the casts as well.
  _kinds.emplace(type, kinds);
  return kinds;
}

}  // namespace Engine
