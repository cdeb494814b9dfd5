// A player action that changes several saved values keeps all of them or none through a crash: the
// game is ended just before each rename the action makes (the moment a durable replace commits), and
// the preference file must then hold the values from before the action or those from after it.
//
// The core tests' program interposes rename(): it passes every call on to the C library until a
// child process forked here arms it with the number of renames to let through; the next one then
// ends the child on the spot, as a kill would. Nothing is timed: the child stops at the same point
// of the action on every run.
#include "core/GameScreenComponent.h"
#include "core/StartUpSteps.h"
#include "platform/services/DeviceInfo.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/core/GameScreenGame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Vexalo;
using Modules::UI::PanelId;
using Vexalo::Testing::GameScreenGame;
using Vexalo::Testing::GameScreenOptions;

namespace {

constexpr int Killed = 86;    // the child ended before a rename
constexpr int Finished = 87;  // the child did the whole action
constexpr int Broken = 88;    // the child could not set the game up

/// Renames still let through before the process ends; below 0 when not armed.
int& RenamesLeft() {
  static int left = -1;
  return left;
}

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
  int& left = RenamesLeft();
  if (left == 0) ::_exit(Killed);
  if (left > 0) --left;
  using Rename = int (*)(const char*, const char*);
  static const Rename real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
  return real(from, to);
}

namespace {

struct ActionCase {
  const char* Name;
  std::int32_t Coins;
  bool FirstLaunch;  // the store starts without the first-start marker and the level is not played
  std::function<void(GameScreenGame&)> Act;
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.Name; }

void ConfirmSkip(GameScreenGame& game) { game.Click("Frame/SkipButton", game.LastPopUp(PanelId::SkipLevel)); }

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SendAll(int fd, const std::string& text) {
  const std::size_t size = text.size();
  if (::write(fd, &size, sizeof size) != sizeof size) ::_exit(Broken);
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = ::write(fd, text.data() + done, size - done);
    if (n <= 0) ::_exit(Broken);
    done += static_cast<std::size_t>(n);
  }
}

std::optional<std::string> ReceiveAll(int fd) {
  std::size_t size = 0;
  if (::read(fd, &size, sizeof size) != sizeof size) return std::nullopt;
  std::string text(size, '\0');
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = ::read(fd, text.data() + done, size - done);
    if (n <= 0) return std::nullopt;
    done += static_cast<std::size_t>(n);
  }
  return text;
}

/// One run of the action in a child that ends before rename `allowed` + 1.
struct ChildRun {
  int Exit = -1;
  std::string Before;  // the preference file as the action began
  std::string After;   // the preference file when the child ended
};

ChildRun RunAction(const ActionCase& c, int allowed) {
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    try {
      GameScreenOptions options;
      options.Coins = c.Coins;
      GameScreenGame game(options);
      game.Settings->SetInitCoins(150);
      if (!c.FirstLaunch) {
        game.Saved.Store().SetInt(Saves::FirstApplicationStartKey, 1);
        game.PlayLevel();
      }
      if (!game.Saved.Store().Flush()) ::_exit(Broken);
      const auto file = game.Saved.Folder() / "preferences.json";
      SendAll(pipe[1], game.Saved.Folder().string());
      SendAll(pipe[1], ReadBytes(file));
      RenamesLeft() = allowed;
      c.Act(game);
      ::_exit(Finished);  // as the action left it: no teardown, no closing flush
    } catch (...) {
      ::_exit(Broken);
    }
  }
  ::close(pipe[1]);
  ChildRun run;
  const std::optional<std::string> folder = ReceiveAll(pipe[0]);
  const std::optional<std::string> before = ReceiveAll(pipe[0]);
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (folder && before) {
    run.Before = *before;
    run.After = ReadBytes(std::filesystem::path(*folder) / "preferences.json");
    std::error_code ignored;
    std::filesystem::remove_all(*folder, ignored);
  }
  return run;
}

Engine::PreferenceStore::Values ValuesOf(const std::string& text) {
  std::string error;
  auto values = Engine::PreferenceStore::Parse(text, error);
  EXPECT_TRUE(values.has_value()) << error;
  return values.value_or(Engine::PreferenceStore::Values{});
}

class ActionCrash : public testing::TestWithParam<ActionCase> {};

TEST_P(ActionCrash, EveryRestartSeesAllOfTheActionOrNoneOfIt) {
  const ActionCase& c = GetParam();
  std::vector<Engine::PreferenceStore::Values> killed;
  std::optional<ChildRun> whole;
  for (int allowed = 0; allowed < 50 && !whole; ++allowed) {
    const ChildRun run = RunAction(c, allowed);
    ASSERT_TRUE(run.Exit == Killed || run.Exit == Finished) << "exit " << run.Exit << " with " << allowed << " renames";
    if (run.Exit == Finished)
      whole = run;
    else
      killed.push_back(ValuesOf(run.After));
  }
  ASSERT_TRUE(whole.has_value()) << "the action never finished";
  ASSERT_FALSE(killed.empty()) << "the action wrote nothing";
  const auto before = ValuesOf(whole->Before);
  const auto after = ValuesOf(whole->After);
  ASSERT_NE(before, after) << "the action changed nothing";
  for (std::size_t i = 0; i < killed.size(); ++i)
    EXPECT_TRUE(killed[i] == before || killed[i] == after)
        << "ended before rename " << i + 1 << ": a part of the action was saved";
}

const ActionCase ActionCases[] = {
    {"PaidSkip", 100, false,
     [](GameScreenGame& g) {
       g.Click("Canvas/GameScreen/Buttons/SkipLevelButton");
       ConfirmSkip(g);
       g.Settle();
     }},
    {"FreeSkip", 59, false,
     [](GameScreenGame& g) {
       g.Click("Canvas/GameScreen/Buttons/SkipLevelButton");
       g.Click("Frame/WatchButton", g.LastPopUp(PanelId::OutOfCoins));
       g.Settle();
     }},
    {"Tip", 100, false,
     [](GameScreenGame& g) {
       g.Click("Canvas/GameScreen/Buttons/TipButton");
       g.Settle();
     }},
    {"Restart", 100, false,
     [](GameScreenGame& g) {
       g.Click("Canvas/GameScreen/Buttons/RestartLevelButton");
       g.Settle();
     }},
    {"NeedMoreCoinsVideo", 5, false,
     [](GameScreenGame& g) {
       g.Click("Canvas/GameScreen/Buttons/RestartLevelButton");
       g.Click("Frame/WatchButton", g.LastPopUp(PanelId::NeedMoreCoins));
       g.Settle();
     }},
    {"FirstLaunch", 0, true,
     [](GameScreenGame& g) {
       // An old device: the vibration default (off) is a change of its own besides the marker and coins.
       Engine::DeviceInfo::Of(g.Hub->GetWorld()).SetApiLevel(StartGameFromLoading::VibrationApiLevel - 5);
       static StartGameFromLoading step;  // outlives the routine it starts
       g.Hub->StartRoutine(step.Do());
       g.Settle();
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, ActionCrash, testing::ValuesIn(ActionCases),
                         [](const testing::TestParamInfo<ActionCase>& param) { return std::string(param.param.Name); });

}  // namespace
