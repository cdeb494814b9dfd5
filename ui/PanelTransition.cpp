/*
 * Scales and fades a panel in frame by frame, and on closing builds a sibling node that plays the
 * reverse. The resting scale is captured once and elapsed time drives everything after it, so
 * enabling rewinds the clock and disabling jumps it to the end. For the closing half, the children
 * move to the copy, which then runs on its own clock and destroys itself, so the move has to
 * happen before the pop-up is destroyed.
 */
#include "ui/PanelTransition.h"

#include <algorithm>
#include "platform/scene/World.h"
#include "platform/ui/Image.h"

namespace Modules::UI {
namespace {

// Ease-out (quadratic): quick at first, settling gently.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace

Engine::UiRect* PanelTransition::Scaled() const { return _scaled ? _scaled.Get() : Engine::UiRect::Find(Node()); }

void PanelTransition::Awake() {
  // Each later scale is a multiple of this one reading, so it must be taken before the first
  // Apply; reading an already shrunken rectangle would make the panel smaller at every opening.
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
  // The sum may overshoot the duration. Apply clamps it, so the last step lands exactly at rest
  // before Running turns false.
  _elapsed += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
  Apply(_elapsed);
}

void PanelTransition::Apply(float elapsed) {
  // Halfway through the default 0.18 s, 0.09 / 0.18 = 0.5 eases to 0.75, giving a scale of 0.92 +
  // 0.08 * 0.75 = 0.98 and an alpha of 0.75. A duration of 0 skips the division.
  const float t = _duration > 0.0f ? EaseOut(std::clamp(elapsed / _duration, 0.0f, 1.0f)) : 1.0f;
  if (Engine::UiRect* rect = Scaled()) {
    const float scale = _startScale + (1.0f - _startScale) * t;
    rect->SetLocalScale({_restScale.x * scale, _restScale.y * scale, _restScale.z});
  }
  if (_canvasGroup) _canvasGroup->SetAlpha(_startAlpha + (1.0f - _startAlpha) * t);
}

Engine::SceneNode* PanelTransition::PlayOut() {
  Engine::SceneNode* parent = Node().Parent();
  if (_duration <= 0.0f || parent == nullptr || !Node().ActiveInHierarchy()) return nullptr;
  Engine::World& world = GetWorld();
  Engine::SceneNode& image = world.CreateNode(Node().Name() + " closing", parent);
  image.SetSiblingIndex(Node().SiblingIndex() + 1);
  if (const Engine::UiRect* from = Engine::UiRect::Find(Node())) {
    Engine::UiRect& to = Engine::UiRect::Of(image);
    to.SetAnchors(from->AnchorMin(), from->AnchorMax());
    to.SetPivot(from->Pivot());
    to.SetSizeDelta(from->SizeDelta());
    to.SetAnchoredPosition(from->AnchoredPosition());
    to.SetLocalEulerAngles(from->LocalEulerAngles());
    // The current scale is copied, not the resting one, so a pop-up closed while still easing in
    // shrinks on from where it is.
    to.SetLocalScale(from->LocalScale());
  }
  if (const auto* backdrop = GetComponent<Engine::Image>()) {
    auto& copy = image.AddComponent<Engine::Image>();
    copy.SetSprite(backdrop->GetSprite());
    copy.SetColor(backdrop->GetColor());
    copy.SetType(backdrop->Type());
    copy.SetPreserveAspect(backdrop->PreserveAspect());
    copy.SetRaycastTarget(false);
  }
  auto& group = image.AddComponent<Engine::CanvasGroup>();
  group.SetAlpha(_canvasGroup ? _canvasGroup->Alpha() : 1.0f);
  group.SetBlocksRaycasts(false);
  group.SetInteractable(false);
  // The scaled rectangle moves along when it is one of the children (a pop-up's window).
  Engine::UiRect* scaled = _scaled ? _scaled.Get() : nullptr;
  for (Engine::SceneNode* child : Node().Children()) child->SetParent(&image);
  // This test only works after the children have moved: a scaled rectangle that is unset, or is
  // not under the copy by now, is replaced by the copy's own.
  if (scaled == nullptr || !scaled->Node().IsSelfOrDescendantOf(image)) scaled = &Engine::UiRect::Of(image);
  // Configure reads the rectangle's scale as its starting point, so the copy's scale must be set
  // by now. The scale the panel opened from becomes the one the after-image ends at.
  image.AddComponent<PanelAfterImage>().Configure(&group, scaled, _duration, _startScale, group.Alpha());
  return &image;
}

void DestroyPopUp(Engine::SceneNode& popUp) {
  // A second close in the same frame stops here and leaves no second after-image.
  if (popUp.IsDestroyPending()) return;
  if (auto* transition = popUp.GetComponent<PanelTransition>()) transition->PlayOut();
  popUp.GetWorld().Destroy(popUp);
}

void PanelAfterImage::Update() {
  _elapsed += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
  const float t = _duration > 0.0f ? std::clamp(_elapsed / _duration, 0.0f, 1.0f) : 1.0f;
  // At half time eased is 0.25, so alpha is at 75% of its start and an end scale of 0.92 gives 1 -
  // 0.08 * 0.25 = 0.98.
  const float eased = t * t;  // ease-in: leaves gently, then quickly
  if (_canvasGroup) _canvasGroup->SetAlpha(_startAlpha * (1.0f - eased));
  if (_scaled) {
    const float scale = 1.0f + (_endScale - 1.0f) * eased;
    _scaled->SetLocalScale({_startScale.x * scale, _startScale.y * scale, _startScale.z});
  }
  if (t >= 1.0f && !Node().IsDestroyPending()) GetWorld().Destroy(Node());
}

}  // namespace Modules::UI
