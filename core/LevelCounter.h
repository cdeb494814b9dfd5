// LevelCounter: shows "Level " followed by the stored completed-level number plus 1, before its first
// frame and again on every level start, in the current language (the key TextKey, its "{0}" the
// number).
#pragma once

#include "core/LevelInfo.h"
#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"

#include <string_view>

namespace Vexalo {

class LevelCounter final : public Engine::Component {
 public:
  static constexpr std::string_view TextKey = "level_counter";
  /// The English text, for a world without translation tables.
  static constexpr std::string_view EnglishText = "Level {0}";

  explicit LevelCounter(Engine::Ref<Engine::TextLabel> text = nullptr) : _text(text) {}

 protected:
  void Start() override;

 private:
  friend struct CoreTypes;
  void Refresh(LevelInfoPtr = nullptr);
  Engine::Ref<Engine::TextLabel> _text;
};

}  // namespace Vexalo
