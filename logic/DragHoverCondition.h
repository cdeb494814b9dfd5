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

namespace Vexalo {

class DragHoverCondition : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<::DragHoverObject>> DragHoverObject;
  Engine::GraphParam<bool> Release;

  /// "{0} hover {1}event": {1} is "release " with Release.
  std::string Description() const override;
  ~DragHoverCondition() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool OnCheck() override;

 private:
  void Triggered();
  void Unsubscribe();

  bool _triggered = false;
  /// The object subscribed to (the parameter may be rebound meanwhile).
  Engine::Ref<::DragHoverObject> _subscribed;
};

}  // namespace Vexalo
