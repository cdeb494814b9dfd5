/*
 * Runs the game's window on SDL: opens it, turns mouse, touch, key and window events into calls on
 * the world's Input, and lays the advert card over the game. Open makes everything; Attach then
 * ties in a world, whose render phase draws through a RenderLink that the destructor cuts.
 * PumpEvents passes waiting events to Handle, and a script's input goes the same way, since
 * EventFeedImpl pushes marked events into SDL's queue. Present draws the card last and shows the
 * frame. Input counts pixels from the bottom-left, SDL and the card from the top-left, so
 * positions pass through ToInput.
 */
#include "platform/window/Window.h"

#include "platform/input/Input.h"
#include "platform/input/ShakeBurst.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Localization.h"
#include "platform/ui/Screen.h"
#include "platform/window/AdvertCard.h"

#include <SDL.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Engine {
namespace {

// Marks the SDL events a script made: its touch device, and its key events.
constexpr SDL_TouchID ScriptTouchDevice = 0x56584C4F;  // "VXLO"
constexpr Uint32 ScriptKeyMark = 0x56584C4F;
// User event codes: a new accelerometer reading (the values wait in the window's queue), and an
// orientation (code OrientationCode + the DeviceOrientation value).
constexpr Sint32 AccelerationCode = 1;
// Lies well above AccelerationCode, so Handle can tell an orientation by `code >= OrientationCode`
// and get its value back by subtraction.
constexpr Sint32 OrientationCode = 100;

// The static registers the type once, at the first call. Pushing and handling both ask here, so
// they compare the same number.
Uint32 UserEventType() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

// Holds the keys that the range arithmetic in FromSdl and ToSdl does not cover. It is searched in
// both directions and the first match wins, so a key should appear once on each side.
constexpr std::pair<SDL_Keycode, KeyCode> KeyTable[] = {
    {SDLK_SPACE, KeyCode::Space},       {SDLK_RETURN, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},     {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},           {SDLK_DELETE, KeyCode::Delete},
    {SDLK_LEFT, KeyCode::LeftArrow},    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_UP, KeyCode::UpArrow},        {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LSHIFT, KeyCode::LeftShift},  {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},      {SDLK_RALT, KeyCode::RightAlt},
};

// Letters, digits and function keys are mapped by their distance from the first of the run: SDLK_c
// is 2 after SDLK_a and gives KeyCode::A + 2. This needs the KeyCode runs to be as unbroken as
// SDL's. A key without a mapping gives None, which HandleKey drops.
KeyCode FromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  for (const auto& [sdl, code] : KeyTable)
    if (sdl == key) return code;
  return KeyCode::None;
}

// The inverse of FromSdl. A key without a counterpart gives SDLK_UNKNOWN; its event is still
// pushed, but FromSdl turns it into None and it has no effect.
SDL_Keycode ToSdl(KeyCode key) {
  const int k = static_cast<int>(key);
  if (key >= KeyCode::A && key <= KeyCode::Z) return SDLK_a + (k - static_cast<int>(KeyCode::A));
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) return SDLK_0 + (k - static_cast<int>(KeyCode::Alpha0));
  if (key >= KeyCode::F1 && key <= KeyCode::F12) return SDLK_F1 + (k - static_cast<int>(KeyCode::F1));
  for (const auto& [sdl, code] : KeyTable)
    if (code == key) return sdl;
  return SDLK_UNKNOWN;
}

// The orientation the O key turns to next.
DeviceOrientation NextOrientation(DeviceOrientation current) {
  switch (current) {
    case DeviceOrientation::Portrait:
      return DeviceOrientation::LandscapeLeft;
    case DeviceOrientation::LandscapeLeft:
      return DeviceOrientation::PortraitUpsideDown;
    case DeviceOrientation::PortraitUpsideDown:
      return DeviceOrientation::LandscapeRight;
    // Closes the circle after LandscapeRight, and brings an orientation not listed above back to
    // Portrait.
    default:
      return DeviceOrientation::Portrait;
  }
}

}  // namespace

