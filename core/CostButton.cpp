#include "core/CostButton.h"

#include "core/Coins.h"
#include "core/GameSystem.h"
#include "persistence/Saves.h"
#include "platform/scene/World.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"

#include <string>

namespace Vexalo {

void CostButton::OnEnable() {
  Subscribe(Saves::SoftCurrency().OnChanged, &CostButton::BalanceChanged);
  RefreshPrice();
}

void CostButton::RefreshPrice() {
  const GameSettings* settings = GameSystem::Instance().GameSettings();
  if (settings == nullptr) return;
  const std::int32_t cost = Cost(*settings);
  if (_text)
    _text->SetText(
        cost <= 0 ? Engine::LocalizedText::TextOr(GetWorld().GetSystem<Engine::Localization>(), FreeKey, FreeText())
                  : std::to_string(cost));
  if (_coin) _coin->SetActive(cost > 0);
  BalanceChanged(Coins::Balance());
}

// The balance is stored before its change is raised, so the coin rules read it as it now is.
void CostButton::BalanceChanged(std::int32_t) {
  const GameSettings* settings = GameSystem::Instance().GameSettings();
  if (settings == nullptr) return;
  if (auto* button = GetComponent<Engine::Button>()) button->SetDimmed(!Coins::CanAfford(Cost(*settings)));
}

}  // namespace Vexalo
