// RectTransformListener: raises OnRectChanged whenever its node's rectangle changes size. Resizer
// adds one to the element it follows.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class RectTransformListener : public Engine::Component {
 public:
  /// The node's rectangle changed size.
  Engine::Event<> OnRectChanged;

 protected:
  void Awake() override;

 private:
  void DimensionsChanged() { OnRectChanged.Raise(); }
};
