/*
 * Walks one headless GameSession through a fixed series of screens and adds up the layout problems
 * found on them. The check lambda in RunLayoutCheck does the repeated work: it runs frames until
 * the panels rest, then prints what Engine::CheckLayout returns for the session's world. The
 * settings point the session at a ScratchFolder, which has to outlive it. The value returned
 * serves as the exit code.
 */
#include "app/LayoutCheck.h"

#include "app/GameSession.h"
#include "app/Headless.h"
#include "core/LevelManager.h"
#include "persistence/Saves.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutCheck.h"
#include "ui/UI.h"

#include <fmt/format.h>

#include <unistd.h>
#include <chrono>
#include <optional>
#include <string>
#include <system_error>

namespace Vexalo::App {
namespace {

// Frames after each change of screen: panels fade and slide in over about half a second.
constexpr int SettleFrames = 90;

class ScratchFolder {
 public:
  // The process id tells apart runs going on at once, and the clock's tick count tells apart
  // folders made by one process.
  ScratchFolder()
      : _path(std::filesystem::temp_directory_path() /
              fmt::format("vexalo-layout-{}-{}", ::getpid(),
                          std::chrono::steady_clock::now().time_since_epoch().count())) {
    std::filesystem::create_directories(_path);
  }
  // Uses the overload that reports through ec, since an exception leaving a destructor would end
  // the program.
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace

// options.CheckLayout must hold a size: it is dereferenced without a test.
int RunLayoutCheck(const Options& options, const std::filesystem::path& contentFolder, std::FILE* out, std::FILE* err) {
  // Plain copies: lambdas below capture them (clang 14 cannot capture structured bindings).
  const int width = options.CheckLayout->first;
  const int height = options.CheckLayout->second;
  // Declared before session and so destroyed after it: the folder is removed only once the session
  // has ended.
  const ScratchFolder data;
  Options run = options;
  run.DataDir = data.Path();
  SessionSettings settings = SettingsFrom(run, contentFolder);
  settings.Seed = options.Seed.value_or(1);
  settings.ScreenSize = {width, height};
  // An optional lets the constructor run inside the try block while the session lives on after it.
  std::optional<GameSession> session;
  try {
    session.emplace(settings);
  } catch (const SessionError& error) {
    fmt::print(err, "vexalo: {}\n", error.what());
    return 1;
  }

  int problems = 0;
  int states = 0;
  const auto check = [&](const std::string& state) {
    for (int i = 0; i < SettleFrames; ++i) session->Frame();
    ++states;
    for (const Engine::LayoutProblem& problem : Engine::CheckLayout(session->World())) {
      fmt::print(out, "{}x{} {}: {}\n", width, height, state, problem.ToString());
      ++problems;
    }
  };

  session->RunStartUp(SettleFrames);
  check("first launch");
  // The player accepts the privacy window, as every later launch has.
  if (auto* accept = session->FindNode("Canvas/PrivacyPolicy/Window/AcceptButton"))
    if (auto* button = accept->GetComponent<Engine::Button>()) button->Click();
  auto* ui = Modules::UI::UI::Instance();
  LevelManager* levels = session->Levels();
  if (ui == nullptr || levels == nullptr) {
    fmt::print(err, "vexalo: --check-layout: the scene has no panel stack or no level manager\n");
    return 1;
  }
  using Modules::UI::PanelId;
  ui->Open(PanelId::MainMenu);
  check("main menu");

  const auto count = static_cast<std::int32_t>(levels->Levels().size());
  for (std::int32_t index = 0; index < count; ++index) {
    // The index is stored before LoadLevel, which takes no argument. Indexes start at 0, so index
    // 0 is reported as level 1.
    Saves::LevelComplete().SetValue(index);
    levels->LoadLevel();
    ui->Open(PanelId::GameScreen);
    check(fmt::format("level {}", index + 1));
  }

  Saves::LevelComplete().SetValue(0);
  levels->LoadLevel();
  ui->Open(PanelId::GameScreen);
  for (const auto& [id, name] :
       {std::pair{PanelId::Tips, "tips"}, std::pair{PanelId::SkipLevel, "skip level"},
        std::pair{PanelId::NeedMoreCoins, "need more coins"}, std::pair{PanelId::OutOfCoins, "out of coins"}}) {
    ui->Open(id);
    check(fmt::format("level 1, {}", name));
    ui->Open(PanelId::GameScreen);
  }
  levels->DestroyLevel();
  ui->Open(PanelId::LevelWin);
  check("win screen");
  ui->Open(PanelId::NoMoreLevels);
  check("no more levels");

  // With 10 levels this reports 18 screens: first launch, main menu, 10 levels, 4 pop-ups and the
  // 2 closing panels.
  fmt::print(out, "layout {}x{}: {} problem{} in {} screens\n", width, height, problems, problems == 1 ? "" : "s",
             states);
  return problems == 0 ? 0 : 1;
}

}  // namespace Vexalo::App
