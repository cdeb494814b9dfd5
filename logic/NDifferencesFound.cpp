/*
 * Counts clicks through subscriptions made at init; the check just compares the running count with
 * TargetCount.
 */
#include "logic/NDifferencesFound.h"

#include "levels/DifferenceClickArea.h"

namespace Vexalo {

std::string NDifferencesFound::OnInit() {
  for (const auto& entry : DifferenceAreas) {
    Engine::SceneNode* node = Read(entry).Get();
    auto* area = node != nullptr ? node->GetComponent<DifferenceClickArea>() : nullptr;
    if (area != nullptr) _subscriptions.push_back(area->OnClicked.Add(this, &NDifferencesFound::Clicked));
  }
  return GraphCondition::OnInit();
}

// The count never goes down, so extra finds keep the condition true.
bool NDifferencesFound::OnCheck() { return _current >= TargetCount; }

}  // namespace Vexalo
