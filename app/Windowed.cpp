#include "app/Windowed.h"

#include "app/GameSession.h"
#include "app/Headless.h"
#include "app/LogRecorder.h"
#include "app/ScriptRunner.h"
#include "core/GameInfo.h"
#include "platform/window/Window.h"

#include <fmt/format.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// Tells the page the game has ended (app/web/data-folder.js says so and keeps the exit code).
EM_JS(void, vexalo_game_ended, (int exitCode), {
  if (typeof Module['vexaloGameEnded'] == 'function') Module['vexaloGameEnded'](exitCode);
});
#endif

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace Vexalo::App {
namespace {

using Clock = std::chrono::steady_clock;

#if !defined(__EMSCRIPTEN__)
// Sleeps until `due`, then moves it on by `period` (or to now, after falling behind).
void Pace(Clock::time_point& due, double period) {
  const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
  std::this_thread::sleep_until(due);
  due = std::max(due + step, Clock::now());
}
#endif

// The script host of the window: input as window events, a drawn and shown frame each step.
class WindowHost final : public ScriptHost {
 public:
  WindowHost(GameSession& session, Engine::Window& window, std::filesystem::path folder)
      : _session(session), _window(window), _folder(std::move(folder)) {}

  Engine::InputFeed& Feed() override { return _window.EventFeed(); }
  HostFrame Frame() override {
    if (!_window.PumpEvents()) return HostFrame::Closed;
    if (_window.Paused()) return HostFrame::Held;
    _session.Frame();
    _window.Present();
    return HostFrame::Ran;
  }
  std::filesystem::path Screenshot(const std::string& name) override {
    const std::filesystem::path file = ScreenshotFile(_folder, name);
    std::string error;
    if (!_window.Screenshot(file, &error)) throw std::runtime_error(fmt::format("screenshot {}: {}", name, error));
    return file;
  }
  std::optional<Engine::Window::AdvertClose> AdvertCloseButton() const override { return _window.AdvertCloseButton(); }

 private:
  GameSession& _session;
  Engine::Window& _window;
  std::filesystem::path _folder;
};

// The time the next frame passes on: the target frame's period for the first frame and the first
// after a pause (the time the game stood still is not passed on), otherwise the measured time since
// the last frame, kept above zero and below MaxFrameSeconds.
double FrameSeconds(bool afresh, double period, double measured) {
  return afresh ? std::max(period, 1e-3) : std::clamp(measured, 1e-6, MaxFrameSeconds);
}

// The window, the game in it and what plays it: the player, or a script through its host. The
// desktop runs its steps in a loop, the browser once per animation frame. Members go in reverse
// order: the play first, then its host, the session, the window.
struct WindowedGame {
  std::unique_ptr<Engine::Window> Window;
  PanelNames Panels;
  LogRecorder Log;  // from the start, so expect-log sees the start-up's lines too
  std::optional<GameSession> Session;
  std::optional<Script> PlayedScript;
  std::unique_ptr<WindowHost> Host;
  std::unique_ptr<ScriptPlay> Play;
  std::FILE* Out = stdout;
  std::FILE* Err = stderr;
  // The player's loop: the frames to run (all, when not set), the frames run, the last frame's start.
  std::optional<std::int64_t> FrameLimit;
  std::int64_t Frames = 0;
  Clock::time_point Last;
  std::int64_t PausesSeen = 0;  // the window's pause count at the last frame

  // The target frame rate's period in seconds; 0 when the rate is not capped.
  double Period() const {
    const int rate = Session->World().GetTime().TargetFrameRate();
    return rate > 0 ? 1.0 / rate : 0.0;
  }

  // One step of the player's loop: the window's events, then a frame of the measured time, unless the
  // window is paused or the frame comes too early for the target frame rate (the browser calls at
  // the display's rate). False once the game is to end: the window was closed, or the frame limit
  // is reached.
  bool PlayerStep() {
    if ((FrameLimit && Frames >= *FrameLimit) || !Window->PumpEvents()) return false;
    if (Window->Paused()) return true;
    const bool afresh = Frames == 0 || Window->Pauses() != PausesSeen;
    const double period = Period();
    const auto now = Clock::now();
    const double measured = std::chrono::duration<double>(now - Last).count();
    if (!afresh && measured < 0.75 * period) return true;
    Last = now;
    PausesSeen = Window->Pauses();
    Session->Frame(FrameSeconds(afresh, period, measured));
    Window->Present();
    ++Frames;
    return true;
  }

  // Ends the game: the exit code of the play, or 0 for the player's run (whose unsaved changes are
  // reported but do not fail it).
  int Finish() { return Play ? Session->Finish(Play->Report(Out, Err)) : Session->Finish(0, /*failRun=*/false); }
};

#if defined(__EMSCRIPTEN__)
// One animation frame of the browser's loop: a step of the play or of the player. When it is the
// last, the game ends and the loop with it (the page itself keeps running).
void BrowserStep(void* state) {
  auto* game = static_cast<WindowedGame*>(state);
  if (game->Play ? game->Play->Step() : game->PlayerStep()) return;
  emscripten_cancel_main_loop();
  const int exitCode = game->Finish();
  delete game;
  vexalo_game_ended(exitCode);
}
#endif

}  // namespace

void TellPageTheGameEnded([[maybe_unused]] int exitCode) {
#if defined(__EMSCRIPTEN__)
  vexalo_game_ended(exitCode);
#endif
}

int RunWindowed(const Options& options, const std::filesystem::path& contentFolder, std::FILE* out, std::FILE* err) {
  auto game = std::make_unique<WindowedGame>();
  game->Panels = PanelIdNames();
  int exitCode = 0;
  std::optional<Script> script = LoadScript(options, game->Panels, err, exitCode);
  if (exitCode != 0) return exitCode;

  std::string why;
  Engine::WindowSettings windowSettings;
  if (options.ScreenSize) windowSettings.Size = {options.ScreenSize->first, options.ScreenSize->second};
  game->Out = out;
  game->Err = err;
  game->Window = Engine::Window::Open(windowSettings, contentFolder, why);
  if (game->Window == nullptr) {
    fmt::print(err,
               "vexalo: {}; run it headless with `./scripts/play --headless` (or this program with --headless), "
               "or on a virtual display with `xvfb-run ./scripts/play`\n",
               why);
    return 1;
  }

  SessionSettings settings = SettingsFrom(options, contentFolder);
  // Adverts show their card as in play, unless a script asks for --ads: then they answer by it, as
  // headless, and the script plays as it does there.
  settings.InteractiveAds = !script || !options.Ads;
  settings.AudioDevice = true;
  try {
    game->Session.emplace(settings);
  } catch (const SessionError& error) {
    fmt::print(err, "vexalo: {}\n", error.what());
    return error.ExitCode();
  }
  game->Window->Attach(game->Session->World());
  GameSession& session = *game->Session;

  if (script) {
    game->PlayedScript = std::move(script);
    game->Host =
        std::make_unique<WindowHost>(session, *game->Window, options.ScreenshotDir.value_or(std::filesystem::path()));
    game->Play = std::make_unique<ScriptPlay>(session, *game->Host, game->Log, game->Panels, *game->PlayedScript,
                                              options.Frames, /*startUp=*/true);
  }
  game->FrameLimit = options.Frames;
  game->Last = Clock::now();

#if defined(__EMSCRIPTEN__)
  // The browser calls the step once per animation frame; this call does not return (the page keeps
  // running), and the step owns the game from here on.
  emscripten_set_main_loop_arg(BrowserStep, game.release(), 0, /*simulate_infinite_loop=*/1);
  return 0;
#else
  auto due = Clock::now();
  if (game->Play) {
    // Scripted frames run at the script's frame time, paced to real time so the play can be watched.
    while (game->Play->Step()) Pace(due, session.FrameTime());
    return game->Finish();
  }
  while (game->PlayerStep()) {
    // Uncapped, frames follow one another at once; a paused window is looked at 60 times a second.
    const double period = game->Period();
    if (period > 0.0 || game->Window->Paused()) Pace(due, period > 0.0 ? period : 1.0 / 60.0);
  }
  fmt::print(out, "{} {}: ran {} frames ({:.2f} s of game time); panel on top: {}\n", GameName(), GameVersion(),
             game->Frames, session.World().GetTime().GameTime(), TopPanelName(game->Panels));
  return game->Finish();
#endif
}

}  // namespace Vexalo::App
