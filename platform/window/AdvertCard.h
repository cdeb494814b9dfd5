// AdvertCard: what the window shows for the simulated advert on screen. An opaque full-screen card
// in the game's colours (nothing of the game shows through, and no touch reaches it): a white panel
// with the advert's title, the line "the advert ends in" over the seconds left, a progress bar that
// fills over the countdown, a modest "reward granted" once a rewarded video has been watched to the
// end, and a close button drawn like the game's buttons (a rounded blue button with its label, grey
// while the advert may not be closed yet).
//
// A text wider than its row is drawn smaller so that it stays inside the panel. Every text is a
// translation key of the world's localisation (AdvertCard::Keys), so the card speaks
// the player's language. The layout is a pure function of the drawable size, so the window draws and
// hit-tests the same rectangles and tests can check them: the panel keeps a portrait shape centred on
// any window, and every piece lies inside it, apart from the others.
#pragma once

#include "platform/render/Renderer.h"
#include "platform/services/AdMediation.h"

#include <string>

namespace Engine {

class Localization;

namespace AdvertCard {

/// The translation keys of the card's texts.
struct Keys {
  static constexpr const char* Title = "ad_title";
  static constexpr const char* RewardedTitle = "ad_title_rewarded";
  static constexpr const char* EndsIn = "ad_wait";
  static constexpr const char* RewardGranted = "ad_reward_granted";
  static constexpr const char* Close = "ad_close";
};

/// The card's rectangles, in pixels from the top-left of the drawable area.
struct Layout {
  PixelRect Panel;
  PixelRect Title;
  PixelRect EndsIn;
  PixelRect Countdown;
  PixelRect Bar;
  PixelRect Reward;
  PixelRect Close;
  /// Text sizes in pixels, and the panel's and buttons' corner radius.
  int TitleSize = 0;
  int LineSize = 0;
  int CountdownSize = 0;
  int Corner = 0;
};

/// The card's texts for one frame; an empty text is not drawn.
struct Texts {
  std::string Title;
  std::string EndsIn;
  std::string Countdown;
  std::string Reward;
  std::string Close;
  /// How much of the bar is filled, 0 to 1.
  float Progress = 0.0f;
  bool CanClose = false;
};

/// Where each piece goes on a drawable area of `size` pixels.
Layout LayOut(Vector2Int size);
/// The texts for `advert`, translated by `localization` (null: the keys themselves).
Texts TextsFor(const AdvertView& advert, const Localization* localization);
/// Draws the card (opaque, over everything on the renderer's target).
void Draw(Renderer& renderer, Vector2Int size, const AdvertView& advert, const Localization* localization);

}  // namespace AdvertCard
}  // namespace Engine