// Ties the world's render phase to the window's renderer; the window cuts it when it goes.
struct Window::RenderLink {
  Renderer* Target = nullptr;
};

namespace {
// Draws the world through a pointer to the window's pointer, not through a copy of it: when the
// window clears RenderLink::Target, the next Render sees null and does nothing. The shared link
// keeps that slot in memory even when the world outlives the window.
class RenderPhase final : public WorldSystem {
 public:
  RenderPhase(World& world, std::shared_ptr<void> link, Renderer** target)
      : _world(&world), _link(std::move(link)), _target(target) {}
  void Render() override {
    if (*_target != nullptr) (*_target)->Draw(*_world);
  }

 private:
  World* _world;
  std::shared_ptr<void> _link;  // keeps *_target alive
  Renderer** _target;
};
}  // namespace

// The calls only queue events; Input changes when PumpEvents next runs. Going through SDL's queue
// keeps a script's touches, keys and sensor readings in the order they were sent, and puts them
// through the same checks in Handle.
class Window::EventFeedImpl final : public InputFeed {
 public:
  explicit EventFeedImpl(Window& window) : _window(&window) {}

  void PressTouch(int fingerId, Vector2 position) override { PushFinger(SDL_FINGERDOWN, fingerId, position); }
  void MoveTouch(int fingerId, Vector2 position) override { PushFinger(SDL_FINGERMOTION, fingerId, position); }
  // The interface gives no position for a release, so the last one pushed is sent again. Handle
  // moves the touch before releasing it, and any other position would make the finger jump at the
  // end.
  void ReleaseTouch(int fingerId) override { PushFinger(SDL_FINGERUP, fingerId, _last[fingerId]); }
  void SetKey(KeyCode key, bool down) override {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = ToSdl(key);
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    // The mark lets HandleKey pass this key straight to the game. Without it a script's Escape
    // would close a desktop window, and its S and O would shake and turn the device.
    event.key.keysym.unused = ScriptKeyMark;
    SDL_PushEvent(&event);
  }
  // The reading waits in a queue beside the events, and one event is pushed for each. Handle takes
  // the oldest reading per event, so several sent between two pumps are applied in order.
  void SetAcceleration(Vector3 g) override {
    _window->_pendingAcceleration.push_back(g);
    PushUser(AccelerationCode);
  }
  void SetDeviceOrientation(DeviceOrientation orientation) override {
    PushUser(OrientationCode + static_cast<Sint32>(orientation));
  }

 private:
  // Turns Input's bottom-left pixels into SDL's touch coordinates, 0 to 1 from the top-left. On a
  // 400 × 800 drawing area (100, 600) becomes (0.25, 0.25); Handle scales that to (100, 200), and
  // ToInput gives (100, 600) again. DrawableSize is at least 1 × 1, so the divisions hold.
  void PushFinger(Uint32 type, int fingerId, Vector2 position) {
    const Vector2Int size = _window->DrawableSize();
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = ScriptTouchDevice;
    event.tfinger.fingerId = fingerId;
    event.tfinger.x = position.x / static_cast<float>(size.x);
    event.tfinger.y = (static_cast<float>(size.y) - position.y) / static_cast<float>(size.y);
    event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    _last[fingerId] = position;
    SDL_PushEvent(&event);
  }
  void PushUser(Sint32 code) {
    SDL_Event event{};
    event.type = UserEventType();
    event.user.code = code;
    SDL_PushEvent(&event);
  }

  Window* _window;
  std::map<int, Vector2> _last;
};

