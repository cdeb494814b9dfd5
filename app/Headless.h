// RunHeadless: the game without a window: start the session, play the script (or run a number of
// frames), report, and give the program's exit code.
#pragma once

#include "app/CommandLine.h"

#include <cstdio>
#include <filesystem>

namespace Vexalo::App {

/// Frames a headless run without a script runs when --frames is not given.
inline constexpr std::int64_t DefaultHeadlessFrames = 60;

/// Runs the game headless with `options` on the content in `contentFolder`. Progress and results go
/// to `out`, errors to `err`. Exit codes: 0 the script finished (or the frames ran); 1 a failed
/// expectation, the frame limit reached before the script's end, a data folder in use or content
/// that does not load; 2 a bad script line, a node path that matches nothing, or an unknown language.
int RunHeadless(const Options& options, const std::filesystem::path& contentFolder, std::FILE* out, std::FILE* err);

}  // namespace Vexalo::App
