// The vexalo command line. Parse turns argv into Options, or into an exit: help and version texts
// (exit 0) or a one-line error naming the bad option (exit 2).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Vexalo::App {

/// How the simulated ad service answers when --ads is given (headless, or a script in the window).
enum class AdPolicy { Reward, NoReward, Unavailable, Fail };

struct Options {
  std::optional<std::filesystem::path> DataDir;
  std::string Language;  // empty: the content's default language
  bool Development = false;
  std::optional<std::uint64_t> Seed;
  bool Headless = false;
  std::optional<std::filesystem::path> Script;
  std::optional<std::int64_t> Frames;
  double FrameTime = 1.0 / 60.0;
  std::optional<std::filesystem::path> ScreenshotDir;
  /// --ads; not given: Reward headless, and in the window adverts show their card as in play.
  std::optional<AdPolicy> Ads;
  std::optional<std::filesystem::path> RemoteConfig;
  std::optional<int> ApiLevel;
  /// --now: the local time the game's clock starts at, instead of the system clock's.
  std::optional<std::chrono::system_clock::time_point> Now;
  /// Present when --check-content was given; the paths may be empty (all of content/).
  std::optional<std::vector<std::string>> CheckContent;
  std::optional<std::filesystem::path> DumpGraph;
  /// --screen WxH: the window's size at start-up, or the headless screen's (default 540 x 960).
  std::optional<std::pair<int, int>> ScreenSize;
  /// --check-layout WxH: walk every panel and level at this screen size, report what lies off
  /// screen or under something it does not belong to, and exit.
  std::optional<std::pair<int, int>> CheckLayout;
};

/// What to do instead of running: print `Text` to standard output (code 0) or standard error.
struct Exit {
  int Code = 0;
  std::string Text;
};

std::variant<Options, Exit> ParseCommandLine(int argc, const char* const* argv);

/// A local date and time "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS"; nothing for any other text or
/// a date that does not exist.
std::optional<std::chrono::system_clock::time_point> ParseLocalTime(const std::string& text);

/// A screen size "WxH" (each 1 to 16384 pixels), e.g. "1200x700"; nothing for any other text.
std::optional<std::pair<int, int>> ParseScreenSize(const std::string& text);

}  // namespace Vexalo::App
