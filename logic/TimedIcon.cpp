/*
 * Shows an icon for a limited time through a routine that switches off its own node.
 */
#include "logic/TimedIcon.h"

#include "platform/scene/SceneNode.h"

namespace Vexalo {

void TimedIcon::OnEnable() {
  // A countdown left over from an earlier showing would switch the icon off too early.
  StopRoutine(_coroutine);
  Node().SetAsLastSibling();
  _coroutine = StartRoutine(DisableObject());
  Feedback();
}

Engine::Routine TimedIcon::DisableObject() {
  co_await Engine::WaitSeconds(_pause);
  Node().SetActive(false);
}

}  // namespace Vexalo
