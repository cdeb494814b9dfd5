// ChoiceRow: lays out the location screen's choice buttons side by side, centred on its node, with
// `_spacing` between them. The buttons come and go with each stage; the row places the active ones
// again after every frame's updates.
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class ChoiceRow final : public Engine::Component {
 public:
  /// Places the active children now.
  void Arrange();

 protected:
  void LateUpdate() override { Arrange(); }

 private:
  friend struct MapTypes;
  float _spacing = 40.0f;
};

}  // namespace Vexalo
