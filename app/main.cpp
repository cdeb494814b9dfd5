// The vexalo program. Until the window and the game scene exist, it runs the headless world for a
// number of frames at a fixed frame time and says so.
#include "core/GameInfo.h"
#include "platform/scene/World.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

int Usage(std::FILE* out) {
  std::fprintf(out,
               "usage: vexalo [--frames N] [--version] [--help]\n"
               "  --frames N   frames to run headless (default 60)\n");
  return out == stderr ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  long frames = 60;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") return Usage(stdout);
    if (arg == "--version") {
      std::printf("%s %s\n", Vexalo::GameName().data(), Vexalo::GameVersion().data());
      return 0;
    }
    if (arg == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      frames = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || frames < 0) {
        std::fprintf(stderr, "vexalo: --frames: \"%s\" is not a whole number of frames\n", argv[i]);
        return 2;
      }
      continue;
    }
    std::fprintf(stderr, "vexalo: unknown option \"%s\"\n", argv[i]);
    return Usage(stderr);
  }

  Engine::World world;
  constexpr double frameTime = 1.0 / 60.0;
  for (long i = 0; i < frames; ++i) world.Step(frameTime);
  std::printf(
      "%s %s: there is no window or game scene yet; ran the headless world for %ld frames (%.2f s of game time)\n",
      Vexalo::GameName().data(), Vexalo::GameVersion().data(), frames, world.GetTime().GameTime());
  return 0;
}
