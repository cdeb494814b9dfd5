// HammerComponent: one hammer mark on a location's progress bar, one per stage. Its animator shows
// whether the stage can be paid for ("HammerOn"), has been built ("Completed"), or is being built now
// ("Build", played instead of "Completed" by a mark that was showing "HammerOn").
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"
#include "platform/ui/Animator.h"
#include "platform/ui/UiRect.h"

#include <cstdint>
#include <string_view>

namespace Vexalo {

class HammerComponent final : public Engine::Component {
 public:
  /// The animator's state (first layer) of a mark that shows an affordable stage.
  static constexpr std::string_view HammerOnState = "Hammer_HammerOn";
  /// The triggers the mark sets on its animator.
  static constexpr std::string_view HammerOnTrigger = "HammerOn", CompletedTrigger = "Completed",
                                    BuildTrigger = "Build";
  static constexpr std::string_view Triggers[] = {HammerOnTrigger, CompletedTrigger, BuildTrigger};

  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::UiRect> rect, Engine::Ref<Engine::Animator> animator) {
    _rect = rect;
    _animator = animator;
  }

  /// The mark's position on the bar, from 0.
  std::int32_t Id() const { return _id; }
  void SetId(std::int32_t id) { _id = id; }

  /// Sets the mark's local position.
  void SetPosition(Engine::Vector3 position);
  /// Trigger "HammerOn".
  void SetHammerOn();
  /// Trigger "Build" when the mark shows HammerOnState, else "Completed".
  void SetCompleted();

 private:
  friend struct MapTypes;
  void SetTrigger(std::string_view trigger);

  Engine::Ref<Engine::UiRect> _rect;
  Engine::Ref<Engine::Animator> _animator;
  std::int32_t _id = 0;
};

}  // namespace Vexalo
