/*
 * Handles a tap in one pass: hide, count in the graph, start the flight, mark as collected.
 */
#include "levels/CollectAppleButton.h"

#include "levels/ApplesCounter.h"
#include "platform/scene/Log.h"

namespace Vexalo {

void CollectAppleButton::ClickHandler() {
  Node().SetActive(false);
  Engine::GraphOwner* owner = _blackboard.Get();
  // Empty without a graph too, so the check below also proves that owner is not null.
  const std::optional<int> apples = owner != nullptr ? owner->GetParameter<int>(_applesVarName) : std::nullopt;
  if (apples)
    owner->SetParameter<int>(_applesVarName, *apples + 1);
  else
    Engine::Log::Error("CollectAppleButton: the graph has no int variable \"" + _applesVarName + "\"");
  if (ApplesCounter* counter = _counter.Get())
    counter->ShowAnimation(_rt ? _rt->AnchoredPosition() : Engine::Vector2{}, _rotation, _scale);
  _collected = true;
}

}  // namespace Vexalo
