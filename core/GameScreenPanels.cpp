// The game screen's pop-ups: the tips list and its rows, the skip confirmation, need-more-coins and
// out-of-coins. Each is a single panel that destroys its own node when it closes; a pop-up that has
// begun to close ignores further presses.
#include "core/Coins.h"
#include "core/GameEvents.h"
#include "core/GameSystem.h"
#include "core/NeedMoreCoinsComponent.h"
#include "core/OutOfCoinsComponent.h"
#include "core/PanelData.h"
#include "core/SkipLevelComponent.h"
#include "core/TipComponent.h"
#include "core/TipsPanelComponent.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/services/Localization.h"
#include "services/AdvertisingAdapter.h"
#include "ui/PanelTransition.h"
#include "ui/TextFormat.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Vexalo {
namespace {

// Asks for a rewarded video; without an advertising adapter nothing happens (as when no video is
// available).
void ShowRewardedVideo(std::function<void()> reward, AdPlacement placement) {
  if (AdvertisingAdapter* ads = GameSystem::Instance().AdvertisingAdapter())
    ads->ShowRewardedVideo(std::move(reward), placement);
}

// Destroys a pop-up's node unless it is already on its way out, leaving the after-image of its
// transition (if it has one) to fade.
void ClosePopUp(Engine::Component& popUp) { Modules::UI::DestroyPopUp(popUp.Node()); }

bool Closing(const Engine::Component& popUp) { return popUp.Node().IsDestroyPending(); }

}  // namespace

// ---- Tips ------------------------------------------------------------------------------------------------

void TipComponent::HideTip(bool hide) {
  if (_hideTip) _hideTip->SetActive(hide);
}

void TipsPanelComponent::SetData(const Modules::UI::IDataProvider& data) {
  const auto* hints = FindPanelData<std::vector<Engine::LocalizedText>>(data);
  if (hints == nullptr) {
    Engine::Log::Error("Tips doesn't exist");
    return;
  }
  const long long revealUpTo = data.GetData<std::int32_t>();
  const long long count = static_cast<long long>(hints->size());

  // The frame holds one row as authored; it grows by one step for every further row.
  if (_rectTransform && count > 1) {
    Engine::Vector2 size = _rectTransform->SizeDelta();
    size.y += _tipStep * static_cast<float>(count - 1);
    _rectTransform->SetSizeDelta(size);
  }

  if (count > 0 && (!_tip || !_tipsContainer)) Engine::Log::Error("Tips panel has no tip template or container");
  const Engine::Localization* localization = GetWorld().GetSystem<Engine::Localization>();
  for (long long i = 0; i < count && _tip && _tipsContainer; ++i) {
    Engine::SceneNode& row = GetWorld().Instantiate(*_tip, _tipsContainer.Get());
    TipComponent* tip = row.GetComponent<TipComponent>();
    if (tip == nullptr) {
      Engine::Log::Error("Tip template has no TipComponent");
      GetWorld().Destroy(row);
      return;
    }
    if (Engine::TextLabel* number = tip->TipNumber())
      number->SetText(Modules::UI::FillPlaces(Engine::LocalizedText::TextOr(localization, TipNumberKey, TipNumberText),
                                              {std::to_string(i + 1)}));
    const bool revealed = i <= revealUpTo;
    if (Engine::TextLabel* info = tip->TipInfo())
      info->SetText(revealed ? (*hints)[static_cast<std::size_t>(i)].Text(localization) : std::string());
    tip->HideTip(!revealed);
    Engine::UiRect& rect = tip->RectTransform() ? *tip->RectTransform() : Engine::UiRect::Of(row);
    Engine::Vector2 position = rect.AnchoredPosition();
    position.y -= _tipStep * static_cast<float>(i);
    rect.SetAnchoredPosition(position);
  }

  if (_watchButton) _watchButton->SetActive(revealUpTo + 1 < count);
}

void TipsPanelComponent::TipFree() {
  if (Closing(*this)) return;
  ShowRewardedVideo(
      [panel = Engine::Ref<TipsPanelComponent>(this)] {
        RaiseOnHub(&GameEvents::OnTipFree);
        if (panel) panel->Close();
      },
      AdPlacement::Tips);
}

void TipsPanelComponent::Close() { ClosePopUp(*this); }

// ---- Skip confirmation -----------------------------------------------------------------------------------

void SkipLevelComponent::SetData(const Modules::UI::IDataProvider& data) {
  if (LevelInfoPtr info = data.GetData<LevelInfoPtr>()) _levelInfo = std::move(info);
}

void SkipLevelComponent::SkipButton() {
  if (Closing(*this)) return;
  const GameSettings* settings = GameSystem::Instance().GameSettings();
  if (!_levelInfo || settings == nullptr) {
    Engine::Log::Error("Skip level: no level to skip");
  } else if (!Coins::TrySkipLevel(_levelInfo, settings->SkipLevelCost())) {
    RaiseOnHub(&GameEvents::OnNeedMoreCoins);
  }
  ClosePanel();
}

void SkipLevelComponent::ClosePanel() { ClosePopUp(*this); }

// ---- Need more coins -------------------------------------------------------------------------------------

void NeedMoreCoinsComponent::OnEnable() {
  const GameSettings* settings = GameSystem::Instance().GameSettings();
  _coins = settings ? settings->BaseRewardedAmount() : 0;
  if (_coinsText) _coinsText->SetText(std::to_string(_coins));
  if (_balanceText)
    _balanceText->SetText(Modules::UI::FillPlaces(_balanceKey.Text(GetWorld().GetSystem<Engine::Localization>()),
                                                  {std::to_string(Coins::Balance())}));
}

void NeedMoreCoinsComponent::WatchRewardedVideo() {
  if (Closing(*this)) return;
  // The amount travels with the reward step: a player who watched the video gets the coins even if
  // the pop-up is gone by the time the reward arrives.
  ShowRewardedVideo(
      [amount = _coins, panel = Engine::Ref<NeedMoreCoinsComponent>(this)] {
        Coins::Grant(amount);
        if (panel) panel->ClosePanel();
      },
      AdPlacement::NeedMoreCoins);
}

void NeedMoreCoinsComponent::ClosePanel() { ClosePopUp(*this); }

// ---- Out of coins ----------------------------------------------------------------------------------------

void OutOfCoinsComponent::SetData(const Modules::UI::IDataProvider& data) {
  if (const auto* callback = FindPanelData<std::function<void()>>(data)) _callback = *callback;
  if (const auto* question = FindPanelData<std::string>(data))
    if (_infoText) _infoText->SetText(*question);
  if (const auto* price = FindPanelData<std::int32_t>(data))
    if (_reasonText)
      _reasonText->SetText(Modules::UI::FillPlaces(_reasonKey.Text(GetWorld().GetSystem<Engine::Localization>()),
                                                   {std::to_string(*price), std::to_string(Coins::Balance())}));
}

void OutOfCoinsComponent::WatchRewardedVideo() {
  if (Closing(*this)) return;
  // As with coins, the action travels with the reward step rather than with the pop-up.
  ShowRewardedVideo(
      [action = _callback, panel = Engine::Ref<OutOfCoinsComponent>(this)] {
        if (action) action();
        if (panel) panel->ClosePanel();
      },
      AdPlacement::NeedMoreCoins);
}

void OutOfCoinsComponent::ClosePanel() { ClosePopUp(*this); }

}  // namespace Vexalo