// Returns null and fills `error` when a step fails. Before the Window object exists, a started
// video system must be shut down by hand; afterwards each early return runs the destructor, which
// undoes as much as was made.
std::unique_ptr<Window> Window::Open(const WindowSettings& settings, const std::filesystem::path& contentFolder,
                                     std::string& error) {
#if defined(__linux__)
  // Asked before SDL starts, to give a plain message when no variable names a display. Setting
  // SDL_VIDEODRIVER skips the test, so a run without a display can still choose its driver.
  if (std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr) {
    error = "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = fmt::format("there is no display: the video system did not start ({})", SDL_GetError());
    return nullptr;
  }
  // When DISPLAY or WAYLAND_DISPLAY names a server that does not answer, SDL falls back to a driver
  // that draws nowhere, and the game would run unseen until killed. Those drivers are only taken
  // when SDL_VIDEODRIVER asks for them (the tests do).
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if (std::getenv("SDL_VIDEODRIVER") == nullptr && (driver == "offscreen" || driver == "dummy")) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // Names whichever variables are set: with both, the message ends in "DISPLAY=:0 or
    // WAYLAND_DISPLAY=wayland-0", and with one of them the " or " is left out.
    error = fmt::format("no real window can be shown: no display server answers at {}{}{}", x11 ? "DISPLAY=" : "",
                        x11 ? x11 : "", wayland ? fmt::format("{}WAYLAND_DISPLAY={}", x11 ? " or " : "", wayland) : "");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  std::unique_ptr<Window> window(new Window());
  window->_window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     settings.Size.x, settings.Size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window->_window == nullptr) {
    error = fmt::format("there is no display: no window could be made ({})", SDL_GetError());
    return nullptr;
  }
  // SDL looks at this hint when a texture is created, so it has to be set before the Renderer
  // makes any.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window->_target = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_ACCELERATED);
  // Software drawing is the fallback for machines where no accelerated renderer can be made.
  if (window->_target == nullptr) window->_target = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_SOFTWARE);
  if (window->_target == nullptr) {
    error = fmt::format("the window cannot be drawn into ({})", SDL_GetError());
    return nullptr;
  }
  window->_renderer = std::make_unique<Renderer>(window->_target, contentFolder);
  // The feed keeps a plain pointer to the window. That pointer stays good when the unique_ptr is
  // handed to the caller, because the object itself does not move.
  window->_feed = std::make_unique<EventFeedImpl>(*window);
  window->_link = std::make_shared<RenderLink>();
  window->_link->Target = window->_renderer.get();
  // Making the window showed it, hid it and showed it again (SDL makes it anew for an accelerated
  // renderer): those events say nothing about the player, and would pause and resume the game at
  // once. The screen's size is read when a world is attached.
  SDL_FlushEvent(SDL_WINDOWEVENT);
  return window;
}

InputFeed& Window::EventFeed() { return *_feed; }

// Takes things down in the reverse order of their making: the Renderer goes before the SDL
// renderer it draws with, and that before its window. The null checks are needed because Open also
// ends here after failing half-way, when some of these were not made yet.
Window::~Window() {
  if (_link) _link->Target = nullptr;  // a world that outlives the window draws nothing more
  _renderer.reset();
  if (_target != nullptr) SDL_DestroyRenderer(_target);
  if (_window != nullptr) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The world is kept as a plain pointer, so it must stay alive for as long as this window pumps
// events or draws. The new RenderPhase shares ownership of the link, not of the window.
void Window::Attach(World& world) {
  _world = &world;
  _input = Input::Of(world);
  world.AddSystem<RenderPhase>(world, _link, &_link->Target);
  UpdateScreenSize();
}

// The size in pixels, which on a high-density screen is larger than the window's own units. It is
// never below 1 × 1, also when SDL cannot tell, so callers may divide by it.
Vector2Int Window::DrawableSize() const {
  int width = 0, height = 0;
  if (_target == nullptr || SDL_GetRendererOutputSize(_target, &width, &height) != 0) return {1, 1};
  return {std::max(width, 1), std::max(height, 1)};
}

void Window::UpdateScreenSize() {
  if (_world == nullptr) return;
  if (Screen* screen = _world->GetSystem<Screen>()) screen->SetSize(DrawableSize());
}

// Flips y between top-left and bottom-left pixels; on a height of 800, 200 becomes 600. The same
// sum works in either direction.
Vector2 Window::ToInput(float x, float y) const { return {x, static_cast<float>(DrawableSize().y) - y}; }

// Reflects a point through the centre of the screen, which makes the second finger of a pinch: on
// 400 × 800, (100, 600) gives (300, 200). The fingers draw apart or together as the mouse leaves
// or nears the centre.
Vector2 Window::Mirrored(Vector2 input) const {
  const Vector2Int size = DrawableSize();
  return {static_cast<float>(size.x) - input.x, static_cast<float>(size.y) - input.y};
}

// Finds the lowest id that neither the mouse nor a touch holds. The mouse has 0, and 1 as well
// while mirrored; with a plain mouse press and one touch on 1, the next touch gets 2.
int Window::FreeFinger() const {
  for (int id = 0;; ++id) {
    const bool mouse = _mouseDown && (id == 0 || (id == 1 && _mirrored));
    const bool taken =
        mouse || std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& f) { return f.second == id; });
    if (!taken) return id;
  }
}

