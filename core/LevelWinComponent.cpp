/*
 * Runs the win panel as a chain that OnEnable starts: a timed routine writes the caption, swaps
 * the mark for the panel, and then pays hammers. From there control passes to the progress bar,
 * whose callback picks the buttons, or straight to the buttons when there is no bar or no further
 * stage. The stored completed-level number drives the caption, the figure shown and the hammer
 * pay, so it must already include the win when the panel is enabled.
 */
#include "core/LevelWinComponent.h"

#include "core/GameEvents.h"
#include "core/GameSystem.h"
#include "core/LevelCounter.h"
#include "map/LocationStages.h"
#include "persistence/Saves.h"
#include "platform/scene/Random.h"
#include "platform/scene/World.h"
#include "platform/services/Localization.h"
#include "ui/SoundSystem.h"
#include "ui/TextFormat.h"

namespace Vexalo {

namespace {

// An unset or vanished node is skipped, so a scene may leave out optional parts.
void SetActive(const Engine::Ref<Engine::SceneNode>& node, bool active) {
  if (Engine::SceneNode* target = node.Get()) target->SetActive(active);
}

void SetActive(const std::vector<Engine::Ref<Engine::SceneNode>>& nodes, bool active) {
  for (const auto& node : nodes) SetActive(node, active);
}

}  // namespace

// Call before the component is enabled, since the sequence reads these fields from its first step.
void LevelWinComponent::Configure(Parts parts) {
  _congratsText = parts.CongratsText;
  _subtitleText = parts.SubtitleText;
  _levelText = parts.LevelText;
  _stringsTitle = std::move(parts.StringsTitle);
  _stringsSubTitle = std::move(parts.StringsSubTitle);
  _mapManager = parts.Map;
  _progressBar = parts.ProgressBar;
  _nextLevelButton = parts.NextLevelButton;
  _openLocationButton = parts.OpenLocationButton;
  _correctIcon = parts.CorrectIcon;
  _winPanel = std::move(parts.WinPanel);
  _disableOnExit = std::move(parts.DisableOnExit);
  _delay = parts.Delay;
  _claps = parts.Claps;
  _boy = parts.Boy;
  _title = parts.Title;
  _defaultTitlePosition = parts.DefaultTitlePosition;
  _buildTitlePosition = parts.BuildTitlePosition;
  _flags = parts.Flags;
  _rewardCoinsButton = parts.RewardCoinsButton;
}

void LevelWinComponent::OnEnable() { StartRoutine(WinSequence()); }

void LevelWinComponent::OnDisable() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->MusicFadeOut();
  SetActive(_disableOnExit, false);
}

Engine::Routine LevelWinComponent::WinSequence() {
  if (Engine::TextLabel* caption = _levelText.Get()) {
    const auto* localization = GetWorld().GetSystem<Engine::Localization>();
    caption->SetText(Modules::UI::FillPlaces(
        Engine::LocalizedText::TextOr(localization, LevelCounter::TextKey, LevelCounter::EnglishText),
        {std::to_string(Saves::LevelComplete().Value())}));
  }
  SetActive(_winPanel, false);
  SetActive(_correctIcon, true);
  co_await Engine::WaitSeconds(_delay);

  SetActive(_winPanel, true);
  SetActive(_correctIcon, false);
  ShowCongratulation();
  // 5 completed levels show the boy, 6 the clapping figure.
  const bool odd = Saves::LevelComplete().Value() % 2 != 0;
  if (Engine::Animator* claps = _claps.Get()) {
    claps->Node().SetActive(!odd);
    if (!odd) claps->SetTrigger("Play");
  }
  SetActive(_boy, odd);
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySound(SoundEvent::Applause);
  RaiseOnHub(&GameEvents::OnDestroyLevel);
  ShowBuildingProgress();
}

void LevelWinComponent::ShowCongratulation() {
  // Without titles both labels keep their text, and no draw is made from an empty range.
  if (_stringsTitle.empty()) return;
  Engine::Random random(GetWorld().GetRandom().DrawSeed());
  const int count = static_cast<int>(_stringsTitle.size());
  // The initial -1 matches no index, so the first draw stands. Later a repeat is redrawn; with a
  // single title the count test stops that loop, which could otherwise never end.
  int index = random.Range(0, count);
  while (count > 1 && index == _previousRand) index = random.Range(0, count);
  _previousRand = index;

  const auto* localization = GetWorld().GetSystem<Engine::Localization>();
  const auto at = static_cast<std::size_t>(index);
  if (Engine::TextLabel* title = _congratsText.Get())
    title->SetText(Engine::LocalizedText{_stringsTitle[at]}.Text(localization));
  // The subtitle shares the title's index. With 5 titles and 3 subtitles, index 4 clears the label
  // so no earlier subtitle stays beside the new title.
  if (Engine::TextLabel* subtitle = _subtitleText.Get())
    subtitle->SetText(at < _stringsSubTitle.size() ? Engine::LocalizedText{_stringsSubTitle[at]}.Text(localization)
                                                   : std::string());
}

void LevelWinComponent::ShowBuildingProgress() {
  // Having no map manager or no current location counts as a finished location.
  const LocationPtr location = _mapManager ? _mapManager->GetCurrentLocation() : nullptr;
  const LocationLevel* next = location ? NextStage(*location, CurrentStage(LoadLocationRecord(*location))) : nullptr;
  if (next == nullptr) {
    SetActive(_flags, true);
    if (Engine::UiRect* title = _title.Get()) title->SetLocalPosition(_defaultTitlePosition);
    SetActive(_rewardCoinsButton, true);
    StartRoutine(ShowNextLevelButton());
    return;
  }

  if (Engine::UiRect* title = _title.Get()) title->SetLocalPosition(_buildTitlePosition);
  const GameSettings* settings = GameSystem::Instance().GameSettings();
  // Read before paying, so the bar can start at the old balance. With 4 hammers, a pay of 3 and a
  // cost of 7, the bar runs from 4 to 7 and the stage is ready.
  const std::int32_t from = Saves::Hammer().Value();
  Saves::Hammer().Add(settings ? settings->HammersFor(Saves::LevelComplete().Value()) : 0);
  const std::int32_t to = Saves::Hammer().Value();
  const bool readyToBuild = to >= next->Cost();
  LocationProgressBar* bar = _progressBar.Get();
  if (bar == nullptr) {
    ProgressShown(readyToBuild);
    return;
  }
  bar->Node().SetActive(true);
  // The callback holds a reference it tests, not a bare this, because the bar may finish after
  // this component is gone.
  bar->Init(from, to, next->Cost(), ProgressBarDelay, [self = Engine::Ref<LevelWinComponent>(this), readyToBuild] {
    if (LevelWinComponent* win = self.Get()) win->ProgressShown(readyToBuild);
  });
}

void LevelWinComponent::ProgressShown(bool readyToBuild) {
  if (readyToBuild) {
    SetActive(_openLocationButton, true);
    SetActive(_rewardCoinsButton, false);
    return;
  }
  SetActive(_rewardCoinsButton, true);
  StartRoutine(ShowNextLevelButton());
}

Engine::Routine LevelWinComponent::ShowNextLevelButton() {
  co_await Engine::WaitSeconds(NextLevelButtonDelay);
  SetActive(_nextLevelButton, true);
}

}  // namespace Vexalo
