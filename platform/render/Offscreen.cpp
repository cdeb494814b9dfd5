/*
 * Owns a memory surface, the SDL software renderer on it and the Renderer on top, and rebuilds all
 * three when the world's Screen size changes. A Draw has to succeed before a screenshot or pixel
 * can be read, and a failed resize discards the previous picture too. The clear colour is held
 * here so that it outlives each rebuild.
 */
#include "platform/render/Offscreen.h"

#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/Screen.h"

#include <SDL.h>

namespace Engine {

OffscreenRenderer::OffscreenRenderer(std::filesystem::path contentFolder, RendererFonts fonts)
    : _contentFolder(std::move(contentFolder)), _fonts(std::move(fonts)) {}

OffscreenRenderer::~OffscreenRenderer() { Release(); }

void OffscreenRenderer::Release() {
  _renderer.reset();  // its textures belong to the target
  // The SDL renderer goes before the surface it draws into.
  if (_target != nullptr) SDL_DestroyRenderer(_target);
  if (_surface != nullptr) SDL_FreeSurface(_surface);
  // Clearing the pointers lets Release run again without freeing twice, as happens when the
  // destructor follows a failed Resize.
  _target = nullptr;
  _surface = nullptr;
  _size = {0, 0};
}

bool OffscreenRenderer::Resize(Vector2Int size) {
  if (size == _size && _target != nullptr) return true;
  Release();
  _surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
  if (_surface != nullptr) _target = SDL_CreateSoftwareRenderer(_surface);
  // The target also stays null when the surface could not be made, so one test covers both
  // failures.
  if (_target == nullptr) {
    Log::Error("render: no offscreen surface of {} x {} pixels: {}", size.x, size.y, SDL_GetError());
    // Frees a surface left without a renderer; it comes after the log line so that SDL's error
    // text is read first.
    Release();
    return false;
  }
  _size = size;
  _renderer = std::make_unique<Renderer>(_target, _contentFolder, _fonts, _surface);
  _renderer->SetClearColor(_clear);
  return true;
}

bool OffscreenRenderer::Draw(World& world) {
  const Screen* screen = world.GetSystem<Screen>();
  if (!Resize(screen != nullptr ? screen->Size() : Screen::DefaultSize)) return false;
  _renderer->Draw(world);
  return true;
}

bool OffscreenRenderer::Screenshot(const std::filesystem::path& file, std::string* error) const {
  if (_renderer == nullptr) {
    if (error != nullptr) *error = "nothing has been drawn";
    return false;
  }
  return _renderer->Screenshot(file, error);
}

void OffscreenRenderer::SetClearColor(Color color) {
  _clear = color;
  // Before the first drawing the colour is only stored, and Resize passes it on later.
  if (_renderer != nullptr) _renderer->SetClearColor(color);
}

Color32 OffscreenRenderer::ReadPixel(int x, int y) const {
  return _renderer != nullptr ? _renderer->ReadPixel(x, y) : Color32{};
}

}  // namespace Engine
