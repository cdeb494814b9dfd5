/*
 * Builds the tip rows from the panel's data, then trades a rewarded video for a hub event and
 * closes. SetData expects a freshly built panel, because it adds to the frame's current height and
 * appends rows to the container.
 */
#include "core/TipsPanelComponent.h"

#include "core/GameEvents.h"
#include "core/PanelData.h"
#include "core/PopUp.h"
#include "core/TipComponent.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/services/Localization.h"
#include "ui/TextFormat.h"

#include <string>
#include <vector>

namespace Vexalo {

void TipsPanelComponent::SetData(const Modules::UI::IDataProvider& data) {
  const auto* hints = FindPanelData<std::vector<Engine::LocalizedText>>(data);
  if (hints == nullptr) {
    Engine::Log::Error("Tips doesn't exist");
    return;
  }
  // Widened to 64 bits so that revealUpTo + 1 below cannot overflow, even for the largest 32-bit
  // index.
  const long long revealUpTo = data.GetData<std::int32_t>();
  const long long count = static_cast<long long>(hints->size());

  // The frame holds one row as authored; it grows by one step for every further row.
  if (_rectTransform && count > 1) {
    Engine::Vector2 size = _rectTransform->SizeDelta();
    // With three tips and a step of 150 the frame grows by 300.
    size.y += _tipStep * static_cast<float>(count - 1);
    _rectTransform->SetSizeDelta(size);
  }

  // An empty hint list needs no template, so that case is not an error.
  if (count > 0 && (!_tip || !_tipsContainer)) Engine::Log::Error("Tips panel has no tip template or container");
  const Engine::Localization* localization = GetWorld().GetSystem<Engine::Localization>();
  for (long long i = 0; i < count && _tip && _tipsContainer; ++i) {
    Engine::SceneNode& row = GetWorld().Instantiate(*_tip, _tipsContainer.Get());
    TipComponent* tip = row.GetComponent<TipComponent>();
    if (tip == nullptr) {
      Engine::Log::Error("Tip template has no TipComponent");
      // The row already hangs in the container, so it must be removed before giving up.
      GetWorld().Destroy(row);
      return;
    }
    if (Engine::TextLabel* number = tip->TipNumber())
      number->SetText(Modules::UI::FillPlaces(Engine::LocalizedText::TextOr(localization, TipNumberKey, TipNumberText),
                                              {std::to_string(i + 1)}));
    // Both are zero-based: 0 reveals the first tip only, and -1 none.
    const bool revealed = i <= revealUpTo;
    if (Engine::TextLabel* info = tip->TipInfo())
      info->SetText(revealed ? (*hints)[static_cast<std::size_t>(i)].Text(localization) : std::string());
    tip->HideTip(!revealed);
    Engine::UiRect& rect = tip->RectTransform() ? *tip->RectTransform() : Engine::UiRect::Of(row);
    Engine::Vector2 position = rect.AnchoredPosition();
    // Offsets from the template's own position: at a step of 150 the third row sits 300 lower.
    position.y -= _tipStep * static_cast<float>(i);
    rect.SetAnchoredPosition(position);
  }

  // With three tips, index 1 gives 2 < 3 and shows the button; index 2 gives 3 < 3 and hides it.
  if (_watchButton) _watchButton->SetActive(revealUpTo + 1 < count);
}

void TipsPanelComponent::TipFree() {
  if (PopUp::Closing(*this)) return;
  // The panel may be gone when the reward arrives, so the callback holds a Ref and tests it; the
  // event is raised either way.
  PopUp::ShowRewardedVideo(
      [panel = Engine::Ref<TipsPanelComponent>(this)] {
        RaiseOnHub(&GameEvents::OnTipFree);
        if (panel) panel->Close();
      },
      AdPlacement::Tips);
}

void TipsPanelComponent::Close() { PopUp::Close(*this); }

}  // namespace Vexalo
