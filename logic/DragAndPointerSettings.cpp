/*
 * Applies one flag to the component that ComponentOn finds; both branches reach EndAction, so a
 * missing component does not leave the action running.
 */
#include "logic/DragAndPointerSettings.h"

#include "input/DragAndPointerEvents.h"
#include "logic/TaskLookup.h"
#include "platform/scene/Log.h"

namespace Vexalo {

void DragAndPointerSettings::OnExecute() {
  if (DragAndPointerEvents* events = ComponentOn<DragAndPointerEvents>(Read(RectTransform)))
    events->SetCanDrag(CanDrag);
  else
    Engine::Log::Error(RectTransform.VariableName() + " doesn't contain DragAndPointerEvents component");
  EndAction(true);
}

}  // namespace Vexalo
