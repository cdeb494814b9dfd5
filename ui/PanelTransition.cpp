#include "ui/PanelTransition.h"

#include <algorithm>
#include "platform/scene/World.h"

namespace Modules::UI {
namespace {

// Ease-out (quadratic): quick at first, settling gently.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace

Engine::UiRect* PanelTransition::Scaled() const { return _scaled ? _scaled.Get() : Engine::UiRect::Find(Node()); }

void PanelTransition::Awake() {
  if (const Engine::UiRect* rect = Scaled()) _restScale = rect->LocalScale();
}

void PanelTransition::OnEnable() {
  _elapsed = 0.0f;
  Apply(_elapsed);
}

void PanelTransition::OnDisable() {
  // A panel hidden mid-way rests whole, so nothing else sees it scaled or faded.
  _elapsed = _duration;
  Apply(_elapsed);
}

void PanelTransition::Update() {
  if (!Running()) return;
  _elapsed += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
  Apply(_elapsed);
}

void PanelTransition::Apply(float elapsed) {
  const float t = _duration > 0.0f ? EaseOut(std::clamp(elapsed / _duration, 0.0f, 1.0f)) : 1.0f;
  if (Engine::UiRect* rect = Scaled()) {
    const float scale = _startScale + (1.0f - _startScale) * t;
    rect->SetLocalScale({_restScale.x * scale, _restScale.y * scale, _restScale.z});
  }
  if (_canvasGroup) _canvasGroup->SetAlpha(_startAlpha + (1.0f - _startAlpha) * t);
}

}  // namespace Modules::UI
