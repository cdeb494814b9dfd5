// The desktop window's input mapping, on SDL's dummy video driver (no display needed): the
// mouse as finger 0 with the y axis turned up, Ctrl for a mirrored second finger, the S, O and
// Escape keys, other keys passed on, closing the window, and an advert on screen taking the touches
// until its close button is pressed (drawn as an opaque card), lines and baked meshes drawn in the
// window as in the offscreen renderer, minimising and restoring reaching the game's components,
// minimising and hiding pausing the game once, and a display that does not answer refused rather
// than drawn off-screen.
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/services/AdMediation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/MeshFilter.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "platform/window/AdvertCard.h"
#include "platform/window/Window.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace Engine;

namespace {

/// Records every pause and resume it hears of.
class PauseRecorder : public Component {
 public:
  std::vector<bool> Heard;

 protected:
  void OnApplicationPause(bool paused) override { Heard.push_back(paused); }
};

class WindowInput : public ::testing::Test {
 protected:
  // The driver must be chosen before Window::Open starts SDL's video, which reads the variable
  // then.
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    window = Window::Open({}, "content", error);
    // Skipping returns from SetUp and leaves the test body unrun, so the tests may use window,
    // screen and input without null checks.
    if (window == nullptr) GTEST_SKIP() << "no window on the dummy video driver: " << error;
    // UI and input go into the world before the window is attached to it, and Input::Of comes
    // after InstallInput has put the input there.
    screen = &InstallUi(world);
    InstallInput(world);
    window->Attach(world);
    input = Input::Of(world);
    // The modifier state belongs to SDL, not to this fixture; a Ctrl left over would give the next
    // press a second finger.
    SDL_SetModState(KMOD_NONE);
  }

  /// Pumps the pushed events and runs the frame whose input phase applies them.
  bool Pump() {
    const bool open = window->PumpEvents();
    world.Frames(1);
    return open;
  }
  // Only queues the event; nothing reaches the input until the next pump. x and y count from the
  // top left, as SDL does.
  static void Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
      event.motion.state = SDL_BUTTON_LMASK;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&event);
  }
  static void Key(SDL_Keycode sym, SDL_Scancode code) {
    // Press and release land in the same pump, so a test that needs a key held must queue the
    // press alone.
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.type = type;
      event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.key.keysym.sym = sym;
      event.key.keysym.scancode = code;
      SDL_PushEvent(&event);
    }
  }

  std::unique_ptr<Window> window;  // declared first: the world goes before the window
  Testing::TestWorld world;
  Screen* screen = nullptr;
  Input* input = nullptr;
};

TEST_F(WindowInput, TheMouseIsFingerZeroCountedFromTheBottomLeft) {
  const Vector2Int size = window->DrawableSize();
  ASSERT_EQ(screen->Size(), size) << "the screen follows the window";
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 40);
  ASSERT_TRUE(Pump());
  ASSERT_EQ(input->TouchCount(), 1);
  EXPECT_EQ(input->Touches()[0].FingerId, 0);
  // SDL counts y downwards from the top, touches upwards from the bottom: 40 down becomes height −
  // 40.
  EXPECT_EQ(input->Touches()[0].Position, (Vector2{100.0f, static_cast<float>(size.y - 40)}));

  Mouse(SDL_MOUSEMOTION, 120, 60);
  ASSERT_TRUE(Pump());
  EXPECT_EQ(input->Touches()[0].Position, (Vector2{120.0f, static_cast<float>(size.y - 60)}));
  Mouse(SDL_MOUSEBUTTONUP, 120, 60);
  ASSERT_TRUE(Pump());
  // One more frame after the lift, so that a touch still listed in its ending frame is not
  // counted.
  world.Frames(1);
  EXPECT_EQ(input->TouchCount(), 0);
}

