/*
 * Polls a drag once per frame and ends the action when it stops.
 */
#include "logic/WaitDragging.h"

namespace Vexalo {

using Engine::Describe;

std::string WaitDragging::Description() const { return Describe("Wait for {0} drag", DragDropObject.Display()); }

void WaitDragging::OnExecute() { StartRoutine(WaitRoutine()); }

Engine::Routine WaitDragging::WaitRoutine() {
  while (true) {
    // Read again on each pass, so a reference that becomes empty ends the wait rather than holding
    // the graph.
    const ::DragDropObject* object = Read(DragDropObject).Get();
    if (object == nullptr || !object->Dragging()) {
      EndAction(true);
      co_return;
    }
    co_await Engine::NextFrame();
  }
}

}  // namespace Vexalo
