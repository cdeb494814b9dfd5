// DragThresholdChange: sets the current event system's drag threshold to _pixelDragThreshold before
// its first frame, and puts the previous threshold back when it is destroyed (not when disabled).
#pragma once

#include "input/InputTypes.h"
#include "platform/scene/Component.h"

#include <optional>

class DragThresholdChange : public Engine::Component {
 protected:
  /// Without a current event system the threshold is left alone (and an error is logged).
  void Start() override;
  /// Restores the threshold taken in Start, if an event system still exists.
  void OnDestroy() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  int _pixelDragThreshold = 10;
  std::optional<int> _thresholdDefault;
};