TEST_F(WindowInput, CtrlAtThePressAddsASecondFingerMirroredAboutTheCentre) {
  const Vector2Int size = window->DrawableSize();
  // The events from Mouse carry no modifiers, so Ctrl is set in SDL's own state, and must be set
  // before the pump that handles the press.
  SDL_SetModState(KMOD_LCTRL);
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 40);
  ASSERT_TRUE(Pump());
  SDL_SetModState(KMOD_NONE);  // held only as the button went down
  ASSERT_EQ(input->TouchCount(), 2);
  const Touch* mirrored = input->FindTouch(1);
  ASSERT_NE(mirrored, nullptr);
  // Mirrored on both axes: the first finger is at (100, height − 40), so the second is at (width −
  // 100, 40).
  EXPECT_EQ(mirrored->Position, (Vector2{static_cast<float>(size.x - 100), 40.0f}));

  Mouse(SDL_MOUSEMOTION, 110, 40);
  ASSERT_TRUE(Pump());
  EXPECT_EQ(input->FindTouch(1)->Position, (Vector2{static_cast<float>(size.x - 110), 40.0f}))
      << "it follows, mirrored";
  Mouse(SDL_MOUSEBUTTONUP, 110, 40);
  ASSERT_TRUE(Pump());
  world.Frames(1);
  EXPECT_EQ(input->TouchCount(), 0) << "both fingers lift";
}

TEST_F(WindowInput, STurnsIntoAShakeOTurnsTheDeviceAndOtherKeysReachTheGame) {
  Key(SDLK_s, SDL_SCANCODE_S);
  ASSERT_TRUE(Pump());
  // Only the strength is fixed, 3, whichever side the shake starts on.
  EXPECT_FLOAT_EQ(std::abs(input->Acceleration().x), 3.0f);
  EXPECT_FALSE(input->GetKey(KeyCode::S)) << "the shake key is the desktop's own";
  for (int frame = 0; frame < 11; ++frame) Pump();
  EXPECT_FLOAT_EQ(input->Acceleration().x, 0.0f) << "at rest after the burst";

  const DeviceOrientation before = input->Orientation();
  Key(SDLK_o, SDL_SCANCODE_O);
  ASSERT_TRUE(Pump());
  EXPECT_NE(input->Orientation(), before);

  // Pushed by hand without a release, as Key would lift the key again before GetKey is read.
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.state = SDL_PRESSED;
  down.key.keysym.sym = SDLK_SPACE;
  down.key.keysym.scancode = SDL_SCANCODE_SPACE;
  SDL_PushEvent(&down);
  ASSERT_TRUE(Pump());
  EXPECT_TRUE(input->GetKey(KeyCode::Space));
}

TEST_F(WindowInput, EscapeAndClosingTheWindowEndTheLoop) {
  Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(window->PumpEvents());

  // The first window is gone before the second opens, so the quit event meets a window that has
  // not yet been told to end.
  window.reset();
  std::string error;
  window = Window::Open({}, "content", error);
  ASSERT_NE(window, nullptr) << error;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window->PumpEvents());
}

TEST_F(WindowInput, AnAdvertOnScreenTakesTheTouchesAndItsCloseButtonInTheTopRightEndsIt) {
  auto& ads = world.AddSystem<AdMediationService>(AdPolicy::Reward, AdTiming::Immediate(),
                                                  AdMediationService::Presentation::Interactive);
  ads.Init("test-app-key", {"interstitial"});
  ads.LoadInterstitial();
  // Each request is drained before the next step, so its outcome is in place when the test goes
  // on.
  ads.Drain();
  ads.ShowInterstitial();
  ads.Drain();
  ASSERT_TRUE(ads.CurrentAdvert().has_value());

  const Vector2Int size = window->DrawableSize();
  // Press and release at the centre in one pump: the click must neither reach the game nor close
  // the advert.
  Mouse(SDL_MOUSEBUTTONDOWN, size.x / 2, size.y / 2);
  Mouse(SDL_MOUSEBUTTONUP, size.x / 2, size.y / 2);
  ASSERT_TRUE(Pump());
  EXPECT_EQ(input->TouchCount(), 0) << "the game under the advert is not touched";
  EXPECT_TRUE(ads.CurrentAdvert().has_value());

  // The card is opaque: nothing of the game (here a red clear colour) shows anywhere around it.
  window->GetRenderer().SetClearColor(Color{1, 0, 0, 1});
  const auto shot = std::filesystem::temp_directory_path() / ("vexalo-advert-" + std::to_string(::getpid()) + ".png");
  // Taking the screenshot draws the frame that ReadPixel then reads back; the file itself is not
  // examined.
  ASSERT_TRUE(window->Screenshot(shot));
  std::filesystem::remove(shot);
  for (const auto& [x, y] : {std::pair{1, 1}, std::pair{size.x - 2, size.y - 2}, std::pair{size.x / 2, 2}}) {
    const Color32 pixel = window->GetRenderer().ReadPixel(x, y);
    EXPECT_EQ(pixel.a, 255);
    EXPECT_LT(pixel.r, 100) << x << "," << y;
  }

  // The layout counts from the top left like the mouse, so the button's centre is pressed without
  // flipping y. The press alone ends the advert; no release is sent.
  const PixelRect close = AdvertCard::LayOut(size).Close;
  Mouse(SDL_MOUSEBUTTONDOWN, close.X + close.Width / 2, close.Y + close.Height / 2);
  ASSERT_TRUE(Pump());
  ads.Drain();
  EXPECT_FALSE(ads.CurrentAdvert().has_value());
  EXPECT_EQ(input->TouchCount(), 0);
}

