/*
 * Compares a label's text with a value, reading both at each check.
 */
#include "logic/TextValueCondition.h"

namespace Vexalo {

using Engine::Describe;

std::string TextValueCondition::Description() const {
  return Describe("{0} text is {1}", Text.Display(), CheckValue.Display());
}

bool TextValueCondition::OnCheck() {
  const Engine::TextLabel* label = Read(Text).Get();
  // The null test comes first, so an empty reference gives false even when CheckValue is empty.
  return label != nullptr && label->Text() == Read(CheckValue);
}

}  // namespace Vexalo
