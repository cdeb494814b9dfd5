/*
 * Counts placement reports and holds when the count equals the list size; OnEnable rebuilds the
 * subscriptions from the list.
 */
#include "logic/AllAnimalsPlacedCondition.h"

#include "levels/AnimalPlace.h"

void AllAnimalsPlacedCondition::OnEnable() {
  _subscriptions.clear();
  for (const auto& entry : animalPlaces) {
    Engine::SceneNode* node = Read(entry).Get();
    auto* place = node != nullptr ? node->GetComponent<WhoWhere_78::AnimalPlace>() : nullptr;
    if (place != nullptr)
      _subscriptions.push_back(place->OnCorrectAnimalPlaced.Add(this, &AllAnimalsPlacedCondition::Placed));
  }
}

void AllAnimalsPlacedCondition::OnDisable() { _subscriptions.clear(); }

// An empty list holds at once, since 0 == 0.
bool AllAnimalsPlacedCondition::OnCheck() { return _currectCount == static_cast<int>(animalPlaces.size()); }
