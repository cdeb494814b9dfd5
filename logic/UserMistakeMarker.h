// UserMistakeMarker: the mistake feedback of a level. ShowMarker puts the marker picture on the spot
// of the mistake, plays the mistake sound and vibration, makes the marker's layer swallow touches for
// _fadeDelay seconds while the marker is fully shown, then fades it out over _fadeTime seconds (game
// time). The callback given to ShowMarker runs once, when the fade begins (callers send a dragged
// picture back then, after the player has seen the marker). A new ShowMarker in any phase starts over
// at the new place; the replaced showing's callback never runs.
//
// The layer (with _canvasGroup) is authored invisible (alpha 0) and not blocking touches; it needs a
// full-screen graphic that catches touches while blocks-raycasts is on.
#pragma once

#include "logic/LogicTypes.h"
#include "platform/input/PointerEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Vector.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"

#include <functional>

namespace Vexalo {

class UserMistakeMarker : public Engine::Component {
 public:
  /// Shows the marker on the world position of `target`; `callback` (may be empty) runs when the
  /// fade begins.
  void ShowMarker(Engine::SceneNode& target, std::function<void()> callback);
  /// Shows the marker at an anchored position of the marker picture.
  void ShowMarker(Engine::Vector2 anchoredPosition);
  /// Shows the marker under the pointer: its screen position as a full-screen point.
  void ShowMarker(const Engine::PointerEvent& eventData, std::function<void()> callback);

  /// True while the marker is fully shown and its layer swallows touches.
  bool IsBlocking() const { return _canvasGroup && _canvasGroup->BlocksRaycasts(); }

  /// The one place the mistake's sound and vibration are played (when their systems are there).
  static void PlayMistakeFeedback();

 protected:
  void Start() override;

 private:
  friend void RegisterLogicTypes(Engine::Registry&);

  void Restart(std::function<void()> callback);
  Engine::Routine Fade(std::function<void()> callback);
  Engine::Vector2 FullscreenSize();

  Engine::Ref<Engine::UiRect> _fullscreenRect;
  Engine::Ref<Engine::UiRect> _markerRect;
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  float _fadeTime = 0.0f;
  float _fadeDelay = 0.0f;
  Engine::RoutineHandle _fade;
  Engine::Vector2 _fullscreen;
  bool _fullscreenTaken = false;
};

}  // namespace Vexalo
