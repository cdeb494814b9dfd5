#include "core/CoreTypes.h"

#include "core/DebugPanelButton.h"
#include "core/DestroyGameLevel.h"
#include "core/GameEvents.h"
#include "core/GameScreenTypes.h"
#include "core/GameSettings.h"
#include "core/Initialize.h"
#include "core/Level.h"
#include "core/LevelComponent.h"
#include "core/LevelCounter.h"
#include "core/LevelIdCounter.h"
#include "core/LevelManager.h"
#include "core/LevelWinComponent.h"
#include "core/LoadingSequence.h"
#include "core/NextLevelButton.h"
#include "core/NextLevelLabel.h"
#include "core/NoMoreLevelsOkButton.h"
#include "core/PlayLevelButton.h"
#include "core/RestartLevel.h"
#include "core/RewardCoinsButton.h"
#include "core/ShowDebugRestartLevelButton.h"
#include "core/StartUpSteps.h"
#include "platform/content/Registry.h"
// The content form of LocalizedText (Level's question and hints) must be seen wherever such a field
// is registered.
#include "platform/services/ServiceTypes.h"

namespace Vexalo {

/// Reaches the private editor-set fields of the core's types.
struct CoreTypes {
  static void Register(Engine::Registry& registry) {
    registry.Record<Vexalo::HammersPerLevel>("HammersPerLevel")
        .Field("LevelFrom", &HammersPerLevel::LevelFrom)
        .Field("LevelTo", &HammersPerLevel::LevelTo)
        .Field("Hammers", &HammersPerLevel::Hammers);
    registry.Asset<AdSettings>("AdSettings")
        .Field("_interstitialTimer", &AdSettings::_interstitialTimer)
        .Field("_levelNumber", &AdSettings::_levelNumber);
    registry.Asset<GameSettings>("GameSettings")
        .Field("_initCoins", &GameSettings::_initCoins)
        .Field("_showRateUsLevel", &GameSettings::_showRateUsLevel)
        .Field("_baseRewardedAmount", &GameSettings::_baseRewardedAmount)
        .Field("_winLevelRewardedAmount", &GameSettings::_winLevelRewardedAmount)
        .Field("_restartCost", &GameSettings::_restartCost)
        .Field("_tipCost", &GameSettings::_tipCost)
        .Field("_skipLevelCost", &GameSettings::_skipLevelCost)
        .Field("_hammersPerLevel", &GameSettings::_hammersPerLevel)
        .Field("_adSettings", &GameSettings::_adSettings);
    registry.Asset<Level>("Level")
        .Field("_id", &Level::_id)
        .Field("_levelComponent", &Level::_levelComponent)
        .Field("_target", &Level::_target)
        .Field("_hints", &Level::_hints);

    registry.Component<GameEvents>("GameEvents");
    registry.Component<LevelComponent>("LevelComponent")
        .Field("_canvas", &LevelComponent::_canvas)
        .Field("_levelQuestion", &LevelComponent::_levelQuestion);
    registry.Component<LevelManager>("LevelManager")
        .Field("_levels", &LevelManager::_levels)
        .Field("_camera", &LevelManager::_camera);
    registry.Component<PlayLevelButton>("PlayLevelButton").Method("OnClick", &PlayLevelButton::OnClick);
    registry.Component<NextLevelButton>("NextLevelButton")
        .Field("_showRateUs", &NextLevelButton::_showRateUs)
        .Method("OnClick", &NextLevelButton::OnClick);
    registry.Component<LevelWinComponent>("LevelWinComponent")
        .Field("_congratsText", &LevelWinComponent::_congratsText)
        .Field("_subtitleText", &LevelWinComponent::_subtitleText)
        .Field("_levelText", &LevelWinComponent::_levelText)
        .Field("_stringsTitle", &LevelWinComponent::_stringsTitle)
        .Field("_stringsSubTitle", &LevelWinComponent::_stringsSubTitle)
        .Field("_mapManager", &LevelWinComponent::_mapManager)
        .Field("_progressBar", &LevelWinComponent::_progressBar)
        .Field("_nextLevelButton", &LevelWinComponent::_nextLevelButton)
        .Field("_openLocationButton", &LevelWinComponent::_openLocationButton)
        .Field("_correctIcon", &LevelWinComponent::_correctIcon)
        .Field("_winPanel", &LevelWinComponent::_winPanel)
        .Field("_disableOnExit", &LevelWinComponent::_disableOnExit)
        .Field("_delay", &LevelWinComponent::_delay)
        .Field("_claps", &LevelWinComponent::_claps)
        .Field("_boy", &LevelWinComponent::_boy)
        .Field("_title", &LevelWinComponent::_title)
        .Field("_defaultTitlePosition", &LevelWinComponent::_defaultTitlePosition)
        .Field("_buildTitlePosition", &LevelWinComponent::_buildTitlePosition)
        .Field("_flags", &LevelWinComponent::_flags)
        .Field("_rewardCoinsButton", &LevelWinComponent::_rewardCoinsButton);
    registry.Component<RewardCoinsButton>("RewardCoinsButton")
        .Field("_getText", &RewardCoinsButton::_getText)
        .Field("_coinsFx", &RewardCoinsButton::_coinsFx)
        .Method("OnClick", &RewardCoinsButton::OnClick);
    registry.Component<RestartLevel>("RestartLevel").Method("OnClick", &RestartLevel::OnClick);
    registry.Component<ShowDebugRestartLevelButton>("ShowDebugRestartLevelButton")
        .Field("_button", &ShowDebugRestartLevelButton::_button);
    registry.Component<NoMoreLevelsOkButton>("NoMoreLevelsOkButton")
        .Field("_panel", &NoMoreLevelsOkButton::_panel)
        .Method("OnClick", &NoMoreLevelsOkButton::OnClick);
    registry.Component<DestroyGameLevel>("DestroyGameLevel").Method("DestroyLevel", &DestroyGameLevel::DestroyLevel);
    registry.Component<LevelCounter>("LevelCounter").Field("_text", &LevelCounter::_text);
    registry.Component<NextLevelLabel>("NextLevelLabel")
        .Field("_text", &NextLevelLabel::_text)
        .Field("_levelManager", &NextLevelLabel::_levelManager)
        .Field("_key", &NextLevelLabel::_key)
        .Field("_allPlayedKey", &NextLevelLabel::_allPlayedKey);
    registry.Component<LevelIdCounter>("LevelIdCounter").Field("_text", &LevelIdCounter::_text);
    registry.Component<DebugPanelButton>("DebugPanelButton")
        .Field("_button", &DebugPanelButton::_button)
        .Method("ShowDebugPanel", &DebugPanelButton::ShowDebugPanel);

    registry.Component<Initialize>("Initialize").Field("_settings", &Initialize::_settings);
    registry.Component<LoadingSequence>("LoadingSequence").Field("_sequences", &LoadingSequence::_sequences);
    registry.Record<OpenPanel>("OpenPanel").Field("_panelId", &OpenPanel::_panelId).MadeAs<ISequence>("ISequence");
    registry.Record<SetActiveObject>("SetActiveObject")
        .Field("_objects", &SetActiveObject::_objects)
        .Field("_setActive", &SetActiveObject::_setActive)
        .MadeAs<ISequence>("ISequence");
    registry.Record<StartGameFromLoading>("StartGameFromLoading").MadeAs<ISequence>("ISequence");
  }
};

void RegisterCoreTypes(Engine::Registry& registry) {
  CoreTypes::Register(registry);
  RegisterGameScreenTypes(registry);
}

}  // namespace Vexalo
