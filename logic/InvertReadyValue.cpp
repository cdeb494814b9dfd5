/*
 * Looks up the marker on the bound rectangle's object and negates its flag; two runs in a row
 * restore the first value.
 */
#include "logic/InvertReadyValue.h"

#include "logic/IsReadyComponent.h"
#include "logic/TaskLookup.h"
#include "platform/scene/Log.h"

namespace Vexalo {

void InvertReadyValue::OnExecute() {
  if (IsReadyComponent* marker = ComponentOn<IsReadyComponent>(Read(RectTransform)))
    marker->SetReady(!marker->Ready());
  else
    Engine::Log::Error(RectTransform.VariableName() + " doesn't contain IsReadyComponent");
  EndAction(true);
}

}  // namespace Vexalo