TEST_F(WindowInput, ALineAndItsBakedMeshDrawInTheWindow) {
  SceneNode& canvasNode = world.CreateNode("Canvas");
  const Canvas& canvas = canvasNode.AddComponent<Canvas>();
  world.Frames(1);
  const CameraView view = canvas.View();
  const Vector2Int size = window->DrawableSize();
  const float cx = static_cast<float>(size.x) * 0.5f, cy = static_cast<float>(size.y) * 0.5f;
  // A white line 20 pixels wide across the middle, 200 pixels long, at the depth strokes are drawn at.
  const auto at = [&](float x, float y) {
    Vector3 p = view.ScreenToWorldPoint({x, y, 0});
    p.z = -10;
    return p;
  };
  SceneNode& drawer = world.CreateNode("Drawer", &canvasNode);
  LineRenderer& line = drawer.AddComponent<LineRenderer>();
  line.SetPositions(std::vector<Vector3>{at(cx - 100, cy), at(cx + 100, cy)});
  // Widths are in world units, so 20 pixels are divided by the view's pixels per unit. With 100
  // pixels to a unit that would be 0.2.
  line.SetStartWidth(20 / view.PixelsPerUnit);
  line.SetEndWidth(20 / view.PixelsPerUnit);
  // Its mesh, on a node 60 pixels above the line, in a yellow material (times the white vertices).
  auto mesh = std::make_shared<Mesh>();
  line.BakeMesh(*mesh, nullptr, true);
  SceneNode& child = world.CreateNode("Child", &canvasNode);
  UiRect::Of(child).SetLocalPosition(UiRect::Of(drawer).LocalPosition() + Vector3{0, 60 / view.PixelsPerUnit, 0});
  child.AddComponent<MeshFilter>().SetMesh(mesh);
  child.AddComponent<MeshRenderer>().SetMaterial(Material{Color{1, 1, 0, 1}});

  window->GetRenderer().SetClearColor(Color::Black());
  const auto shot = std::filesystem::temp_directory_path() / ("vexalo-line-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(window->Screenshot(shot));
  std::filesystem::remove(shot);
  const auto pixel = [&](float x, float y) {  // screen pixels from the bottom-left
    // Turns a point counted from the bottom into ReadPixel's row from the top; the − 1 keeps y = 0
    // on the last row.
    return window->GetRenderer().ReadPixel(static_cast<int>(x), size.y - 1 - static_cast<int>(y));
  };
  EXPECT_EQ(pixel(cx, cy), (Color32{255, 255, 255, 255})) << "the line";
  // Near the line's left end and upper edge: 90 of its 100 pixels out, 5 of its 10 up.
  EXPECT_EQ(pixel(cx - 90, cy + 5), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(pixel(cx, cy + 60), (Color32{255, 255, 0, 255})) << "the mesh";
  // 30 up lies between the line, which ends at 10, and the mesh, which begins at 50; 120 left is
  // past the line's end. Green is enough to look at, as white and yellow both hold 255 of it and
  // black none.
  for (const auto& [x, y] : {std::pair{cx, cy + 30}, std::pair{cx - 120, cy}, std::pair{cx, cy - 30}})
    EXPECT_EQ(pixel(x, y).g, 0) << "nothing at " << x << ", " << y;
}

TEST_F(WindowInput, MinimisingAndRestoringReachTheActiveComponentsInOrder) {
  auto& recorder = world.CreateNode("Recorder").AddComponent<PauseRecorder>();
  auto& sleeping = world.CreateNode("Inactive").AddComponent<PauseRecorder>();
  sleeping.Node().SetActive(false);
  world.Frames(1);  // both start (the inactive one never does)

  for (Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED}) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    SDL_PushEvent(&event);
  }
  // Three changes in one pump, each delivered separately and in order. No frame is run, so the
  // pauses must arrive while events are pumped.
  ASSERT_TRUE(window->PumpEvents());
  EXPECT_EQ(recorder.Heard, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(sleeping.Heard.empty()) << "an inactive component hears nothing";
}

TEST_F(WindowInput, MinimisingAndHidingPauseOnceAndTheLastOfThemToEndResumes) {
  auto& recorder = world.CreateNode("Recorder").AddComponent<PauseRecorder>();
  world.Frames(1);
  struct Case {
    const char* What;
    std::vector<Uint8> Changes;
    std::vector<bool> Heard;  // the pauses (true) and resumes (false) the game hears, in order
    bool PausedAfter;
  };
  // Minimised and hidden are two separate reasons to pause. The game hears a pause when the first
  // begins and a resume when the last ends; a repeat of a reason already held, or the end of one
  // not held, is silent.
  const std::vector<Case> cases = {
      {"a minimise that also hides the window, then a restore that shows it",
       {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED},
       {true, false},
       false},
      {"shown while still minimised: no resume yet",
       {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
       {true},
       true},
      {"a page hidden and shown (the browser's tab)",
       {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
       {true, false},
       false},
      {"the same change twice counts once",
       {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_SHOWN},
       {true, false},
       false},
      {"a restore after a maximise resumes nothing", {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED}, {}, false},
      {"a minimised window maximised again resumes",
       {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED},
       {true, false},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    recorder.Heard.clear();
    // Pauses keeps counting from one case to the next, so each case looks at the growth alone.
    const std::int64_t pausesBefore = window->Pauses();
    for (Uint8 change : c.Changes) {
      SDL_Event event{};
      event.type = SDL_WINDOWEVENT;
      event.window.event = change;
      SDL_PushEvent(&event);
    }
    ASSERT_TRUE(window->PumpEvents());
    EXPECT_EQ(recorder.Heard, c.Heard);
    EXPECT_EQ(window->Paused(), c.PausedAfter);
    EXPECT_EQ(window->Pauses() - pausesBefore, std::count(c.Heard.begin(), c.Heard.end(), true));
    // Back to a window on screen for the next case.
    for (Uint8 change : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
      SDL_Event event{};
      event.type = SDL_WINDOWEVENT;
      event.window.event = change;
      SDL_PushEvent(&event);
    }
    ASSERT_TRUE(window->PumpEvents());
    // Stops the test here, as a window left paused would falsify the cases that follow.
    ASSERT_FALSE(window->Paused());
  }
}

TEST(WindowOpen, ADisplayThatDoesNotAnswerIsRefusedNotDrawnOffScreen) {
  // Every variable the test changes is put back, whatever happens.
  struct Saved {
    std::string Name;
    // An empty optional means the variable was not set, which differs from set to an empty string:
    // restoring then unsets it.
    std::optional<std::string> Value;
  };
  std::vector<Saved> saved;
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    // The value is copied at once, since the pointer from getenv may no longer hold after setenv
    // or unsetenv.
    saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
  }
  struct Restore {
    // saved is declared before this object and so is destroyed after it, which keeps the reference
    // good while the destructor reads it.
    std::vector<Saved>& Values;
    ~Restore() {
      for (const Saved& v : Values)
        v.Value ? ::setenv(v.Name.c_str(), v.Value->c_str(), 1) : ::unsetenv(v.Name.c_str());
    }
  } restore{saved};

  ::unsetenv("SDL_VIDEODRIVER");
  ::unsetenv("WAYLAND_DISPLAY");
  ::setenv("DISPLAY", "127.0.0.1:93", 1);  // a TCP display on the loopback: nothing listens there
  std::string error;
  // SDL is left to choose a driver by itself. If it settled on one that shows nothing, Open could
  // appear to succeed; it must return null with a message instead.
  const std::unique_ptr<Window> window = Window::Open({}, "content", error);
  EXPECT_EQ(window, nullptr) << "a window nobody can see";
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

}  // namespace
