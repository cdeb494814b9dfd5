// RunWindowed: the game in its desktop window (platform/window/Window.h): start the session, draw
// every frame into the window, play sound on the audio device, and either let the player play or
// play the --script in the window.
//
// Without a script the loop runs until the window is closed (or Escape), or for --frames frames: the
// frame time is the measured one, capped at the game's target frame rate (Time::TargetFrameRate;
// the loop sleeps out the rest of a frame) and at MaxFrameSeconds after a stall. Adverts are
// interactive: an overlay with a countdown and a close button. While the window is minimised or
// hidden (Window::Paused) no game frame runs, scripted or not: game time stands still, and the
// first frame after it passes on one target period, not the time the game was paused.
//
// With --script the same script plays as headless, but its input becomes window events through the
// window's event pump (Window::EventFeed), every frame is drawn and shown, and frames run at the
// script's fixed --frame-time, paced to real time so the play can be watched: waits, expectations
// and adverts (answered by --ads, as headless) behave as they do headless. Screenshots read the
// window's drawing.
//
// In the browser build (app/web/) the loop is the browser's: RunWindowed hands the game to a step
// that the page calls once per animation frame and returns into the page, which keeps running; the
// game ends when the page closes. A script plays there too, one of its frames per animation frame
// (ScriptPlay::Step, the same step the desktop's loop runs), and the page is told how it ended.
//
// Without a display it prints one line saying so and how to run headless, and returns 1 at once.
#pragma once

#include "app/CommandLine.h"

#include <cstdio>
#include <filesystem>

namespace Vexalo::App {

/// The longest frame time the window loop passes on (a stalled or dragged window resumes here).
inline constexpr double MaxFrameSeconds = 1.0 / 3.0;

/// Runs the game in a window; exit codes as RunHeadless's, and 1 when there is no display or no real window can be
/// shown. In the browser it returns only when the game could not start; once started, the browser's loop runs it
/// and tells the page when it ends.
int RunWindowed(const Options& options, const std::filesystem::path& contentFolder, std::FILE* out, std::FILE* err);

/// In the browser, tells the page that the game has ended with `exitCode` (the page says so, and keeps the code for
/// its tests): for a program that ends before its loop began. Elsewhere it does nothing.
void TellPageTheGameEnded(int exitCode);

}  // namespace Vexalo::App
