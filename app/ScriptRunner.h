// ScriptRunner: plays a parsed script on a game session, through the same paths a player's input
// takes (Input touches and keys, dispatched by the event system in the frame's input phase), and
// checks its expectations against the running game.
//
// Frames: every input command runs the frames it needs and no more: a tap or a click is a press frame
// and a release frame; a drag is a press frame, one frame per move (its seconds over the frame time,
// at least one) and a release frame; a key is a down frame and an up frame; a shake is ten frames of
// ±3 g sideways and a frame back at rest; an orientation change is one frame; a run of consecutive
// touch lines is fed together and takes one frame. Expectations run no frame: they look at the state
// after the previous command. `wait` runs frames until the game time has advanced by its seconds
// (a frame time that does not divide them evenly ends at the first frame past them).
//
// The panel on top of the screen (expect-panel) is the top of the panel stack, or a pop-up opened
// over it (a single panel such as NoMoreLevels, drawn after the stack's top panel).
//
// Results: a finished script is exit code 0; a failed expectation is 1, with the script's name, the
// line number, what was expected and what was found; a node path that matches nothing, or a node
// without the part the command needs, is 2; reaching the frame limit before the end is 1.
//
// A play runs one frame at a time (ScriptPlay::Step), so the same play can be driven by a loop
// (headless, the desktop window) or once per animation frame by the browser's main loop.
#pragma once

#include "app/GameSession.h"
#include "app/LogRecorder.h"
#include "app/Script.h"
#include "platform/render/Offscreen.h"
#include "platform/window/InputFeed.h"
#include "platform/window/Window.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Vexalo::App {

/// What a host did with a frame the play asked for.
enum class HostFrame {
  Ran,
  /// Not run now (the window is paused: minimised or hidden); the play asks for it again.
  Held,
  /// Not run, and the game can run no more (its window was closed).
  Closed,
};

/// Where a script's input goes, how its frames run and how its screenshots are taken: headless
/// straight into the session's Input with an offscreen drawing (HeadlessHost), or through the
/// window's events and its own drawing (app/Windowed.h). Expectations read the session either way.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual Engine::InputFeed& Feed() = 0;
  /// Runs one frame of the session's frame time, or says why not.
  virtual HostFrame Frame() = 0;
  /// Writes the screen as it is now into the file `name`.png of the screenshot folder (created when
  /// missing); `name` is a plain file name (Script.h). Returns the file written, or throws
  /// std::runtime_error saying why it could not be written.
  virtual std::filesystem::path Screenshot(const std::string& name) = 0;
  /// The close button of the advert card on screen; nothing when no card is shown (headless adverts
  /// close by themselves and show none).
  virtual std::optional<Engine::Window::AdvertClose> AdvertCloseButton() const { return std::nullopt; }
};

/// The headless host: input straight into the session's Input, screenshots drawn by an offscreen
/// software renderer.
class HeadlessHost final : public ScriptHost {
 public:
  /// `screenshotFolder` empty: the current folder.
  HeadlessHost(GameSession& session, std::filesystem::path screenshotFolder);
  ~HeadlessHost() override;
  Engine::InputFeed& Feed() override { return _feed; }
  HostFrame Frame() override;
  std::filesystem::path Screenshot(const std::string& name) override;

 private:
  GameSession& _session;
  std::filesystem::path _folder;
  Engine::DirectInputFeed _feed;
  std::unique_ptr<Engine::OffscreenRenderer> _offscreen;  // made on the first screenshot
};

/// The file a screenshot named `name` goes to in `folder` (empty: the current folder): name.png,
/// or the name itself when it ends in ".png". Creates the folder; throws std::runtime_error when it
/// cannot.
std::filesystem::path ScreenshotFile(const std::filesystem::path& folder, const std::string& name);

struct RunResult {
  int ExitCode = 0;
  /// Empty when the script finished; otherwise one line saying why it stopped.
  std::string Message;
};

/// One scripted play, a frame at a time: with `startUp`, first the start-up frames (as
/// GameSession::RunStartUp, within `frameLimit`), then the script's commands, capped at `frameLimit`
/// frames of the session in all. Everything it is given must outlive it.
class ScriptPlay {
 public:
  ScriptPlay(GameSession& session, ScriptHost& host, const LogRecorder& log, const PanelNames& panels,
             const Script& script, std::optional<std::int64_t> frameLimit, bool startUp);
  ~ScriptPlay();
  ScriptPlay(const ScriptPlay&) = delete;
  ScriptPlay& operator=(const ScriptPlay&) = delete;

  /// Plays the commands up to the next frame the script needs and has the host run it (a frame the
  /// host holds is asked for again at the next Step, with no command played in between). False once
  /// the play has ended: then Result() says how, and Step does nothing more.
  bool Step();
  bool Ended() const;
  /// How the play ended (exit code 0 and no message while it runs or when it finished).
  const RunResult& Result() const;
  /// Prints how the play ended (to `out` when it finished, the reason to `err`) and returns its exit
  /// code.
  int Report(std::FILE* out, std::FILE* err) const;

 private:
  class Player;
  std::unique_ptr<Player> _player;
};

class ScriptRunner {
 public:
  /// Frames a `wait` or `hold` may run beyond its length while game time does not advance (time
  /// scale 0, e.g. under an advert) before it fails: ten minutes at 60 frames a second.
  static constexpr std::int64_t MaxStillFrames = 36000;

  /// `session` and `log` must outlive the runner; `panels` names the PanelId values. Plays through
  /// a HeadlessHost with screenshots in the current folder.
  ScriptRunner(GameSession& session, const LogRecorder& log, PanelNames panels);
  /// Plays through `host` (which must outlive the runner).
  ScriptRunner(GameSession& session, ScriptHost& host, const LogRecorder& log, PanelNames panels);
  ~ScriptRunner();

  /// Runs the script from the session's current frame to its end. `frameLimit` caps the session's
  /// total frames.
  RunResult Run(const Script& script, std::optional<std::int64_t> frameLimit = std::nullopt);

 private:
  GameSession& _session;
  std::unique_ptr<ScriptHost> _ownHost;
  ScriptHost& _host;
  const LogRecorder& _log;
  PanelNames _panels;
};

/// A whole scripted run once the session has started, played to its end in a loop: a ScriptPlay
/// with its start-up frames, then its Report.
int PlayScript(GameSession& session, ScriptHost& host, const LogRecorder& log, const PanelNames& panels,
               const Script& script, std::optional<std::int64_t> frameLimit, std::FILE* out, std::FILE* err);

}  // namespace Vexalo::App
