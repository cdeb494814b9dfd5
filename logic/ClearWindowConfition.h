// ClearWindowConfition: a graph condition that holds once a scratch-off picture reports at least
// TargetClearState (a fraction 0..1) of its pixels clear. The name keeps the spelling level data
// uses.
//
// Enable subscribes to the drawer's OnClearStateChanged and disable unsubscribes; each report stores
// the fraction, and check compares the last one stored. The stored value survives disabling: a state
// entered again starts from what was last heard (reports made while disabled are not heard).
// Description: the task's name.
#pragma once

#include "input/DirtImageDrawer.h"
#include "platform/graph/GraphTask.h"
#include "platform/scene/Connection.h"

namespace Vexalo {

class ClearWindowConfition : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<::ImageDrawer::DirtImageDrawer>> ImageDrawer;
  Engine::GraphParam<float> TargetClearState{0.8f};

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool OnCheck() override;

 private:
  void ClearStateChanged(float fraction) { _currentProgress = fraction; }

  float _currentProgress = 0.0f;
  /// To the drawer's OnClearStateChanged; dropped with the condition.
  Engine::Connection _subscription;
};

}  // namespace Vexalo
