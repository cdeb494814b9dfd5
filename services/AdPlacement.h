// AdPlacement: the place in the game that asks for an advert. Its name, as text, is what the
// analytics events carry.
#pragma once

#include <cstdint>
#include <string_view>

namespace Vexalo {

enum class AdPlacement : std::int32_t {
  PlayLevel = 0,      // the interstitial when a level starts
  NeedMoreCoins = 1,  // the rewarded video for coins (need-more-coins and out-of-coins panels)
  LevelWin = 2,       // the rewarded video for extra coins on the level-win screen
  Tips = 3,           // the rewarded video for a free tip
  BuildLocation = 4,  // the rewarded video that pays for a premium building
  Banner = 20,
  DebugPanel = 21,
  Unknown = 22,  // no advert asked for since the last advert event
};

/// The enumerator's name ("PlayLevel", …, "Unknown"); "Unknown" for a value outside the list.
constexpr std::string_view AdPlacementName(AdPlacement placement) {
  switch (placement) {
    case AdPlacement::PlayLevel:
      return "PlayLevel";
    case AdPlacement::NeedMoreCoins:
      return "NeedMoreCoins";
    case AdPlacement::LevelWin:
      return "LevelWin";
    case AdPlacement::Tips:
      return "Tips";
    case AdPlacement::BuildLocation:
      return "BuildLocation";
    case AdPlacement::Banner:
      return "Banner";
    case AdPlacement::DebugPanel:
      return "DebugPanel";
    case AdPlacement::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

}  // namespace Vexalo
