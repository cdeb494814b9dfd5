// BuildingComponent: a building object placed in a location. Its animator (on its own node, taken
// when the component is enabled) plays how the object appears: "Build" (built just now), "Completed"
// (built earlier, at rest), "Preview" (a choice being looked at) or "Hide".
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Animator.h"

#include <string_view>

namespace Vexalo {

class BuildingComponent final : public Engine::Component {
 public:
  /// The triggers the component sets on its animator.
  static constexpr std::string_view Triggers[] = {"Build", "Hide", "Preview", "Completed"};

  void Build() { SetTrigger(Triggers[0]); }
  void Hide() { SetTrigger(Triggers[1]); }
  void Preview() { SetTrigger(Triggers[2]); }
  void Completed() { SetTrigger(Triggers[3]); }

 protected:
  void OnEnable() override { _animator = GetComponent<Engine::Animator>(); }

 private:
  void SetTrigger(std::string_view trigger) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
  }
  Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Vexalo
