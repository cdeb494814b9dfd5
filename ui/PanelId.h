// PanelId: the identifiers of the game's panels (full screens and pop-ups).
#pragma once

#include <cstdint>

namespace Modules::UI {

enum class PanelId : std::int32_t {
  Loading = 0,
  MainMenu = 1,
  LevelWin = 2,
  LevelLose = 3,
  GameScreen = 4,
  Settings = 5,
  NoMoreLevels = 6,
  Tips = 7,
  NeedMoreCoins = 8,
  SkipLevel = 9,
  RateUs = 10,
  Map = 11,
  Location = 12,
  OutOfCoins = 13,
};

}  // namespace Modules::UI
