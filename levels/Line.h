// Line: a straight line between two points of a connect-the-dots level, made from a template. Its
// root sits at the start point, turned by the signed angle from up (0, 1) to the line (degrees,
// counter-clockwise positive); its body's width is the line's length. The template lays the body
// along the root's up direction (the body turned by 90 degrees, pivot at its start), so the width
// runs from the start point to the end point.
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class Line final : public Engine::Component {
 public:
  /// Places the line from `from` to `to` (anchored units of the root's parent).
  void UpdateTransform(Engine::Vector2 from, Engine::Vector2 to);

  /// The signed angle in degrees from up (0, 1) to `direction`, counter-clockwise positive (0 for a
  /// zero vector).
  static float AngleFromUp(Engine::Vector2 direction);

 private:
  friend void RegisterLevelsTypes(Engine::Registry&);

  Engine::Ref<Engine::UiRect> _rectTransform;
  Engine::Ref<Engine::UiRect> _line;
};

}  // namespace Vexalo
