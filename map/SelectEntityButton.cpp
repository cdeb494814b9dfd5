/*
 * Shows whether a choice is selected. SelectButton scales from the size OnEnable recorded, not
 * from the current one, so selecting twice does not grow the button twice.
 */
#include "map/SelectEntityButton.h"

#include "platform/ui/UiRect.h"

namespace Vexalo {

void SelectEntityButton::OnEnable() {
  if (const auto* rect = GetComponent<Engine::UiRect>()) _scale = rect->LocalScale();
  if (Engine::SceneNode* highlight = _select.Get(); highlight != nullptr && highlight->ActiveSelf())
    highlight->SetActive(false);
}

void SelectEntityButton::SelectButton(bool selected) {
  if (Engine::SceneNode* highlight = _select.Get()) highlight->SetActive(selected);
  if (auto* rect = GetComponent<Engine::UiRect>()) rect->SetLocalScale(selected ? _scale * SelectedScale : _scale);
}

void SelectEntityButton::SetPremium() {
  // Builds on the text already there, so the label's text has to be set first.
  if (Engine::TextLabel* label = _text.Get()) label->SetText(label->Text() + " <sprite=0>");
}

}  // namespace Vexalo
