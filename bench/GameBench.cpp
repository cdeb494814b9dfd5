// The real game on the shipped content, headless: start-up of a returning player up to the main menu
// (reading the translations, opening the data folder, loading the game scene, the start-up frames),
// one frame while a demo level is on screen, the same frame while a finger moves over the level (every
// demo level in the play order of content/scenes/game.json: the heaviest is the one to watch; each
// result is labelled with its level's file), and drawing that frame with the software renderer at
// 540 x 960 (what a screenshot costs; the window draws with the GPU where it has one), still and
// while frames go by.
#include "app/GameSession.h"
#include "core/GameEvents.h"
#include "persistence/Saves.h"
#include "platform/input/Input.h"
#include "platform/render/Offscreen.h"
#include "platform/ui/Screen.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

/// A data folder of a player who has started the game before and accepted the privacy policy.
class ReturningPlayer {
 public:
  ReturningPlayer() {
    _folder = std::filesystem::temp_directory_path() / ("vexalo-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_folder);
    Vexalo::App::GameSession session(Settings());
    Vexalo::Saves::PrivacyPolicy().SetValue(1);
    session.RunStartUp();
  }
  ~ReturningPlayer() { std::filesystem::remove_all(_folder); }
  ReturningPlayer(const ReturningPlayer&) = delete;
  ReturningPlayer& operator=(const ReturningPlayer&) = delete;

  Vexalo::App::SessionSettings Settings() const {
    Vexalo::App::SessionSettings settings;
    settings.ContentFolder = VEXALO_CONTENT;
    settings.DataDir = _folder;
    settings.Seed = 1;
    return settings;
  }

 private:
  std::filesystem::path _folder;
};

void BM_StartUpToTheMainMenu(benchmark::State& state) {
  ReturningPlayer player;
  for (auto _ : state) {
    Vexalo::App::GameSession session(player.Settings());
    session.RunStartUp();
    if (!session.StartUpFinished()) state.SkipWithError("the start-up did not reach the main menu");
  }
}
BENCHMARK(BM_StartUpToTheMainMenu)->Unit(benchmark::kMillisecond);

/// The level files of the play order: the first "_levels" list in the game scene (empty when the
/// scene cannot be read, so that no level benchmark runs rather than a wrong set).
const std::vector<std::string>& PlayOrder() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> found;
    std::ifstream file(std::filesystem::path(VEXALO_CONTENT) / "scenes" / "game.json");
    const nlohmann::json scene = nlohmann::json::parse(file, nullptr, false);
    std::vector<const nlohmann::json*> pending{&scene};
    while (!pending.empty() && found.empty()) {
      const nlohmann::json& value = *pending.back();
      pending.pop_back();
      if (value.is_object() && value.contains("_levels") && value["_levels"].is_array()) {
        for (const nlohmann::json& level : value["_levels"])
          found.push_back(level.is_string() ? level.get<std::string>() : level.dump());
        break;
      }
      if (value.is_structured())
        for (auto it = value.rbegin(); it != value.rend(); ++it) pending.push_back(&*it);
    }
    return found;
  }();
  return files;
}

/// One run of a level benchmark per level of the play order (1 is the first).
void EveryLevel(benchmark::internal::Benchmark* benchmark) {
  for (std::size_t level = 1; level <= PlayOrder().size(); ++level) benchmark->Arg(static_cast<std::int64_t>(level));
}

/// Puts level `number` of the play order on screen (the completed-level number one less, then Play);
/// false when no level came up.
bool PlayLevel(Vexalo::App::GameSession& session, std::int64_t number) {
  session.RunStartUp();
  Vexalo::Saves::LevelComplete().SetValue(static_cast<std::int32_t>(number) - 1);
  Vexalo::GameEvents::Instance()->OnPlayLevel.Raise();
  session.Frame();
  return session.Levels() != nullptr && session.Levels()->CurrentLevel() != nullptr;
}

/// PlayLevel, with the benchmark labelled by the level's file; skips the benchmark when no level came up.
void PlayLevel(Vexalo::App::GameSession& session, benchmark::State& state) {
  const auto number = state.range(0);
  if (number >= 1 && static_cast<std::size_t>(number) <= PlayOrder().size())
    state.SetLabel(PlayOrder()[static_cast<std::size_t>(number) - 1]);
  if (!PlayLevel(session, number)) state.SkipWithError("no level on screen");
}

void BM_FrameOfADemoLevel(benchmark::State& state) {
  ReturningPlayer player;
  Vexalo::App::GameSession session(player.Settings());
  PlayLevel(session, state);
  for (auto _ : state) session.Frame();
}
BENCHMARK(BM_FrameOfADemoLevel)->Arg(1)->Arg(7)->Unit(benchmark::kMicrosecond);

void BM_FrameOfADemoLevelWithAFingerMoving(benchmark::State& state) {
  ReturningPlayer player;
  Vexalo::App::GameSession session(player.Settings());
  PlayLevel(session, state);
  Engine::Input* input = Engine::Input::Of(session.World());
  const Engine::Screen* screen = session.World().GetSystem<Engine::Screen>();
  if (input == nullptr || screen == nullptr) {
    state.SkipWithError("the game has no input or screen");
    return;
  }
  // The finger goes down on the middle of the screen and circles there (a 40-pixel radius, a turn
  // every 64 frames), so every frame raycasts and, over a piece, drags it.
  const Engine::Vector2 centre{static_cast<float>(screen->Width()) / 2, static_cast<float>(screen->Height()) / 2};
  constexpr int FramesPerTurn = 64;
  auto at = [&](std::int64_t frame) {
    const double angle = 2 * std::numbers::pi * static_cast<double>(frame % FramesPerTurn) / FramesPerTurn;
    return centre + Engine::Vector2{static_cast<float>(40 * std::cos(angle)), static_cast<float>(40 * std::sin(angle))};
  };
  input->PressTouch(0, at(0));
  session.Frame();
  std::int64_t frame = 0;
  for (auto _ : state) {
    input->MoveTouch(0, at(++frame));
    session.Frame();
  }
  input->ReleaseTouch(0);
  session.Frame();
}
BENCHMARK(BM_FrameOfADemoLevelWithAFingerMoving)->Apply(EveryLevel)->Unit(benchmark::kMicrosecond);

void BM_DrawADemoLevelOffscreen(benchmark::State& state) {
  ReturningPlayer player;
  Vexalo::App::GameSession session(player.Settings());
  PlayLevel(session, state);
  Engine::OffscreenRenderer offscreen(VEXALO_CONTENT);
  if (!offscreen.Draw(session.World())) state.SkipWithError("the offscreen renderer did not draw");
  for (auto _ : state) offscreen.Draw(session.World());
}
BENCHMARK(BM_DrawADemoLevelOffscreen)->Apply(EveryLevel)->Unit(benchmark::kMillisecond);

/// Frames going by while a level is on screen, each drawn: what changes from frame to frame (moving,
/// fading, animated pictures) is drawn afresh, the rest from what the renderer kept.
void BM_PlayAndDrawADemoLevelOffscreen(benchmark::State& state) {
  ReturningPlayer player;
  Vexalo::App::GameSession session(player.Settings());
  PlayLevel(session, state);
  Engine::OffscreenRenderer offscreen(VEXALO_CONTENT);
  for (auto _ : state) {
    session.Frame();
    offscreen.Draw(session.World());
  }
}
BENCHMARK(BM_PlayAndDrawADemoLevelOffscreen)->Apply(EveryLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
