// AllAnimalsPlacedCondition: a latching graph condition of a "who lives where" level that holds once
// every listed place has had its own animal put in while the condition was enabled. Enable subscribes
// to OnCorrectAnimalPlaced of the AnimalPlace on each listed node (nodes without one are skipped);
// each report adds one to a count that is never reset; disable unsubscribes. Check compares the
// count with the number of list entries.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/scene/Connection.h"

#include <vector>

class AllAnimalsPlacedCondition : public Engine::GraphCondition {
 public:
  /// The places; each entry may be a fixed node or a graph variable.
  std::vector<Engine::GraphParam<Engine::Ref<Engine::SceneNode>>> animalPlaces;

  /// The places counted so far.
  int Count() const { return _currectCount; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool OnCheck() override;

 private:
  void Placed() { ++_currectCount; }

  int _currectCount = 0;
  std::vector<Engine::Connection> _subscriptions;
};
