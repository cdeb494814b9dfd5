/*
 * Opens web addresses outside the game and tracks what became of them. Launch validates the
 * address, then passes it to the injected launcher or to Spawn, which starts xdg-open or, in the
 * browser build, calls window.open. A start that yields a process id is kept in _children as
 * Opening until Reap collects its exit and settles the outcome, which Result looks up. Nothing
 * here blocks, so an outcome advances only when a later call runs Reap.
 */
#include "platform/services/UrlOpener.h"

#include "platform/scene/Log.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#if defined(__EMSCRIPTEN__)
// In a browser page the address opens in a new tab, with no way back to the game's page; under node
// (the tests) there is no browser to open it.
EM_JS(int, vexalo_open_in_browser, (const char* address), {
  if (typeof window === "undefined" || typeof window.open !== "function") return 0;
  window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
  return 1;
});
#else
extern char** environ;
#endif

namespace Engine {

UrlOpener::UrlOpener(Launcher launcher) : _launcher(std::move(launcher)) {}

UrlOpener::~UrlOpener() { Reap(); }

bool UrlOpener::IsWebAddress(std::string_view address) {
  if (address.empty() || address.size() > MaxLength) return false;
  // The cast matters: where char is signed, bytes from 0x80 up would be negative and wrongly count
  // as control characters.
  for (char c : address)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  // Only the address is lowercased, so the prefixes passed in must be lowercase already.
  auto startsWith = [&](std::string_view prefix) {
    if (address.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(address[i])) != prefix[i]) return false;
    return true;
  };
  std::size_t rest = 0;
  if (startsWith("https://"))
    rest = 8;
  else if (startsWith("http://"))
    rest = 7;
  else
    return false;
  // A host must follow: not empty, and not straight away a path, query or fragment.
  return rest < address.size() && address[rest] != '/' && address[rest] != '?' && address[rest] != '#';
}

UrlOpener::AttemptId UrlOpener::Launch(std::string_view address) {
  // Collects openers that exited since the last call, so finished children do not pile up when
  // nobody asks for a Result.
  Reap();
  if (!IsWebAddress(address)) {
    Log::Error("UrlOpener: refused \"{}\" (only http and https addresses are opened)",
               address.substr(0, std::min<std::size_t>(address.size(), 200)));
    return 0;
  }
  const std::vector<std::string> argv{"xdg-open", std::string(address)};
  std::string error;
  int pid = 0;
  const bool started = _launcher ? _launcher(argv, error) : Spawn(argv, error, pid);
  if (!started) {
    Log::Error("UrlOpener: could not open \"{}\": {}", address, error);
    return 0;
  }
  Log::Info("UrlOpener: opened \"{}\"", address);
  const AttemptId id = _nextId++;
  // Only the desktop Spawn sets a pid. An injected launcher or the browser page leaves it 0, with
  // no process to wait for, so the start itself settles the outcome.
  if (pid > 0) {
    _children.push_back({pid, id, std::string(address)});
    _outcomes[id] = Outcome::Opening;
  } else {
    _outcomes[id] = Outcome::Opened;
  }
  return id;
}

UrlOpener::Outcome UrlOpener::Result(AttemptId id) {
  Reap();
  const auto found = _outcomes.find(id);
  return found != _outcomes.end() ? found->second : Outcome::Failed;
}

#if defined(__EMSCRIPTEN__)
bool UrlOpener::Spawn(const std::vector<std::string>& argv, std::string& error, int& pid) {
  pid = 0;
  if (vexalo_open_in_browser(argv.back().c_str()) != 0) return true;
  error = "there is no browser page to open it from";
  return false;
}

void UrlOpener::Reap() {}
#else
bool UrlOpener::Spawn(const std::vector<std::string>& argv, std::string& error, int& pid) {
  // posix_spawnp wants a null-terminated array of mutable pointers. They point into argv's
  // strings, which outlive the call.
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t child = 0;
  const int failed = posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ);
  if (failed != 0) {
    // posix_spawnp returns its error code rather than setting errno.
    error = std::strerror(failed);
    return false;
  }
  pid = child;
  return true;
}

void UrlOpener::Reap() {
  // The predicate also records the outcome: returning true drops the child, so each pid is waited
  // for until it is collected and not afterwards.
  std::erase_if(_children, [this](const Child& child) {
    int status = 0;
    const pid_t done = ::waitpid(child.Pid, &status, WNOHANG);
    if (done == 0) return false;  // still running
    // A signal death, a non-zero exit and a failing waitpid (-1) all count as not opened.
    const bool opened = done == child.Pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!opened)
      Log::Error("UrlOpener: the desktop could not open \"{}\" (xdg-open {})", child.Address,
                 done == child.Pid && WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                                        : std::string("did not finish"));
    _outcomes[child.Id] = opened ? Outcome::Opened : Outcome::Failed;
    return true;
  });
}
#endif

UrlOpener& UrlOpener::Of(World& world) {
  if (UrlOpener* opener = world.GetSystem<UrlOpener>()) return *opener;
  return world.AddSystem<UrlOpener>();
}

}  // namespace Engine
