// SetIntToTextLabel: a graph action that sets a label's text to a number in decimal (a leading minus
// sign for negative values, no grouping); it ends with success at once.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/TextLabel.h"

namespace Vexalo {

class SetIntToTextLabel : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::TextLabel>> Text;
  Engine::GraphParam<int> Value;

  /// "Set {0} to {1}": the Value parameter, then the Text parameter.
  std::string Description() const override;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
