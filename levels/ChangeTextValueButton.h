// ChangeTextValueButton: a button that adds _deltaValue to the whole number shown on _label (a level
// where the player sets a number with plus and minus buttons). It listens to the button on its own
// node while enabled. A label that does not read as a whole number (an optional sign and digits,
// blanks around allowed, within the range of an int) is left alone.
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"

#include <optional>
#include <string_view>

class ChangeTextValueButton : public Engine::Component {
 public:
  /// The whole number `text` reads as, or empty.
  static std::optional<int> ParseWholeNumber(std::string_view text);

 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  void Clicked();

  Engine::Ref<Engine::TextLabel> _label;
  int _deltaValue = 0;
};
