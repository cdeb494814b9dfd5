// The whole-process start-up of a returning player: the game on a data folder a first launch left
// behind (privacy accepted, level 1 reached), with a script that ends as soon as the main menu shows,
// headless and in its window. Beside the windowed one, the same measure of the smallest SDL2 program
// that opens a window of the game's size, shows one frame and quits (anchor_EmptySdlWindow). Each
// iteration spawns the program as a child process and times it from spawn to exit, the way a player
// or a shell measures it (manual time, wall clock). The windowed benchmarks need a display: run the
// program under `xvfb-run -a -s "-screen 0 1280x1024x24"`; without one they say so and skip.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// Runs `program` with `args`, its output thrown away; the exit status, or -1 when it could not be
/// started or did not exit normally.
int Run(const char* program, const std::vector<std::string>& args) {
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

/// Times runs of `program` with `args` until the benchmark has enough; a failed run ends it.
void TimeRuns(benchmark::State& state, const char* program, const std::vector<std::string>& args) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const int code = Run(program, args);
    const auto end = std::chrono::steady_clock::now();
    if (code != 0) {
      state.SkipWithError("a run failed");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}

bool HasDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) return true;
  state.SkipWithError("no display: run under xvfb-run");
  return false;
}

/// A data folder that a first launch has left behind, removed afterwards, and the script that ends
/// a launch at the main menu.
class ReturningPlayer {
 public:
  explicit ReturningPlayer(std::vector<std::string> windowArgs)
      : _folder(fs::temp_directory_path() / ("vexalo-bench-startup-" + std::to_string(::getpid()))),
        _windowArgs(std::move(windowArgs)) {
    fs::remove_all(_folder);
    fs::create_directories(_folder / "data");
    std::ofstream(_folder / "first.script") << "expect-panel Loading\n"
                                               "click Canvas/PrivacyPolicy/Window/AcceptButton\n"
                                               "frames 1\n"
                                               "expect-panel GameScreen\n";
    std::ofstream(_folder / "menu.script") << "expect-panel MainMenu\n";
  }
  ~ReturningPlayer() { fs::remove_all(_folder); }

  /// The game's arguments for a run of one of the scripts.
  std::vector<std::string> Args(const char* script) const {
    std::vector<std::string> args = _windowArgs;
    for (const std::string& arg : {std::string("--data-dir"), (_folder / "data").string(), std::string("--seed"),
                                   std::string("1"), std::string("--script"), (_folder / script).string()})
      args.push_back(arg);
    return args;
  }

  /// Plays the first launch, then one launch to the main menu; false, with the benchmark told, when
  /// either fails.
  bool Prepare(benchmark::State& state) const {
    if (Run(VEXALO_EXECUTABLE, Args("first.script")) != 0) {
      state.SkipWithError("the first launch did not reach level 1");
      return false;
    }
    if (Run(VEXALO_EXECUTABLE, Args("menu.script")) != 0) {
      state.SkipWithError("a returning player's launch did not reach the main menu");
      return false;
    }
    return true;
  }

 private:
  fs::path _folder;
  std::vector<std::string> _windowArgs;
};

void BM_HeadlessStartUpToTheMainMenu(benchmark::State& state) {
  const ReturningPlayer player({"--headless"});
  if (player.Prepare(state)) TimeRuns(state, VEXALO_EXECUTABLE, player.Args("menu.script"));
}
BENCHMARK(BM_HeadlessStartUpToTheMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WindowedStartUpToTheMainMenu(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  const ReturningPlayer player({});
  if (player.Prepare(state)) TimeRuns(state, VEXALO_EXECUTABLE, player.Args("menu.script"));
}
BENCHMARK(BM_WindowedStartUpToTheMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_EmptySdlWindowAnchor(benchmark::State& state) {
  if (HasDisplay(state)) TimeRuns(state, VEXALO_EMPTY_WINDOW, {});
}
BENCHMARK(BM_EmptySdlWindowAnchor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
