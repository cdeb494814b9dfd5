// TargetSearchPoint: a spot hidden under a scratch-off picture. On every touch step of its
// DirtImageDrawer that lands strictly within _targetDistance world units of its own position it
// raises OnFound, again on every such step and whether or not the dirt there is gone yet.
#pragma once

#include "input/DirtImageDrawer.h"
#include "input/InputTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Connection.h"
#include "platform/scene/Event.h"

namespace ImageDrawer {

class TargetSearchPoint : public Engine::Component {
 public:
  Engine::Event<> OnFound;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  void Dragged(const Engine::PointerEvent& event);

  Engine::Ref<DirtImageDrawer> _dirtImageDrawer;
  float _targetDistance = 0.0f;
  Engine::Connection _subscription;
};

}  // namespace ImageDrawer
