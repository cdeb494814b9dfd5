// The vexalo program: parses the command line and runs the game. Until the window and the game
// scene exist, it runs the headless world for a number of frames at a fixed frame time and says so.
#include "app/CommandLine.h"
#include "core/CoreTypes.h"
#include "core/GameInfo.h"
#include "persistence/Persistence.h"
#include "platform/content/CheckContent.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/scene/World.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <variant>

namespace {

// The content folder: ./content when the game runs from its own folder, else the one it was built from.
std::filesystem::path ContentFolder() {
  std::error_code ec;
  if (std::filesystem::is_directory("content", ec)) return "content";
  return VEXALO_SOURCE_CONTENT;
}

int CheckContent(const std::vector<std::string>& paths) {
  Engine::Registry registry;
  Vexalo::RegisterGameTypes(registry);
  Engine::ContentLibrary library(ContentFolder(), registry);
  const auto errors = Engine::CheckContent(library, {paths.begin(), paths.end()});
  for (const auto& error : errors) std::fprintf(stderr, "%s\n", error.ToString().c_str());
  if (errors.empty()) std::printf("content: no errors\n");
  return errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = Vexalo::App::ParseCommandLine(argc, argv);
  if (auto* exit = std::get_if<Vexalo::App::Exit>(&parsed)) {
    std::fputs(exit->Text.c_str(), exit->Code == 0 ? stdout : stderr);
    return exit->Code;
  }
  const auto& options = std::get<Vexalo::App::Options>(parsed);
  if (options.CheckContent) return CheckContent(*options.CheckContent);

  // The player's data folder, locked for this run: a second game on the same folder stops here.
  std::optional<Vexalo::Persistence> persistence;
  try {
    persistence.emplace(Engine::DataFolder::Locate(options.DataDir.value_or(std::filesystem::path())));
  } catch (const Engine::DataFolderError& error) {
    std::fprintf(stderr, "vexalo: %s\n", error.what());
    return 1;
  }

  Engine::World world;
  world.SetDevelopmentBuild(options.Development);
  world.GetRandom().Seed(options.Seed.value_or(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
  const std::int64_t frames = options.Frames.value_or(60);
  for (std::int64_t i = 0; i < frames; ++i) world.Step(options.FrameTime);
  std::printf("%s %s: there is no window or game scene yet; ran the headless world for %lld frames (%.2f s of game time)\n",
              Vexalo::GameName().data(), Vexalo::GameVersion().data(), static_cast<long long>(frames),
              world.GetTime().GameTime());
  return 0;
}
