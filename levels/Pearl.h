// Pearl: one dot of a connect-the-dots loop. It knows the dots it may connect to (its neighbours, in
// the order in which they are tried) and catches a finger within _dropRange anchored units.
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

#include <vector>

namespace Vexalo {

class Pearl final : public Engine::Component {
 public:
  /// The dot's anchored position ((0, 0) without a rectangle).
  Engine::Vector2 AnchoredPosition() const;
  /// The dots this one may connect to, in the order in which they are tried.
  const std::vector<Engine::Ref<Pearl>>& Neighbors() const { return _neighbors; }
  /// True when `position` (anchored units) lies within _dropRange of the dot; the border counts.
  bool IsNear(Engine::Vector2 position) const;

 private:
  friend void RegisterLevelsTypes(Engine::Registry&);

  Engine::Ref<Engine::UiRect> _rectTransform;
  std::vector<Engine::Ref<Pearl>> _neighbors;
  float _dropRange = 0.0f;
};

}  // namespace Vexalo
