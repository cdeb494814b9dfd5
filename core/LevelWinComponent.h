// LevelWinComponent: the win sequence of the level-win panel, played each time the panel opens.
//
// 1. The caption reads "Level N" (N the stored completed-level number, already counting the level
//    just won); only the "correct" mark shows over the finished puzzle for `_delay` seconds of game
//    time.
// 2. The win panel's nodes appear (the mark goes) with a congratulation title and its subtitle,
//    drawn at random from a fresh generator seeded from the world's random source, never the same
//    index twice in a row while at least two titles exist; the boy figure for an odd level number,
//    the clapping figure (trigger "Play") for an even one; the applause sound; then OnDestroyLevel
//    takes the puzzle away.
// 3. Building progress: while the current location (map manager) has a stage after its current one,
//    the level's hammers are added to the stored balance and the progress bar rises from the old
//    balance to the new one towards that stage's cost; once it has, the open-location button shows
//    when the cost is reached (the extra-coins button hides, the next-level button stays as it was),
//    else the extra-coins button, and the next-level button 3 s later. A complete location earns no
//    hammers: the flags show, the title sits in its default place, the extra-coins button shows and
//    the next-level button 3 s later.
// When the panel closes the music fades back up (SoundSystem::MusicFadeOut) and the nodes of
// `_disableOnExit` are switched off; the sequence stops with the component.
#pragma once

#include "map/LocationProgressBar.h"
#include "map/MapManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Vector.h"
#include "platform/ui/Animator.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexalo {

class LevelWinComponent final : public Engine::Component {
 public:
  /// Seconds of game time between the progress bar's end and the next-level button.
  static constexpr float NextLevelButtonDelay = 3.0f;
  /// Seconds the progress bar waits before it fills.
  static constexpr float ProgressBarDelay = 1.0f;

  /// The editor fields, for scenes built by code and tests.
  struct Parts {
    Engine::Ref<Engine::TextLabel> CongratsText;
    Engine::Ref<Engine::TextLabel> SubtitleText;
    Engine::Ref<Engine::TextLabel> LevelText;
    std::vector<std::string> StringsTitle;
    std::vector<std::string> StringsSubTitle;
    Engine::Ref<Vexalo::MapManager> Map;
    Engine::Ref<LocationProgressBar> ProgressBar;
    Engine::Ref<Engine::SceneNode> NextLevelButton;
    Engine::Ref<Engine::SceneNode> OpenLocationButton;
    Engine::Ref<Engine::SceneNode> CorrectIcon;
    std::vector<Engine::Ref<Engine::SceneNode>> WinPanel;
    std::vector<Engine::Ref<Engine::SceneNode>> DisableOnExit;
    float Delay = 1.0f;
    Engine::Ref<Engine::Animator> Claps;
    Engine::Ref<Engine::SceneNode> Boy;
    Engine::Ref<Engine::UiRect> Title;
    Engine::Vector3 DefaultTitlePosition;
    Engine::Vector3 BuildTitlePosition;
    Engine::Ref<Engine::SceneNode> Flags;
    Engine::Ref<Engine::SceneNode> RewardCoinsButton;
  };
  void Configure(Parts parts);

  /// The congratulation index shown last (-1 before the first).
  std::int32_t PreviousIndex() const { return _previousRand; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct CoreTypes;
  Engine::Routine WinSequence();
  Engine::Routine ShowNextLevelButton();
  /// Picks the congratulation (see the top of this file) and shows it.
  void ShowCongratulation();
  /// Pays the hammers and moves the progress bar, or shows the complete location's decoration.
  void ShowBuildingProgress();
  /// The buttons once the progress bar has risen.
  void ProgressShown(bool readyToBuild);

  Engine::Ref<Engine::TextLabel> _congratsText;
  Engine::Ref<Engine::TextLabel> _subtitleText;
  Engine::Ref<Engine::TextLabel> _levelText;
  std::vector<std::string> _stringsTitle;
  std::vector<std::string> _stringsSubTitle;
  Engine::Ref<MapManager> _mapManager;
  Engine::Ref<LocationProgressBar> _progressBar;
  Engine::Ref<Engine::SceneNode> _nextLevelButton;
  Engine::Ref<Engine::SceneNode> _openLocationButton;
  Engine::Ref<Engine::SceneNode> _correctIcon;
  std::vector<Engine::Ref<Engine::SceneNode>> _winPanel;
  std::vector<Engine::Ref<Engine::SceneNode>> _disableOnExit;
  float _delay = 1.0f;
  Engine::Ref<Engine::Animator> _claps;
  Engine::Ref<Engine::SceneNode> _boy;
  Engine::Ref<Engine::UiRect> _title;
  Engine::Vector3 _defaultTitlePosition;
  Engine::Vector3 _buildTitlePosition;
  Engine::Ref<Engine::SceneNode> _flags;
  Engine::Ref<Engine::SceneNode> _rewardCoinsButton;

  std::int32_t _previousRand = -1;
};

}  // namespace Vexalo
