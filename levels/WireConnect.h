// WireConnect: tells the level's graph whether the player is pressing its element (a wire): a bool
// variable of the graph, named by _wiresVariableKey, is true from pointer down to pointer up.
// A graph without a bool variable of that name gets one error in the log (before the first frame)
// and nothing is written.
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/graph/GraphOwner.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

#include <string>

namespace Vexalo {

class WireConnect final : public Engine::Component,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler {
 public:
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;

 protected:
  void Start() override;

 private:
  friend void RegisterLevelsTypes(Engine::Registry&);

  void Write(bool pressed);

  Engine::Ref<Engine::GraphOwner> _blackboard;
  std::string _wiresVariableKey;
  /// Whether the variable was found before the first frame.
  bool _wiresVariable = false;
};

}  // namespace Vexalo
