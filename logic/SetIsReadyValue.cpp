/*
 * Sets an object's ready flag to a fixed value; a missing marker is logged, not reported as a
 * failed action.
 */
#include "logic/SetIsReadyValue.h"

#include "logic/IsReadyComponent.h"
#include "logic/TaskLookup.h"
#include "platform/scene/Log.h"

namespace Vexalo {

void SetIsReadyValue::OnExecute() {
  if (IsReadyComponent* marker = ComponentOn<IsReadyComponent>(Read(RectTransform)))
    marker->SetReady(Value);
  else
    Engine::Log::Error(RectTransform.VariableName() + " doesn't contain IsReadyComponent");
  EndAction(true);
}

}  // namespace Vexalo
