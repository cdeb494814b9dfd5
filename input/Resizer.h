// Resizer: makes its element follow another element's size. Its size delta is kept at the target's
// size delta plus _offsetVector: once when enabled and again every time the target changes size, as
// reported by the RectTransformListener the resizer adds to the target's node on creation.
#pragma once

#include "input/InputTypes.h"
#include "input/RectTransformListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

class Resizer : public Engine::Component {
 public:
  /// Own size delta = the target's size delta + _offsetVector, when both rectangles are there.
  void Resize();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  Engine::Ref<Engine::UiRect> _targetRect;
  Engine::Vector2 _offsetVector;
  Engine::Ref<Engine::UiRect> _rectTransform;
  Engine::Ref<RectTransformListener> _rectTransformListener;
};
