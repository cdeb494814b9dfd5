// RunHeadless: the game without a window: start the session, play the script (or run a number of
// frames), report, and give the program's exit code.
#pragma once

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/Script.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace Vexalo::App {

/// Frames a headless run without a script runs when --frames is not given.
inline constexpr std::int64_t DefaultHeadlessFrames = 60;

/// Runs the game headless with `options` on the content in `contentFolder`. Progress and results go
/// to `out`, errors to `err`. Exit codes: 0 the script finished (or the frames ran); 1 a failed
/// expectation, the frame limit reached before the script's end, a data folder in use or content
/// that does not load; 2 a bad script line, a node path that matches nothing, or an unknown language.
int RunHeadless(const Options& options, const std::filesystem::path& contentFolder, std::FILE* out, std::FILE* err);

// ---- Shared with the windowed run (app/Windowed.h) ----

/// The PanelId values by name, as the content registry lists them.
PanelNames PanelIdNames();
/// Reads and checks the --script file whole, before anything starts (a bad line changes no saved
/// state). Nothing when there is no --script; on a bad file reports to `err` and sets `exitCode` 2.
std::optional<Script> LoadScript(const Options& options, const PanelNames& panels, std::FILE* err, int& exitCode);
/// The session settings the command line asks for (headless: automatic adverts, no audio device).
SessionSettings SettingsFrom(const Options& options, const std::filesystem::path& contentFolder);
/// The name of the panel on top of the panel stack, or "none".
std::string TopPanelName(const PanelNames& panels);

}  // namespace Vexalo::App
