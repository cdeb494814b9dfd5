// The whole-process start-up of a returning player: `vexalo --headless` on a data folder a first
// launch left behind (privacy accepted, level 1 reached), with a script that ends as soon as the main
// menu shows. Each iteration spawns the game as a child process and times it from spawn to exit, the
// way a player or a shell measures it (manual time, wall clock).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// Runs the game with `args` after the executable, its output thrown away; the exit status, or -1
/// when it could not be started or did not exit normally.
int RunGame(const std::vector<std::string>& args) {
  std::vector<std::string> words{VEXALO_EXECUTABLE};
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

void BM_HeadlessStartUpToTheMainMenu(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("vexalo-bench-startup-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  std::ofstream(folder / "first.script") << "expect-panel Loading\n"
                                            "click Canvas/PrivacyPolicy/Window/AcceptButton\n"
                                            "frames 1\n"
                                            "expect-panel GameScreen\n";
  std::ofstream(folder / "menu.script") << "expect-panel MainMenu\n";
  const std::string data = (folder / "data").string();
  const auto play = [&](const char* script) {
    return RunGame({"--headless", "--data-dir", data, "--seed", "1", "--script", (folder / script).string()});
  };
  if (play("first.script") != 0) {
    state.SkipWithError("the first launch did not reach level 1");
  } else if (play("menu.script") != 0) {
    state.SkipWithError("a returning player's launch did not reach the main menu");
  } else {
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      const int code = play("menu.script");
      const auto end = std::chrono::steady_clock::now();
      if (code != 0) {
        state.SkipWithError("a launch failed");
        break;
      }
      state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_HeadlessStartUpToTheMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
