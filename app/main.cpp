// The vexalo program: parses the command line, then checks the content, prints a level's graphs,
// checks the layout at a screen size or runs the game.
//
// Without --headless the game runs in its window (app/Windowed.h); with it, without a window or sound
// device (app/Headless.h).
#include "app/CommandLine.h"
#include "app/GameTypes.h"
#include "app/Headless.h"
#include "app/LayoutCheck.h"
#include "app/Windowed.h"
#include "platform/content/CheckContent.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/graph/GraphDump.h"
#include "platform/services/TranslationCheck.h"

#include <cstdio>
#include <filesystem>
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
  auto errors = Engine::CheckContent(library, {paths.begin(), paths.end()});
  const auto untranslated = Engine::CheckTranslations(library);
  errors.insert(errors.end(), untranslated.begin(), untranslated.end());
  for (const auto& error : errors) std::fprintf(stderr, "%s\n", error.ToString().c_str());
  if (errors.empty()) std::printf("content: no errors\n");
  return errors.empty() ? 0 : 1;
}

// Prints the behaviour graphs of a scene or template file, which must lie in the content folder.
int DumpGraph(const std::filesystem::path& file) {
  std::error_code ec;
  const auto root = std::filesystem::weakly_canonical(ContentFolder(), ec);
  const auto relative = std::filesystem::weakly_canonical(file, ec).lexically_relative(root).generic_string();
  if (ec || relative.empty() || relative.rfind("..", 0) == 0) {
    std::fprintf(stderr, "vexalo: --dump-graph: %s lies outside the content folder %s\n", file.string().c_str(),
                 root.string().c_str());
    return 2;
  }
  Engine::Registry registry;
  Vexalo::RegisterGameTypes(registry);
  Engine::ContentLibrary library(ContentFolder(), registry);
  const auto dump = Engine::DumpGraphFile(library, relative);
  for (const auto& error : dump.Errors) std::fprintf(stderr, "%s\n", error.ToString().c_str());
  if (!dump.Ok()) return 1;
  std::fputs(dump.Value.c_str(), stdout);
  return 0;
}

// The program, up to its exit code.
int Run(int argc, char** argv) {
  auto parsed = Vexalo::App::ParseCommandLine(argc, argv);
  if (auto* exit = std::get_if<Vexalo::App::Exit>(&parsed)) {
    std::fputs(exit->Text.c_str(), exit->Code == 0 ? stdout : stderr);
    return exit->Code;
  }
  const auto& options = std::get<Vexalo::App::Options>(parsed);
  if (options.CheckContent) return CheckContent(*options.CheckContent);
  if (options.DumpGraph) return DumpGraph(*options.DumpGraph);
  if (options.CheckLayout) return Vexalo::App::RunLayoutCheck(options, ContentFolder(), stdout, stderr);

  if (!options.Headless) return Vexalo::App::RunWindowed(options, ContentFolder(), stdout, stderr);
  return Vexalo::App::RunHeadless(options, ContentFolder(), stdout, stderr);
}

}  // namespace

int main(int argc, char** argv) {
  // In the browser a game that runs returns into the page and never gets here (app/Windowed.h): this
  // is the end of a program that could not start, which the page is told of.
  const int exitCode = Run(argc, argv);
  Vexalo::App::TellPageTheGameEnded(exitCode);
  return exitCode;
}
