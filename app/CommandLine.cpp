/*
 * Turns the program's arguments into an Options value, or into an Exit holding a code and a text
 * for the caller to print. ParseCommandLine binds each CLI11 option to a field of one local
 * Options, so the parse itself fills the fields, and the checks see an option's text before it is
 * converted. The text helpers do the checking; the local time and screen size parsers run inside
 * callbacks that raise CLI11 validation errors. Those errors, like CLI11's own, end in the catch
 * blocks and become exit code 2.
 */
#include "app/CommandLine.h"

#include "core/GameInfo.h"

#include <CLI/CLI.hpp>

#include <ctime>
#include <iomanip>
#include <map>
#include <sstream>

namespace Vexalo::App {
namespace {

// A validator whose failure text says what was expected, e.g. "--frames: "ten" is not a whole number
// of frames (0 or more)".
CLI::Validator Expect(std::string what, std::function<bool(const std::string&)> good) {
  // CLI11 takes an empty result as success and other text as the failure message. Both arguments
  // are captured by copy, since the validator is used after this call has returned.
  return CLI::Validator(
      [what, good](std::string& value) -> std::string {
        return good(value) ? std::string() : "\"" + value + "\" is not " + what;
      },
      "", "");
}

// The bounds are inclusive. stoll stops at the first character it cannot use, so "12x" gives 12
// with used = 2 against a size of 3, and is refused.
bool IsWholeNumber(const std::string& text, long long min, long long max) {
  try {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    return used == text.size() && value >= min && value <= max;
  } catch (const std::exception&) {
    // stoll throws when there are no digits at all, as for empty text, and when the value
    // overflows long long; both count as a plain no.
    return false;
  }
}

// As IsWholeNumber, for fractions. stod also reads "nan" and "inf": a NaN fails both comparisons,
// and infinity fails against a finite max.
bool IsNumberIn(const std::string& text, double min, double max) {
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    return used == text.size() && value >= min && value <= max;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::optional<std::chrono::system_clock::time_point> ParseLocalTime(const std::string& text) {
  for (const char* format : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%dT%H:%M"}) {
    // Fields and stream are new for each format, so nothing read by a failed first attempt leaks
    // into the second.
    std::tm fields{};
    std::istringstream in(text);
    in >> std::get_time(&fields, format);
    // The whole text must be used up: "2024-05-01T10:30" fails the first format for want of
    // seconds and fits the second. fail() has to be asked first, because peek() at the end of the
    // stream sets the fail bit itself.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) continue;
    // mktime rewrites the struct it is given, so it works on a copy and the fields as typed stay
    // available for the comparison below.
    std::tm normalised = fields;
    normalised.tm_isdst = -1;  // whatever daylight-saving time says on that day
    const std::time_t moment = std::mktime(&normalised);
    // mktime moves an impossible date (February 30th) on to a real one: such a date is refused.
    if (moment == static_cast<std::time_t>(-1) || normalised.tm_mday != fields.tm_mday ||
        normalised.tm_mon != fields.tm_mon || normalised.tm_year != fields.tm_year)
      return std::nullopt;
    return std::chrono::system_clock::from_time_t(moment);
  }
  return std::nullopt;
}

std::optional<std::pair<int, int>> ParseScreenSize(const std::string& text) {
  // The split is at the first x: "1200x700" gives "1200" and "700", while "12x7x3" leaves "7x3" as
  // the height, which is no whole number.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const std::string width = text.substr(0, x), height = text.substr(x + 1);
  // stoll accepts a leading plus sign, hence the separate test for it. An empty half, as in
  // "x700", already fails IsWholeNumber.
  if (!IsWholeNumber(width, 1, 16384) || !IsWholeNumber(height, 1, 16384) || width[0] == '+' || height[0] == '+')
    return std::nullopt;
  // stoi cannot overflow here, as both halves have passed the 16384 limit.
  return std::make_pair(std::stoi(width), std::stoi(height));
}

std::variant<Options, Exit> ParseCommandLine(int argc, const char* const* argv) {
  // The options and callbacks below hold references into this object, so it must stay in place
  // until the parse is over.
  Options options;
  CLI::App app(std::string(GameName()) + ": a puzzle game", "vexalo");
  app.set_version_flag("--version", std::string(GameName()) + " " + std::string(GameVersion()));

  app.add_option("--data-dir", options.DataDir,
                 "folder for saved progress and settings (default: $XDG_DATA_HOME/vexalo)");
  app.add_option("--lang", options.Language, "language name of the translation to use, e.g. English");
  app.add_flag("--dev", options.Development, "development build: debug buttons and developer switches");
  app.add_option("--seed", options.Seed, "seed of the random source (default: from the clock)")
      ->check(Expect("a whole number 0 or more", [](const std::string& v) {
        // Digits only, so a sign is refused. Nineteen digits reach at most 9999999999999999999,
        // which fits in 64 unsigned bits; twenty digits might not.
        return !v.empty() && v.find_first_not_of("0123456789") == std::string::npos && v.size() <= 19;
      }));
  app.add_flag("--headless", options.Headless, "run without a window or sound device");
  app.add_option("--script", options.Script, "script of input and expectations to play (headless or windowed)")
      ->check(CLI::ExistingFile);
  app.add_option("--frames", options.Frames, "stop after this many frames")
      ->check(Expect("a whole number of frames (0 or more)",
                     [](const std::string& v) { return IsWholeNumber(v, 0, 1'000'000'000'000LL); }));
  // The range tested is 1e-6 to 10 with both ends included, so 0 is refused: SessionSettings needs
  // a frame time above 0.
  app.add_option("--frame-time", options.FrameTime, "seconds per frame in headless runs (default 1/60)")
      ->check(Expect("a number of seconds above 0 and at most 10",
                     [](const std::string& v) { return IsNumberIn(v, 1e-6, 10.0); }));
  app.add_option("--screenshot-dir", options.ScreenshotDir, "where the script's screenshots go");
  const std::map<std::string, AdPolicy> policies{{"reward", AdPolicy::Reward},
                                                 {"no-reward", AdPolicy::NoReward},
                                                 {"unavailable", AdPolicy::Unavailable},
                                                 {"fail", AdPolicy::Fail}};
  app.add_option(
         "--ads", options.Ads,
         "how simulated adverts end (headless, or a script in the window): reward, no-reward, unavailable, fail")
      ->transform(CLI::Validator(
          [policies](std::string& value) -> std::string {
            // The word is replaced by its enumerator's number, which CLI11 then converts to
            // AdPolicy: "no-reward" becomes "1". Typing 1 itself is refused, as it is not a key of
            // the map.
            const auto policy = policies.find(value);
            if (policy == policies.end()) return "\"" + value + "\" is not one of reward, no-reward, unavailable, fail";
            value = std::to_string(static_cast<int>(policy->second));
            return {};
          },
          "", ""));
  app.add_option("--remote-config", options.RemoteConfig, "JSON file of remote configuration values")
      ->check(CLI::ExistingFile);
  app.add_option("--api-level", options.ApiLevel, "the device API level to report")
      ->check(Expect("an API level from 1 to 1000", [](const std::string& v) { return IsWholeNumber(v, 1, 1000); }));
  app.add_option_function<std::string>(
      "--now",
      [&options](const std::string& text) {
        // This runs during the parse, and the ValidationError thrown on bad text is caught below
        // as a ParseError.
        options.Now = ParseLocalTime(text);
        if (!options.Now)
          throw CLI::ValidationError("--now", "\"" + text + "\" is not a local time YYYY-MM-DDTHH:MM[:SS]");
      },
      "start the game's clock at this local time, YYYY-MM-DDTHH:MM[:SS] (default: the system clock)");
  std::vector<std::string> checkPaths;
  // The option may stand alone or take a list of paths, so the list cannot show whether it was
  // given; the count on this pointer can.
  auto* check =
      app.add_option("--check-content", checkPaths, "check the content files (all of content/, or these) and exit")
          ->expected(0, -1);
  app.add_option("--dump-graph", options.DumpGraph, "print a level's behaviour graph with its descriptions and exit")
      ->check(CLI::ExistingFile);

  // Builds the callback for both size options. Capturing the reference parameter by reference
  // refers to the Options field itself, so the callback stays valid after this lambda returns.
  const auto screenSize = [](std::optional<std::pair<int, int>>& into, const char* option) {
    return [&into, option](const std::string& text) {
      into = ParseScreenSize(text);
      if (!into) throw CLI::ValidationError(option, "\"" + text + "\" is not a screen size WxH, e.g. 1200x700");
    };
  };
  app.add_option_function<std::string>(
      "--screen", screenSize(options.ScreenSize, "--screen"),
      "the window's size at start-up, or the headless screen's, WxH (default 540x960)");
  app.add_option_function<std::string>("--check-layout", screenSize(options.CheckLayout, "--check-layout"),
                                       "check every panel and level's layout at the screen size WxH and exit");

  try {
    // Help and version requests arrive as exceptions derived from ParseError, so their handlers
    // must come before the general one, or they would end as errors with code 2.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return Exit{0, app.help()};
  } catch (const CLI::CallForVersion&) {
    return Exit{0, std::string(GameName()) + " " + std::string(GameVersion()) + "\n"};
  } catch (const CLI::ParseError& error) {
    return Exit{2, "vexalo: " + std::string(error.what()) + "\n"};
  }
  // An empty folder name would quietly fall back to the player's real data folder, which a run meant
  // to keep its files elsewhere must never touch.
  if (options.DataDir && options.DataDir->empty())
    return Exit{2,
                "vexalo: --data-dir: the folder name is empty; name a folder, or leave the option out to use "
                "the player's data folder\n"};
  if (check->count() > 0) {
    // With empty entries dropped, the option without a path gives a present but empty list, which
    // stands for all of content/.
    std::erase_if(checkPaths, [](const std::string& path) { return path.empty(); });
    options.CheckContent = checkPaths;
  }
  return options;
}

}  // namespace Vexalo::App
