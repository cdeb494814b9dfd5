/*
 * Looks the marker up anew at each check, so one added later counts.
 */
#include "logic/IsReady.h"

#include "logic/IsReadyComponent.h"
#include "logic/TaskLookup.h"

namespace Vexalo {

bool IsReady::OnCheck() {
  const IsReadyComponent* marker = ComponentOn<IsReadyComponent>(Read(IsReadyObject));
  return marker != nullptr && marker->Ready();
}

}  // namespace Vexalo
