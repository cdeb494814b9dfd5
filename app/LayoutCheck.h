// RunLayoutCheck (--check-layout WxH): plays the game headless at a screen size and checks, in every
// state a player meets on screen, that no button or text label lies off the screen or under a button
// or panel it does not belong to (Engine::CheckLayout).
//
// The states: the first launch (the loading panel under the privacy window), the main menu, every
// level of the content on the game screen, the game screen's pop-ups over level 1 (tips, skip level,
// need more coins, out of coins), the win screen and the no-more-levels panel. The run uses a fresh
// data folder of its own, removed at the end, so a player's saved progress is never read or changed.
#pragma once

#include "app/CommandLine.h"

#include <cstdio>
#include <filesystem>

namespace Vexalo::App {

/// Prints one line per problem to `out` ("1200x700 main menu: Canvas/MainMenu/PlayButton: ...") and a
/// summary line. Exit codes: 0 no problem, 1 problems or a game that does not start.
int RunLayoutCheck(const Options& options, const std::filesystem::path& contentFolder, std::FILE* out, std::FILE* err);

}  // namespace Vexalo::App
