// CheckBoolean: the runtime's generic condition on a bool: it holds while Value equals Expected.
// Value is usually bound to a graph variable that a level component writes (a handle's on state,
// say); Expected defaults to true.
#pragma once

#include "platform/graph/GraphTask.h"

#include <string>

namespace Engine {

class CheckBoolean : public GraphCondition {
 public:
  GraphParam<bool> Value;
  GraphParam<bool> Expected{true};

  /// "{0} == {1}": Value, Expected.
  std::string Description() const override;

 protected:
  bool OnCheck() override { return Read(Value) == Read(Expected); }
};

}  // namespace Engine
