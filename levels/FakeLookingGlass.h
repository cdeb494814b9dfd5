// FakeLookingGlass: a magnifying glass that is a trap. Pressing its handle shows the glass under the
// finger and it follows the finger while dragged; when the finger lifts, the glass disappears and the
// mistake marker is shown at _mistakePoint. Every use of the glass is a mistake.
#pragma once

#include "levels/LevelsTypes.h"
#include "logic/UserMistakeMarker.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

class FakeLookingGlass : public Engine::Component,
                         public Engine::IPointerDownHandler,
                         public Engine::IDragHandler,
                         public Engine::IPointerUpHandler {
 public:
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  /// Puts the glass at the pointer's full-screen point.
  void Place(const Engine::PointerEvent& event);

  Engine::Ref<Engine::UiRect> _lookingGlass;
  Engine::Ref<Engine::UiRect> _fullscreen;
  Engine::Ref<Vexalo::UserMistakeMarker> _mistakeMarker;
  Engine::Ref<Engine::SceneNode> _mistakePoint;
};
