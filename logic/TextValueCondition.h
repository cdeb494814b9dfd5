// TextValueCondition: a polling graph condition on the text a label shows.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/TextLabel.h"

#include <string>

namespace Vexalo {

/// Holds while the label's text equals CheckValue exactly (ordinal, case-sensitive).
class TextValueCondition : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<Engine::TextLabel>> Text;
  Engine::GraphParam<std::string> CheckValue;

  /// "{0} text is {1}".
  std::string Description() const override;

 protected:
  bool OnCheck() override;
};

}  // namespace Vexalo