bool Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
  // Plays one reading of the shake per pump, from index 0 up to Frames - 1 as the counter runs
  // down. It comes after the events, so during a shake it replaces a reading that a script sent in
  // the same pump.
  if (_shakeFrames > 0 && _input != nullptr) {
    _input->SetAcceleration(ShakeBurst::Reading(ShakeBurst::Frames - _shakeFrames--));
  }
  return _open;
}

// Acts only when the paused state really changes. Minimising and then hiding pauses at the first
// call and does nothing at the second; showing the window again is silent too, and the restore
// that clears the last reason resumes the game.
void Window::SetPauseReason(PauseReasons::Reason reason, bool holds) {
  const std::optional<bool> change = _pause.Set(reason, holds);
  if (!change) return;
  // Counted even before a world is attached; the log line and ApplicationPause need one.
  if (*change) ++_pauses;
  if (_world == nullptr) return;
  const double gameTime = _world->GetTime().GameTime();
  if (*change)
    Log::Info("Window: the game is paused (the window is {}) at {:.3f} s of game time",
              reason == PauseReasons::Reason::Minimised ? "minimised" : "hidden", gameTime);
  else
    Log::Info("Window: the game resumes at {:.3f} s of game time", gameTime);
  // The game's components hear of it (the advertising module passes it on to the ad service).
  _world->ApplicationPause(*change);
}

