// The yardstick of the windowed start-up benchmark: the least a program that shows a 540 x 960 SDL2
// window can do. It opens the window, shows one frame of one colour, and quits. It is not part of
// the game, which reaches SDL only through platform/.
#include <SDL.h>

#include <cstdio>

int main(int /*argc*/, char** /*argv*/) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (window == nullptr) {
    std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface != nullptr) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x8F, 0xD3, 0xF4));
    SDL_UpdateWindowSurface(window);
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
