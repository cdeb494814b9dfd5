// vexalo-png-probe: checks pixels of a screenshot for the end-to-end scripts (RunScript.cmake's
// "# e2e: png" lines).
//   vexalo-png-probe FILE CHECK...
// A CHECK is "X,Y=#RRGGBB" (the pixel at X, Y from the top-left is that colour, each channel within
// 8) or "varied" (the picture is not all one colour). Exit 0 when every check holds; otherwise one
// line per failed check and exit 1 (2 for a file that does not load or a bad check).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Picture {
  SDL_Surface* Surface = nullptr;
  Uint32 At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(Surface->pixels) + static_cast<std::ptrdiff_t>(y) * Surface->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    return pixel;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: vexalo-png-probe FILE CHECK...\n");
    return 2;
  }
  SDL_Surface* loaded = IMG_Load(argv[1]);
  if (loaded == nullptr) {
    std::fprintf(stderr, "%s: cannot be read: %s\n", argv[1], IMG_GetError());
    return 2;
  }
  Picture picture{SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)};
  SDL_FreeSurface(loaded);
  if (picture.Surface == nullptr) return 2;
  int failed = 0;
  for (int i = 2; i < argc; ++i) {
    const std::string check = argv[i];
    if (check == "varied") {
      const Uint32 first = picture.At(0, 0);
      bool varied = false;
      for (int y = 0; y < picture.Surface->h && !varied; ++y)
        for (int x = 0; x < picture.Surface->w && !varied; ++x) varied = picture.At(x, y) != first;
      if (!varied) {
        std::fprintf(stderr, "%s: the picture is all one colour\n", argv[1]);
        ++failed;
      }
      continue;
    }
    int x = 0, y = 0;
    unsigned r = 0, g = 0, b = 0;
    if (std::sscanf(check.c_str(), "%d,%d=#%2x%2x%2x", &x, &y, &r, &g, &b) != 5 || x < 0 || y < 0 ||
        x >= picture.Surface->w || y >= picture.Surface->h) {
      std::fprintf(stderr, "bad check \"%s\" (X,Y=#RRGGBB inside the %d x %d picture, or varied)\n", check.c_str(),
                   picture.Surface->w, picture.Surface->h);
      return 2;
    }
    const Uint32 pixel = picture.At(x, y);
    Uint8 pr = 0, pg = 0, pb = 0, pa = 0;
    SDL_GetRGBA(pixel, picture.Surface->format, &pr, &pg, &pb, &pa);
    const auto near = [](unsigned want, Uint8 got) { return std::abs(static_cast<int>(want) - got) <= 8; };
    if (!near(r, pr) || !near(g, pg) || !near(b, pb)) {
      std::fprintf(stderr, "%s: pixel %d,%d is #%02X%02X%02X, expected #%02X%02X%02X\n", argv[1], x, y, pr, pg, pb, r,
                   g, b);
      ++failed;
    }
  }
  SDL_FreeSurface(picture.Surface);
  return failed == 0 ? 0 : 1;
}
