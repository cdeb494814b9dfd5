// PanelTransition: the short scale-and-fade with which a panel or a pop-up comes on screen. Each time
// its node becomes active it starts `_scaled` (a pop-up's window; unset: the panel's own rectangle)
// at `_startScale` of its resting scale and `_canvasGroup` at `_startAlpha`, and eases both to rest
// over `_duration` seconds of unscaled time, so an advert that holds the game's time scale at 0 does
// not freeze a panel half-shown.
//
// It is a look only: the panel is active, laid out and takes touches from its first frame (the panel
// stack's show and hide stay immediate), and its buttons are where they will rest at their centres
// once the scale has settled.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"

namespace Modules::UI {

class PanelTransition final : public Engine::Component {
 public:
  /// Seconds the transition takes (unscaled); 0 or less shows the panel at rest at once.
  float Duration() const { return _duration; }
  /// True while the panel is still easing in.
  bool Running() const { return _elapsed < _duration; }

  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::CanvasGroup> group, Engine::Ref<Engine::UiRect> scaled, float duration,
                 float startScale, float startAlpha) {
    _canvasGroup = group;
    _scaled = scaled;
    _duration = duration;
    _startScale = startScale;
    _startAlpha = startAlpha;
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend struct ScreenTypes;  // registers the editor-set fields with the content registry
  // Shows the transition at `elapsed` seconds in.
  void Apply(float elapsed);

  // The rectangle that scales: the one set, else the node's own.
  Engine::UiRect* Scaled() const;

  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  Engine::Ref<Engine::UiRect> _scaled;
  float _duration = 0.18f;
  float _startScale = 0.92f;
  float _startAlpha = 0.0f;

  Engine::Vector3 _restScale{1.0f, 1.0f, 1.0f};
  float _elapsed = 0.0f;
};

}  // namespace Modules::UI
