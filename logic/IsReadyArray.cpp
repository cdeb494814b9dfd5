#include "logic/IsReadyArray.h"

#include "logic/IsReadyComponent.h"
#include "logic/TaskLookup.h"

namespace Vexalo {

void IsReadyArray::OnEnable() {
  // Collected afresh at each enable: appending to the earlier collection would grow it with every
  // entry into the state.
  _isReadyComponents.clear();
  for (const auto& entry : IsReadyObjects)
    if (IsReadyComponent* marker = ComponentOn<IsReadyComponent>(entry.Object.Value(Board())))
      _isReadyComponents.emplace_back(marker);
}

bool IsReadyArray::OnCheck() {
  for (const auto& marker : _isReadyComponents)
    if (marker && !marker->Ready()) return false;
  return true;
}

}  // namespace Vexalo
