// LevelCounter: Shows "Level " followed by the stored completed-level number plus 1, before its first frame and again
// on every level start.
#pragma once

#include "core/LevelInfo.h"
#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"

namespace Vexalo {

class LevelCounter final : public Engine::Component {
 public:
  explicit LevelCounter(Engine::Ref<Engine::TextLabel> text = nullptr) : _text(text) {}

 protected:
  void Start() override;

 private:
  friend struct CoreTypes;
  void Refresh(LevelInfoPtr = nullptr);
  Engine::Ref<Engine::TextLabel> _text;
};

}  // namespace Vexalo
