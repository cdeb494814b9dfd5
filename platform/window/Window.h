// Window: the desktop program's window. It opens an SDL2 window (resizable, portrait), draws the
// attached world into it with a Renderer in the world's render phase, draws the advert overlay of the
// simulated ad service over it, and pumps SDL events into the world's Input.
//
// The desktop input mapping (PumpEvents):
// - the left mouse button is finger 0; with Ctrl held when it goes down, a second finger (1) follows
//   the mouse mirrored about the screen's centre, so one mouse can pinch and rotate;
// - touch-screen fingers are fingers too (the lowest id not in use);
// - keys go to Input::SetKey, except three: S shakes the device (ten frames of ±3 g sideways, then
//   a frame at rest, as a script's `shake`), O turns it to the next orientation (Portrait,
//   LandscapeLeft, PortraitUpsideDown, LandscapeRight), Escape closes the window (in the browser,
//   where a page cannot close itself, Escape is a plain key);
// - closing the window ends the loop (PumpEvents returns false);
// - minimising or hiding the window (in the browser: the page hidden behind another tab or in a
//   minimised browser) pauses the game, and restoring and showing it resumes the game, once each
//   (PauseReasons): the attached world's components hear of it through their OnApplicationPause, a
//   log line gives the game time, and the loop runs no game frame while Paused() (so game time and
//   the game's timers stand still);
// - while an advert is on screen, touches go to the overlay only: its close button ends the advert
//   (AdMediationService::CloseAdvert) once it may be closed. A script's touches reach the card only
//   when the service presents adverts interactively; with adverts that close by themselves a
//   script's touches go to the game, as they do headless.
// SDL counts pixels from the top-left, y down; Input from the bottom-left, y up: the pump converts.
// The world's Screen size follows the window's drawable size. In the browser the window is the
// page's canvas: the page sizes it with CSS, and SDL makes its drawable size that size times the
// device pixel ratio (the window is resizable and high-density), again whenever either changes.
//
// EventFeed() is the input path for scripts played in the window: every touch, key and sensor change
// becomes an SDL event (SDL_PushEvent: finger events of a script touch device whose finger ids are
// kept, key events marked as the script's, so that S, O and Escape reach the game as plain keys, and
// user events for the accelerometer and orientation) that the next PumpEvents feeds to Input exactly
// as the direct path would.
//
// Without a display (neither DISPLAY nor WAYLAND_DISPLAY set, unless SDL_VIDEODRIVER names a driver,
// or SDL's video cannot start or make a window) Open fails with a message and does not wait for one.
// So it does when no real window can be shown: a display named but not answering makes SDL fall back
// to its off-screen or dummy driver, which Open accepts only when SDL_VIDEODRIVER asks for it.
// One window at a time; everything on the main thread. Destroy the attached world before the window.
#pragma once

#include "platform/render/Renderer.h"
#include "platform/scene/Vector.h"
#include "platform/window/InputFeed.h"
#include "platform/window/PauseReasons.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

struct SDL_Window;
union SDL_Event;

namespace Engine {

class Input;
class World;

struct WindowSettings {
  std::string Title = "Vexalo";
  /// The window's size in screen units at start-up: portrait.
  Vector2Int Size{540, 960};
};

class Window {
 public:
  /// Opens the window, or returns null and sets `error` to one line saying why (no display, or SDL
  /// could not make the window). PNG sprite paths are relative to `contentFolder`.
  static std::unique_ptr<Window> Open(const WindowSettings& settings, const std::filesystem::path& contentFolder,
                                      std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Draws `world` into the window from now on (in its render phase), sets its Screen to the
  /// drawable size and feeds its Input. The world must have the UI and input layers installed.
  void Attach(World& world);

  /// Handles the pending SDL events (see the top of this file) and advances a shake in progress.
  /// False once the window was closed or Escape was pressed; the loop should end.
  bool PumpEvents();
  /// Draws the advert overlay when an advert is on screen, and shows the frame.
  void Present();
  /// Draws the attached world and the overlay again and writes them as a PNG file (the window's own
  /// picture is not changed until the next frame is presented).
  bool Screenshot(const std::filesystem::path& file, std::string* error = nullptr);

  /// The centre of the advert card's close button in Input's points (bottom-left, y up) while a card
  /// is on screen, and whether it may be closed now; nothing when no advert is on screen.
  struct AdvertClose {
    Vector2 Centre;
    bool CanClose = false;
  };
  std::optional<AdvertClose> AdvertCloseButton() const;

  /// True while the window is minimised or hidden: the loop should run no game frame.
  bool Paused() const { return _pause.Paused(); }
  /// How many times the game has been paused so far: a loop that sees it change knows it was paused
  /// since its last frame, even when the pause began and ended within one PumpEvents.
  std::int64_t Pauses() const { return _pauses; }

  /// The feed that turns script input into SDL events (see the top of this file).
  InputFeed& EventFeed();
  Renderer& GetRenderer() { return *_renderer; }
  /// The drawable size in pixels.
  Vector2Int DrawableSize() const;

 private:
  class EventFeedImpl;
  struct RenderLink;
  Window() = default;

  void Handle(const SDL_Event& event);
  void SetPauseReason(PauseReasons::Reason reason, bool holds);
  void HandleKey(const SDL_Event& event);
  bool OverlayTouch(Vector2 topLeftPixels, bool fromScript);
  void DrawOverlay();
  void UpdateScreenSize();
  int FreeFinger() const;
  Vector2 ToInput(float x, float y) const;  // top-left pixels to Input's
  Vector2 Mirrored(Vector2 input) const;

  SDL_Window* _window = nullptr;
  SDL_Renderer* _target = nullptr;
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<EventFeedImpl> _feed;
  std::shared_ptr<RenderLink> _link;
  World* _world = nullptr;
  Input* _input = nullptr;
  bool _open = true;
  PauseReasons _pause;
  std::int64_t _pauses = 0;
  bool _mouseDown = false;
  bool _mirrored = false;
  int _shakeFrames = 0;
  std::map<std::pair<long long, long long>, int> _fingers;  // (touch device, finger) to Input finger
  std::deque<Vector3> _pendingAcceleration;                 // the script's readings, in event order
};

}  // namespace Engine
