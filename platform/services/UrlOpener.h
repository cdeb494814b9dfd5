// UrlOpener: opens a web address in the desktop's browser.
//
// Only http and https addresses are opened (a scheme of either, case-insensitive, then "//" and a
// host; no spaces or control characters; at most MaxLength bytes). Anything else is refused and
// logged as an error: "UrlOpener: refused \"<address>\" (only http and https addresses are opened)".
// The desktop opener ("xdg-open <address>") is started with posix_spawnp, never through a shell, so
// nothing in the address is interpreted; its exit is collected later without blocking. The launcher
// is injectable: tests record the command instead of starting a browser.
#pragma once

#include "platform/scene/World.h"

#include <functional>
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

  /// Opens a web address; false when it was refused or the opener could not be started (both
  /// logged as errors).
  bool Open(std::string_view address);

  /// True for the addresses Open accepts.
  static bool IsWebAddress(std::string_view address);

  /// The world's opener, installing the desktop one when there is none.
  static UrlOpener& Of(World& world);

 private:
  bool Spawn(const std::vector<std::string>& argv, std::string& error);
  void Reap();

  Launcher _launcher;
  std::vector<int> _children;  // started openers not yet collected
};

}  // namespace Engine
