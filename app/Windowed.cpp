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

// Sleeps until `due`, then moves it on by `period` (or to now, after falling behind).
void Pace(Clock::time_point& due, double period) {
  const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
  std::this_thread::sleep_until(due);
  due = std::max(due + step, Clock::now());
}

// The script host of the window: input as window events, a drawn and shown frame each step.
class WindowHost final : public ScriptHost {
 public:
  WindowHost(GameSession& session, Engine::Window& window, std::filesystem::path folder)
      : _session(session), _window(window), _folder(std::move(folder)), _due(Clock::now()) {}

  Engine::InputFeed& Feed() override { return _window.EventFeed(); }
  bool Frame() override {
    if (!_window.PumpEvents()) return false;
    _session.Frame();
    _window.Present();
    Pace(_due, _session.FrameTime());
    return true;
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
  Clock::time_point _due;
};

// The window and the game in it; the session goes first (it is declared after the window).
struct WindowedGame {
  std::unique_ptr<Engine::Window> Window;
  std::optional<GameSession> Session;
  // The browser's loop: the frames to run (all, when not set), the frames run, the last frame's start.
  std::optional<std::int64_t> FrameLimit;
  std::int64_t Frames = 0;
  Clock::time_point Last;
};

// The time the next frame passes on: the target frame's period the first time, then the measured
// time since the last frame, kept above zero and below MaxFrameSeconds.
double FrameSeconds(std::int64_t framesRun, double period, double measured) {
  return framesRun == 0 ? std::max(period, 1e-3) : std::clamp(measured, 1e-6, MaxFrameSeconds);
}

#if defined(__EMSCRIPTEN__)
// One animation frame of the browser's loop. Frames come at the display's rate; with a lower target
// frame rate the ones that come too early are passed over. The game ends, and the loop with it, when
// the page closes the window or after the frame limit.
void BrowserStep(void* state) {
  auto* game = static_cast<WindowedGame*>(state);
  if (!game->Window->PumpEvents() || (game->FrameLimit && game->Frames >= *game->FrameLimit)) {
    emscripten_cancel_main_loop();
    game->Session->Finish(0, /*failRun=*/false);
    delete game;
    return;
  }
  const int rate = game->Session->World().GetTime().TargetFrameRate();
  const double period = rate > 0 ? 1.0 / rate : 0.0;
  const auto now = Clock::now();
  const double measured = std::chrono::duration<double>(now - game->Last).count();
  if (game->Frames > 0 && measured < 0.75 * period) return;
  game->Last = now;
  game->Session->Frame(FrameSeconds(game->Frames, period, measured));
  game->Window->Present();
  ++game->Frames;
}
#endif

}  // namespace

int RunWindowed(const Options& options, const std::filesystem::path& contentFolder, std::FILE* out, std::FILE* err) {
  const PanelNames panels = PanelIdNames();
  int exitCode = 0;
  const std::optional<Script> script = LoadScript(options, panels, err, exitCode);
  if (exitCode != 0) return exitCode;

  std::string why;
  Engine::WindowSettings windowSettings;
  if (options.ScreenSize) windowSettings.Size = {options.ScreenSize->first, options.ScreenSize->second};
  auto game = std::make_unique<WindowedGame>();
  game->Window = Engine::Window::Open(windowSettings, contentFolder, why);
  if (game->Window == nullptr) {
    fmt::print(err,
               "vexalo: {}; run it headless with `./scripts/play --headless` (or this program with --headless), "
               "or on a virtual display with `xvfb-run ./scripts/play`\n",
               why);
    return 1;
  }

  LogRecorder log;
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
  Engine::Window& window = *game->Window;

  if (script) {
    WindowHost host(session, window, options.ScreenshotDir.value_or(std::filesystem::path()));
    return session.Finish(PlayScript(session, host, log, panels, *script, options.Frames, out, err));
  }

#if defined(__EMSCRIPTEN__)
  game->FrameLimit = options.Frames;
  game->Last = Clock::now();
  // The browser calls the step once per animation frame; this call does not return (the page keeps
  // running), and the step owns the game from here on.
  emscripten_set_main_loop_arg(BrowserStep, game.release(), 0, /*simulate_infinite_loop=*/1);
  return 0;
#else
  const Engine::Time& time = session.World().GetTime();
  auto last = Clock::now();
  auto due = last;
  std::int64_t frames = 0;
  while (!options.Frames || frames < *options.Frames) {
    if (!window.PumpEvents()) break;
    const int rate = time.TargetFrameRate();
    const double period = rate > 0 ? 1.0 / rate : 0.0;
    const auto now = Clock::now();
    session.Frame(FrameSeconds(frames, period, std::chrono::duration<double>(now - last).count()));
    last = now;
    window.Present();
    ++frames;
    if (period > 0.0) Pace(due, period);
  }
  fmt::print(out, "{} {}: ran {} frames ({:.2f} s of game time); panel on top: {}\n", GameName(), GameVersion(), frames,
             session.World().GetTime().GameTime(), TopPanelName(panels));
  return session.Finish(0, /*failRun=*/false);
#endif
}

}  // namespace Vexalo::App
