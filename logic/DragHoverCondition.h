// DragHoverCondition: a latching graph condition that holds once the hover object has been held over
// its place for its hover time (OnHover), or, with Release, once the finger has let it go (OnRelease;
// hovers are then ignored).
//
// Enable clears the latch and subscribes to the one event; the first such event sets the latch and
// unsubscribes, so it fires once per activation. Check returns the latch. Disable clears the latch
// and unsubscribes.
#pragma once

#include "input/DragHoverObject.h"
#include "platform/graph/GraphTask.h"
#include "platform/scene/Connection.h"

namespace Vexalo {

class DragHoverCondition : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<::DragHoverObject>> DragHoverObject;
  Engine::GraphParam<bool> Release;

  /// "{0} hover {1}event": {1} is "release " with Release.
  std::string Description() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool OnCheck() override;

 private:
  void Triggered();

  bool _triggered = false;
  /// To the object's event (the parameter may be rebound meanwhile); dropped with the condition.
  Engine::Connection _subscription;
};

}  // namespace Vexalo