// The order matters: closing, window events and keys come before the test for `_input`, so the
// window can be closed, resized and paused without a world. Touches, the mouse and sensor events
// need Input.
void Window::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    _open = false;
    return;
  }
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        UpdateScreenSize();
        break;
      // The game pauses (see Paused()); a maximised window is not minimised either.
      case SDL_WINDOWEVENT_MINIMIZED:
        SetPauseReason(PauseReasons::Reason::Minimised, true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        SetPauseReason(PauseReasons::Reason::Minimised, false);
        break;
      case SDL_WINDOWEVENT_HIDDEN:
        SetPauseReason(PauseReasons::Reason::Hidden, true);
        break;
      case SDL_WINDOWEVENT_SHOWN:
        SetPauseReason(PauseReasons::Reason::Hidden, false);
        break;
      case SDL_WINDOWEVENT_CLOSE:
        _open = false;
        break;
      default:
        break;
    }
    return;
  }
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    HandleKey(event);
    return;
  }
  if (_input == nullptr) return;
  if (event.type == UserEventType()) {
    if (event.user.code == AccelerationCode && !_pendingAcceleration.empty()) {
      _input->SetAcceleration(_pendingAcceleration.front());
      _pendingAcceleration.pop_front();
    } else if (event.user.code >= OrientationCode) {
      _input->SetDeviceOrientation(static_cast<DeviceOrientation>(event.user.code - OrientationCode));
    }
    return;
  }

  // The mouse is in window units; the drawing in pixels (they differ on high-density screens).
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
  const Vector2Int pixels = DrawableSize();
  // With a window 800 units wide drawn at 1600 pixels the scale is 2, so a click at x = 100 lands
  // on pixel 200.
  const float scaleX = static_cast<float>(pixels.x) / static_cast<float>(std::max(windowWidth, 1));
  const float scaleY = static_cast<float>(pixels.y) / static_cast<float>(std::max(windowHeight, 1));
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      // SDL also sends mouse events made from touches, marked SDL_TOUCH_MOUSEID. They are dropped
      // here because the same touch arrives as a finger event and would otherwise be pressed
      // twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || _mouseDown) return;
      const Vector2 at{static_cast<float>(event.button.x) * scaleX, static_cast<float>(event.button.y) * scaleY};
      // Asked before `_mouseDown` is set: a click taken by the advert leaves it false, and the
      // motion and release that follow are then ignored as well.
      if (OverlayTouch(at, /*fromScript=*/false)) return;
      _mouseDown = true;
      // Ctrl is read once, at the press. Letting go of it during the drag changes nothing, so the
      // second finger is sure to get its release.
      _mirrored = (SDL_GetModState() & KMOD_CTRL) != 0;
      const Vector2 point = ToInput(at.x, at.y);
      _input->PressTouch(0, point);
      if (_mirrored) _input->PressTouch(1, Mirrored(point));
      return;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) return;
      const Vector2 point =
          ToInput(static_cast<float>(event.motion.x) * scaleX, static_cast<float>(event.motion.y) * scaleY);
      _input->MoveTouch(0, point);
      if (_mirrored) _input->MoveTouch(1, Mirrored(point));
      return;
    }
    case SDL_MOUSEBUTTONUP: {
      // A release does not ask OverlayTouch. A press that began before an advert came up still
      // ends, and Input is not left with a finger held down.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      if (!_mouseDown) return;
      const Vector2 point =
          ToInput(static_cast<float>(event.button.x) * scaleX, static_cast<float>(event.button.y) * scaleY);
      // Moves first, so the touch ends where the button was let go and not at the last motion
      // event.
      _input->MoveTouch(0, point);
      _input->ReleaseTouch(0);
      if (_mirrored) {
        _input->MoveTouch(1, Mirrored(point));
        _input->ReleaseTouch(1);
      }
      _mouseDown = _mirrored = false;
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool script = event.tfinger.touchId == ScriptTouchDevice;
      // The device is part of the key because two devices can use the same finger id; it also
      // keeps a script's fingers apart from a real touch screen's.
      const auto key =
          std::make_pair(static_cast<long long>(event.tfinger.touchId), static_cast<long long>(event.tfinger.fingerId));
      const Vector2 at{event.tfinger.x * static_cast<float>(pixels.x), event.tfinger.y * static_cast<float>(pixels.y)};
      const Vector2 point = ToInput(at.x, at.y);
      if (event.type == SDL_FINGERDOWN) {
        if (OverlayTouch(at, script)) return;
        // A script's fingers keep their ids; a touch screen's take the lowest free one.
        const int finger = script ? static_cast<int>(event.tfinger.fingerId) : FreeFinger();
        _fingers[key] = finger;
        _input->PressTouch(finger, point);
        return;
      }
      const auto found = _fingers.find(key);
      // A finger with no entry came down on the advert or was never seen coming down, so the rest
      // of its gesture is ignored.
      if (found == _fingers.end()) return;
      _input->MoveTouch(found->second, point);
      if (event.type == SDL_FINGERUP) {
        _input->ReleaseTouch(found->second);
        // Gives the id back, so FreeFinger can hand it to the next touch.
        _fingers.erase(found);
      }
      return;
    }
    default:
      return;
  }
}

