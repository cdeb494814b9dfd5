// PanelTransition: the short scale-and-fade with which a panel or a pop-up comes on screen. Each time
// its node becomes active it starts `_scaled` (a pop-up's window; unset: the panel's own rectangle)
// at `_startScale` of its resting scale and `_canvasGroup` at `_startAlpha`, and eases both to rest
// over `_duration` seconds of unscaled time, so an advert that holds the game's time scale at 0 does
// not freeze a panel half-shown.
//
// It is a look only: the panel is active, laid out and takes touches from its first frame (the panel
// stack's show and hide stay immediate), and its buttons are where they will rest at their centres
// once the scale has settled.
//
// A pop-up that closes by destroying its node goes at once too; PlayOut, called just before, leaves
// an after-image that fades and shrinks back over the same time: the pop-up's children move to a new
// node beside it (a copy of its rectangle and its image) that takes no touches and removes itself
// when the fade ends. Whatever looks for the pop-up finds it gone in the same frame as without it.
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

  /// Leaves the after-image of a closing pop-up (above); returns its node, or null when there is
  /// nothing to fade (no duration, no parent, inactive). Call it just before destroying the pop-up.
  Engine::SceneNode* PlayOut();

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

/// Destroys a pop-up's node (unless it is already on its way out), leaving the after-image of its
/// PanelTransition when it has one.
void DestroyPopUp(Engine::SceneNode& popUp);

/// The fading after-image PanelTransition::PlayOut leaves; it destroys its node once faded.
class PanelAfterImage final : public Engine::Component {
 public:
  void Configure(Engine::Ref<Engine::CanvasGroup> group, Engine::Ref<Engine::UiRect> scaled, float duration,
                 float endScale, float startAlpha) {
    _canvasGroup = group;
    _scaled = scaled;
    _duration = duration;
    _endScale = endScale;
    _startAlpha = startAlpha;
    if (_scaled) _startScale = _scaled->LocalScale();
  }

 protected:
  void Update() override;

 private:
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  Engine::Ref<Engine::UiRect> _scaled;
  float _duration = 0.0f;
  float _endScale = 1.0f;
  float _startAlpha = 1.0f;
  Engine::Vector3 _startScale{1.0f, 1.0f, 1.0f};
  float _elapsed = 0.0f;
};

}  // namespace Modules::UI
