// BulkTarget: sits beside a drop target and, when a Bulk is dropped there, switches on every node of
// _bindObjectsToActivate and then switches off every node of _bindObjectsToDiactivate, each in list
// order (so a node in both lists ends up off). A level uses it to change its scene at one drop.
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/scene/Component.h"

#include <vector>

class BulkTarget : public Engine::Component {
 public:
  /// Switches the two sets (also callable from content).
  void Activate();

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  std::vector<Engine::Ref<Engine::SceneNode>> _bindObjectsToActivate;
  std::vector<Engine::Ref<Engine::SceneNode>> _bindObjectsToDiactivate;
};
