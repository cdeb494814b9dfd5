// LevelsFixture: the input tests' small level (tests/input/InputLevel.h) with the level-specific
// components registered too, and a graph owner on the level root whose blackboard the components
// write.
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/graph/GraphOwner.h"
#include "platform/graph/GraphTypes.h"
#include "platform/ui/UiTypes.h"
#include "tests/input/InputLevel.h"

#include <string>

namespace LevelsTesting {

using Engine::Vector2;
using Engine::Vector3;
using InputTesting::Near;
using InputTesting::ScreenAt;

class LevelsLevel : public InputTesting::InputLevel {
 public:
  LevelsLevel() {
    Engine::RegisterUiTypes(Types);
    Engine::RegisterGraphTypes(Types);
    Vexalo::RegisterLevelsTypes(Types);
    Owner = &Root->AddComponent<Engine::GraphOwner>();
  }

  /// Declares a variable of a plain type ("bool", "int") on the owner's blackboard.
  void Declare(const std::string& name, const std::string& type) {
    Owner->GetGraph().Variables().Add(Engine::MakeValueVariable(name, type));
  }

  Engine::GraphOwner* Owner = nullptr;
};

}  // namespace LevelsTesting
