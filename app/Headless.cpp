/*
 * Plays the game from parsed options to an exit code, with helpers that the windowed run shares.
 * The script is read and parsed before a GameSession is built, so a bad one ends the run before
 * the data folder is opened. The session then either steps a number of frames or is handed to
 * PlayScript, and both ways end in GameSession::Finish, which can turn a 0 into 1 when changes
 * could not be saved.
 */
#include "app/Headless.h"

#include "app/GameSession.h"
#include "app/GameTypes.h"
#include "app/LogRecorder.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "core/GameInfo.h"
#include "platform/content/Registry.h"
#include "ui/PanelId.h"
#include "ui/UI.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>

namespace Vexalo::App {
namespace {

// The script's text, or nothing (after reporting) when it cannot be read.
std::optional<std::string> ReadScript(const std::filesystem::path& path, std::FILE* err) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    fmt::print(err, "vexalo: {}: cannot be read\n", path.string());
    return std::nullopt;
  }
  std::string text;
  // One byte more than the limit is asked for, so an oversized file gives a text longer than
  // MaxScriptBytes without being read whole.
  text.resize(MaxScriptBytes + 1);
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A shorter file ends the read early, so the text is cut to the bytes that really arrived.
  text.resize(static_cast<std::size_t>(file.gcount()));
  return text;
}

}  // namespace

// Uses a registry of its own because the names are needed to parse the script, before a session
// exists. The list is empty if PanelId is not registered.
PanelNames PanelIdNames() {
  Engine::Registry registry;
  RegisterGameTypes(registry);
  const Engine::TypeInfo* panelId = registry.Find<Modules::UI::PanelId>();
  return panelId != nullptr ? PanelNames(panelId->EnumValues.begin(), panelId->EnumValues.end()) : PanelNames();
}

std::optional<Script> LoadScript(const Options& options, const PanelNames& panels, std::FILE* err, int& exitCode) {
  // An empty result has two meanings that only exitCode separates: 0 for no --script, 2 for a
  // script that failed. Callers must test it before going on.
  exitCode = 0;
  if (!options.Script) return std::nullopt;
  const auto text = ReadScript(*options.Script, err);
  if (!text) {
    exitCode = 2;
    return std::nullopt;
  }
  auto parsed = ParseScript(*text, options.Script->string(), panels);
  for (const auto& error : parsed.Errors) fmt::print(err, "{}\n", error.ToString(parsed.Value.Name));
  if (!parsed.Errors.empty()) {
    exitCode = 2;
    return std::nullopt;
  }
  return std::move(parsed.Value);
}

SessionSettings SettingsFrom(const Options& options, const std::filesystem::path& contentFolder) {
  SessionSettings settings;
  settings.ContentFolder = contentFolder;
  settings.DataDir = options.DataDir.value_or(std::filesystem::path());
  settings.Language = options.Language;
  settings.Development = options.Development;
  // Without --seed the steady clock's tick count is used, so a run that must be repeatable has to
  // name its seed.
  settings.Seed =
      options.Seed.value_or(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  settings.FrameTime = options.FrameTime;
  settings.ApiLevel = options.ApiLevel;
  settings.RemoteConfig = options.RemoteConfig;
  settings.Now = options.Now;
  if (options.ScreenSize) settings.ScreenSize = {options.ScreenSize->first, options.ScreenSize->second};
  // The command line and the engine have separate AdPolicy enums, matched here by name. A new
  // policy needs a case here as well as an entry in the --ads map; without the case, settings.Ads
  // keeps its default, Reward.
  switch (options.Ads.value_or(AdPolicy::Reward)) {
    case AdPolicy::Reward:
      settings.Ads = Engine::AdPolicy::Reward;
      break;
    case AdPolicy::NoReward:
      settings.Ads = Engine::AdPolicy::NoReward;
      break;
    case AdPolicy::Unavailable:
      settings.Ads = Engine::AdPolicy::Unavailable;
      break;
    case AdPolicy::Fail:
      settings.Ads = Engine::AdPolicy::Fail;
      break;
  }
  return settings;
}

// Looks the current panel's id up in the list, so an id that is not listed gives "none", just as
// an empty stack does.
std::string TopPanelName(const PanelNames& panels) {
  const auto* ui = Modules::UI::UI::Instance();
  if (ui != nullptr && ui->StackDepth() > 0)
    for (const auto& [name, id] : panels)
      if (id == static_cast<long long>(ui->CurrentPanelId())) return name;
  return "none";
}

int RunHeadless(const Options& options, const std::filesystem::path& contentFolder, std::FILE* out, std::FILE* err) {
  const PanelNames panels = PanelIdNames();
  int exitCode = 0;
  const std::optional<Script> script = LoadScript(options, panels, err, exitCode);
  if (exitCode != 0) return exitCode;

  LogRecorder log;  // from the start, so expect-log sees the start-up's lines too
  // Optional, so that it can be built inside the try and still live after it. Being declared after
  // the log, it is destroyed first.
  std::optional<GameSession> session;
  try {
    session.emplace(SettingsFrom(options, contentFolder));
  } catch (const SessionError& error) {
    fmt::print(err, "vexalo: {}\n", error.what());
    return error.ExitCode();
  }

  if (!script) {
    // Start-up frames count towards this number, as RunStartUp is not called on this path.
    const std::int64_t frames = options.Frames.value_or(DefaultHeadlessFrames);
    for (std::int64_t i = 0; i < frames; ++i) session->Frame();
    fmt::print(out, "{} {}: ran {} frames ({:.2f} s of game time); panel on top: {}\n", GameName(), GameVersion(),
               frames, session->World().GetTime().GameTime(), TopPanelName(panels));
    return session->Finish(0);
  }

  HeadlessHost host(*session, options.ScreenshotDir.value_or(std::filesystem::path()));
  // PlayScript finishes before Finish is entered, so preferences changed by the script are written
  // too, and a code other than 0 from the script is kept.
  return session->Finish(PlayScript(*session, host, log, panels, *script, options.Frames, out, err));
}

}  // namespace Vexalo::App
