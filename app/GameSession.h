// GameSession: one run of the game without a window, from opening the player's data folder to the
// frame loop. The headless program and the script runner drive it; the desktop program will reuse it
// under its window.
//
// Start-up (the constructor), in this order:
//   1. read the translation tables of content/localization and choose the language (first, so that
//      a language without a table stops the game before it touches the data folder);
//   2. open the data folder with its lock and the preference store (Persistence), attaching Saves,
//      and install the outside services' stand-ins (adverts, analytics, notifications, device info);
//   3. seed the random source and set the development-build flag;
//   4. load the game scene (scenes/game.json) through the content registry and attach it: the
//      children of the scene file's root become the top-level nodes of the world, so node paths read
//      "Canvas/GameScreen/...".
// The game then starts itself from the scene, frame by frame: the first frame runs the Starts, among
// them Initialize (game system, analytics, then sound and banner once the player has consented) and
// the LoadingSequence (loading panel, consent window, first level or main menu). RunStartUp plays
// those frames until the loading sequence has finished, or has been held for MaxStartUpFrames at a
// step that waits for the player (the consent window of a first start); a script's first command
// runs after it.
//
// Everything runs on the calling thread. The session owns the world; Saves stays attached to the
// data folder until the session is destroyed, after the world.
#pragma once

#include "platform/services/AdMediation.h"

#include "core/LevelManager.h"
#include "core/LoadingSequence.h"
#include "persistence/Persistence.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Screen.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vexalo::App {

/// What a session is started with (the command line's options, resolved).
struct SessionSettings {
  std::filesystem::path ContentFolder;
  /// The --data-dir option; empty for the default folder.
  std::filesystem::path DataDir;
  /// A translation table's language name; empty for DefaultLanguage.
  std::string Language;
  bool Development = false;
  std::uint64_t Seed = 0;
  /// Seconds per frame, above 0.
  double FrameTime = 1.0 / 60.0;
  /// The device API level; empty for DefaultApiLevel.
  std::optional<int> ApiLevel;
  /// How the simulated adverts end (--ads).
  Engine::AdPolicy Ads = Engine::AdPolicy::Reward;
  /// The --remote-config file, if any.
  std::optional<std::filesystem::path> RemoteConfig;
  /// The --now option: the local clock starts there and runs with the game's unscaled time;
  /// empty for the system clock.
  std::optional<std::chrono::system_clock::time_point> Now;
  /// The window's run: adverts stay on screen until the player closes them (with the service's real
  /// delays) instead of answering at once by the policy.
  bool InteractiveAds = false;
  /// Play sound on the audio device (silently headless when there is none) instead of the headless
  /// backend.
  bool AudioDevice = false;
  /// The screen's size in pixels at start-up (a window then follows its drawable size).
  Engine::Vector2Int ScreenSize = Engine::Screen::DefaultSize;
};

/// Why a session could not start: a message for the player and the program's exit code.
class SessionError : public std::runtime_error {
 public:
  SessionError(int exitCode, const std::string& message) : std::runtime_error(message), _exitCode(exitCode) {}
  int ExitCode() const { return _exitCode; }

 private:
  int _exitCode;
};

class GameSession {
 public:
  static constexpr std::string_view DefaultLanguage = "English";
  static constexpr std::string_view ScenePath = "scenes/game.json";
  /// The widest play area the game's layout is made for, width over height (a tablet's 3:4): a
  /// landscape window shows a centred portrait game of this shape. The screen scales in the Expand
  /// mode, so the layout made for the reference resolution is whole on every shape from 9:21 to 3:4.
  static constexpr float MaxPlayAspect = 3.0f / 4.0f;
  /// At most this many frames of start-up (see the top of this file).
  static constexpr std::int64_t MaxStartUpFrames = 30;

  /// Starts the game up to its first frame (see the top of this file). Throws SessionError: exit
  /// code 1 for a data folder that cannot be used or held by another game and for content that does
  /// not load (every error is in the message, one a line), 2 for a language without a table.
  explicit GameSession(const SessionSettings& settings);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  /// Runs one frame of FrameTime() seconds.
  void Frame();
  /// Runs one frame of `seconds` (the window's measured frame time), otherwise as Frame().
  void Frame(double seconds);
  /// Runs the start-up frames (see the top of this file), at most `frameLimit` of them; returns how
  /// many ran.
  std::int64_t RunStartUp(std::optional<std::int64_t> frameLimit = std::nullopt);
  /// True while a start-up frame is still to run after `ran` of them: the loading sequence has not
  /// finished and fewer than MaxStartUpFrames (and `frameLimit`) have run. For a caller that runs the
  /// start-up frames itself, one at a time.
  bool StartUpDue(std::int64_t ran, std::optional<std::int64_t> frameLimit = std::nullopt) const;
  /// True once the scene's loading sequence has played its last step.
  bool StartUpFinished() const;
  /// Frames run so far.
  std::int64_t FramesRun() const { return _frames; }
  double FrameTime() const { return _frameTime; }

  Engine::World& World() { return *_world; }
  const Engine::World& World() const { return *_world; }
  Engine::Input& Input() { return *_input; }
  const Engine::Registry& Types() const { return _registry; }
  Engine::ContentLibrary& Content() { return *_library; }
  const Vexalo::Persistence& Persistence() const { return *_persistence; }

  /// Ends a run: writes the preferences still pending and returns `exitCode`. When some of the run's
  /// changes cannot be saved (a read-only or full data folder), says so in one error-log line (the
  /// log reaches the console too) and returns 1 instead of 0 when `failRun` (scripted and headless
  /// runs, whose callers go by the exit status); a player's windowed run keeps its status and gets
  /// the message.
  int Finish(int exitCode, bool failRun = true);

  /// A node by path from the scene's top level ("Canvas/GameScreen/LevelCounter"), active or not.
  /// A path whose first name is "Level" starts at the level on screen, whatever its template's root
  /// is called. Null when nothing matches.
  Engine::SceneNode* FindNode(std::string_view path) const;
  /// The level manager of the scene, or null.
  LevelManager* Levels() const;

 private:
  std::unique_ptr<Vexalo::Persistence> _persistence;  // the saved data the world's components read
  Engine::Registry _registry;
  std::unique_ptr<Engine::ContentLibrary> _library;
  std::unique_ptr<Engine::World> _world;
  Engine::Input* _input = nullptr;
  Engine::Ref<LevelManager> _levels;
  Engine::Ref<LoadingSequence> _loading;
  double _frameTime;
  std::int64_t _frames = 0;
};

}  // namespace Vexalo::App