void Window::HandleKey(const SDL_Event& event) {
  const bool down = event.type == SDL_KEYDOWN;
  const SDL_Keycode sym = event.key.keysym.sym;
  // Only a player's keys go through this block. Key repeat is dropped, so a held key is one press,
  // and the window's own keys return on both down and up, so the game does not get a release
  // without its press.
  if (event.key.keysym.unused != ScriptKeyMark) {
    if (event.key.repeat != 0) return;
      // The desktop's own keys: close, shake, turn.
      // A page cannot close itself: in the browser Escape is the game's key.
#if !defined(__EMSCRIPTEN__)
    if (sym == SDLK_ESCAPE) {
      if (down) _open = false;
      return;
    }
#endif
    if (sym == SDLK_s) {
      // Only starts the countdown; PumpEvents plays the readings. Pressing S again during a shake
      // starts it over.
      if (down) _shakeFrames = ShakeBurst::Frames;
      return;
    }
    if (sym == SDLK_o) {
      if (down && _input != nullptr) _input->SetDeviceOrientation(NextOrientation(_input->Orientation()));
      return;
    }
  }
  const KeyCode key = FromSdl(sym);
  if (key != KeyCode::None && _input != nullptr) _input->SetKey(key, down);
}

// True means the touch is used up and must not reach the game. The position is in top-left pixels,
// as the card's rectangles are, not in Input's y-up form. While an advert takes touches this holds
// anywhere on the screen, also when it may not be closed yet.
bool Window::OverlayTouch(Vector2 topLeftPixels, bool fromScript) {
  auto* ads = _world != nullptr ? _world->GetSystem<AdMediationService>() : nullptr;
  if (ads == nullptr) return false;
  // Adverts that close by themselves cover the game for a moment only; a script then plays as it
  // does headless, where nothing takes its touches.
  if (fromScript && ads->GetPresentation() == AdMediationService::Presentation::Automatic) return false;
  const auto advert = ads->CurrentAdvert();
  if (!advert) return false;
  // On 1000 × 1200 pixels a unit is min(1000 / 10, 1200 / 12) = 100, which puts the panel at (50,
  // 100) and the button at (270, 860), 460 wide and 160 high.
  const PixelRect close = AdvertCard::LayOut(DrawableSize()).Close;
  if (advert->CanClose && close.Contains(static_cast<int>(topLeftPixels.x), static_cast<int>(topLeftPixels.y)))
    ads->CloseAdvert();
  return true;  // the advert covers the game: nothing below it is touched
}

// Gives the button's centre in the y-up pixels that the event feed takes: on 1000 × 1200 the
// centre (500, 940) from the top becomes (500, 260). Nothing is returned without a world, an ad
// service or a current advert.
std::optional<Window::AdvertClose> Window::AdvertCloseButton() const {
  const auto* ads = _world != nullptr ? _world->GetSystem<AdMediationService>() : nullptr;
  const auto advert = ads != nullptr ? ads->CurrentAdvert() : std::nullopt;
  if (!advert) return std::nullopt;
  const PixelRect close = AdvertCard::LayOut(DrawableSize()).Close;
  const Vector2 centre = ToInput(static_cast<float>(close.X) + static_cast<float>(close.Width) / 2.0f,
                                 static_cast<float>(close.Y) + static_cast<float>(close.Height) / 2.0f);
  return AdvertClose{centre, advert->CanClose};
}

void Window::DrawOverlay() {
  auto* ads = _world != nullptr ? _world->GetSystem<AdMediationService>() : nullptr;
  const auto advert = ads != nullptr ? ads->CurrentAdvert() : std::nullopt;
  if (!advert) return;
  // An advert can only have come from a world, so `_world` needs no further test here. The
  // Localization may be null, in which case the card shows the translation keys.
  AdvertCard::Draw(*_renderer, DrawableSize(), *advert, _world->GetSystem<Localization>());
}

// The world must have drawn before this, through its render phase; the card then goes on top, and
// the finished frame is shown.
void Window::Present() {
  DrawOverlay();
  SDL_RenderPresent(_target);
}

// Draws the frame again because SDL does not promise what the back buffer holds after a present.
// The picture is read before any new present and includes the advert card.
bool Window::Screenshot(const std::filesystem::path& file, std::string* error) {
  if (_world != nullptr) _renderer->Draw(*_world);
  DrawOverlay();
  return _renderer->Screenshot(file, error);
}

}  // namespace Engine
