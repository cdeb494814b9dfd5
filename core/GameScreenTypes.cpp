/*
 * Ties the names that content uses to the C++ classes, fields and methods behind the game screen.
 * The free function at the end is the way in and hands the registry to a struct of static
 * functions, which holds no state and makes one chain of calls per component. The quoted strings
 * are what content sees, so a member can be renamed in C++ without touching content as long as its
 * string stays the same.
 */
#include "core/GameScreenTypes.h"

#include "core/BackButton.h"
#include "core/CoinsButton.h"
#include "core/CoinsCounter.h"
#include "core/GameScreenBackButton.h"
#include "core/GameScreenComponent.h"
#include "core/NeedMoreCoinsComponent.h"
#include "core/OutOfCoinsComponent.h"
#include "core/RestartLevelButton.h"
#include "core/SkipLevelButton.h"
#include "core/SkipLevelComponent.h"
#include "core/TipButton.h"
#include "core/TipComponent.h"
#include "core/TipsPanelComponent.h"
#include "platform/content/Registry.h"
#include "platform/services/ServiceTypes.h"

namespace Vexalo {

/// Reaches the private editor-set fields of the game screen's types. The controller's level
/// record, the revealed-tip count, the offered coins and the out-of-coins action are run-time state
/// handed over by the opener, not editor-set, and are not registered.
struct GameScreenTypes {
  // Shared by the three priced buttons: _text and _coin are named through CostButton, so their
  // pointers are written once, while OnClick is taken from T so that each button binds its own
  // action.
  template <typename T>
  static void RegisterCostButton(Engine::Registry& registry, const char* name) {
    registry.Component<T>(name)
        .Field("_text", &CostButton::_text)
        .Field("_coin", &CostButton::_coin)
        .Method("OnClick", &T::OnClick);
  }

  // The private fields are reachable through friendship, which names this struct in namespace
  // Vexalo; moved into an unnamed namespace it would be a different type and lose that access.
  static void Register(Engine::Registry& registry) {
    using Modules::UI::IDataConsumer;
    RegisterCostButton<TipButton>(registry, "TipButton");
    RegisterCostButton<SkipLevelButton>(registry, "SkipLevelButton");
    RegisterCostButton<RestartLevelButton>(registry, "RestartLevelButton");
    registry.Component<GameScreenBackButton>("GameScreenBackButton").Method("OnClick", &GameScreenBackButton::OnClick);
    registry.Component<BackButton>("BackButton").Method("OnClick", &BackButton::OnClick);
    registry.Component<CoinsButton>("CoinsButton").Method("OnClick", &CoinsButton::OnClick);
    registry.Component<CoinsCounter>("CoinsCounter")
        .Field("_text", &CoinsCounter::_text)
        .Field("_coinTarget", &CoinsCounter::_coinTarget)
        .Field("_countDuration", &CoinsCounter::_countDuration);
    // No fields here: the level record arrives through IDataConsumer, so without that entry
    // content would not show this component as a taker of panel data. BackButton is the one
    // operation offered for binding.
    registry.Component<GameScreenComponent>("GameScreenComponent")
        .Method("BackButton", &GameScreenComponent::BackButton)
        .Implements<IDataConsumer>("IDataConsumer");
    // Not a data consumer, because TipsPanelComponent::SetData fills each row directly after
    // instantiating it from the _tip template.
    registry.Component<TipComponent>("TipComponent")
        .Field("_rectTransform", &TipComponent::_rectTransform)
        .Field("_tipNumber", &TipComponent::_tipNumber)
        .Field("_tipInfo", &TipComponent::_tipInfo)
        .Field("_hideTip", &TipComponent::_hideTip)
        .Method("HideTip", &TipComponent::HideTip);
    // _tipStep drives both the frame height and the row offsets. With a step of 100 and three tips
    // the frame grows by 200 and the rows sit 0, 100 and 200 below their authored position.
    registry.Component<TipsPanelComponent>("TipsPanelComponent")
        .Field("_rectTransform", &TipsPanelComponent::_rectTransform)
        .Field("_tipsContainer", &TipsPanelComponent::_tipsContainer)
        .Field("_tip", &TipsPanelComponent::_tip)
        .Field("_tipStep", &TipsPanelComponent::_tipStep)
        .Field("_watchButton", &TipsPanelComponent::_watchButton)
        .Field("_okButton", &TipsPanelComponent::_okButton)
        .Method("TipFree", &TipsPanelComponent::TipFree)
        .Method("Close", &TipsPanelComponent::Close)
        .Implements<IDataConsumer>("IDataConsumer");
    registry.Component<SkipLevelComponent>("SkipLevelComponent")
        .Method("SkipButton", &SkipLevelComponent::SkipButton)
        .Method("ClosePanel", &SkipLevelComponent::ClosePanel)
        .Implements<IDataConsumer>("IDataConsumer");
    // Takes no panel data: OnEnable reads the amount from the game settings and the balance from
    // Coins.
    registry.Component<NeedMoreCoinsComponent>("NeedMoreCoinsComponent")
        .Field("_coinsText", &NeedMoreCoinsComponent::_coinsText)
        .Field("_balanceText", &NeedMoreCoinsComponent::_balanceText)
        .Field("_balanceKey", &NeedMoreCoinsComponent::_balanceKey)
        .Method("WatchRewardedVideo", &NeedMoreCoinsComponent::WatchRewardedVideo)
        .Method("ClosePanel", &NeedMoreCoinsComponent::ClosePanel);
    // The text behind _reasonKey is filled with two values in a fixed order, the price first and
    // the balance second.
    registry.Component<OutOfCoinsComponent>("OutOfCoinsComponent")
        .Field("_infoText", &OutOfCoinsComponent::_infoText)
        .Field("_reasonText", &OutOfCoinsComponent::_reasonText)
        .Field("_reasonKey", &OutOfCoinsComponent::_reasonKey)
        .Method("WatchRewardedVideo", &OutOfCoinsComponent::WatchRewardedVideo)
        .Method("ClosePanel", &OutOfCoinsComponent::ClosePanel)
        .Implements<IDataConsumer>("IDataConsumer");
  }
};

void RegisterGameScreenTypes(Engine::Registry& registry) { GameScreenTypes::Register(registry); }

}  // namespace Vexalo
