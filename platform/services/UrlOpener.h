// UrlOpener: opens a web address in the desktop's browser.
//
// Only http and https addresses are opened (a scheme of either, case-insensitive, then "//" and a
// host; no spaces or control characters; at most MaxLength bytes). Anything else is refused and
// logged as an error: "UrlOpener: refused \"<address>\" (only http and https addresses are opened)".
// The desktop opener ("xdg-open <address>", the address one argument) is started with posix_spawnp,
// never through a shell, so nothing in the address is interpreted. Where there is no xdg-open the
// start fails at once (logged). Its exit is collected later without blocking: Launch returns an id
// whose outcome Result reports, Failed when the opener exited with an error (xdg-open says 3 when
// the desktop has no handler for web addresses) so that the caller can tell the player. The launcher
// is injectable: tests record the command instead of starting a browser; an injected launcher's
// start counts as the address opened. In the WebAssembly build the desktop opener is the page's
// window.open (a new tab, without a way back to the game's page); under node it fails.
#pragma once

#include "platform/scene/World.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class UrlOpener : public WorldSystem {
 public:
  static constexpr std::size_t MaxLength = 2048;
  /// Starts a program with these arguments (argv[0] is the program, looked up on PATH); returns
  /// false with `error` set when it could not be started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv, std::string& error)>;

  /// With no launcher, the desktop one (posix_spawnp).
  explicit UrlOpener(Launcher launcher = {});
  ~UrlOpener() override;
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  /// What became of an address handed to the opener.
  enum class Outcome { Opening, Opened, Failed };
  /// Follows one Launch; 0 names none (a refused address or an opener that could not start).
  using AttemptId = std::uint64_t;

  /// Opens a web address; false when it was refused or the opener could not be started (both
  /// logged as errors).
  bool Open(std::string_view address) { return Launch(address) != 0; }
  /// Opens a web address as Open does and returns the id to follow it with, 0 when it was refused
  /// or the opener could not be started.
  AttemptId Launch(std::string_view address);
  /// The outcome of a Launch, collecting exited openers without waiting: Opening while the opener
  /// runs, Opened when it exited with 0 (or an injected launcher started it), Failed when it exited
  /// otherwise or was killed (logged once), and for id 0 or an id this opener never gave.
  Outcome Result(AttemptId id);

  /// True for the addresses Open accepts.
  static bool IsWebAddress(std::string_view address);

  /// The world's opener, installing the desktop one when there is none.
  static UrlOpener& Of(World& world);

 private:
  struct Child {
    int Pid = 0;
    AttemptId Id = 0;
    std::string Address;
  };

  bool Spawn(const std::vector<std::string>& argv, std::string& error, int& pid);
  void Reap();

  Launcher _launcher;
  std::vector<Child> _children;  // started openers not yet collected
  std::map<AttemptId, Outcome> _outcomes;
  AttemptId _nextId = 1;
};

}  // namespace Engine
