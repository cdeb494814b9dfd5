// OffscreenRenderer: a Renderer that draws into memory, with no display: SDL's software renderer on
// a surface of the world's Screen size (resized when the screen changes). Headless screenshots and
// the drawing tests use it.
#pragma once

#include "platform/render/Renderer.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;

namespace Engine {

class World;

class OffscreenRenderer {
 public:
  /// PNG sprite paths are relative to `contentFolder`.
  explicit OffscreenRenderer(std::filesystem::path contentFolder, RendererFonts fonts = {});
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  /// Draws the world as it is now, at the size of its Screen (the default size without one). False
  /// (after logging) when the surface cannot be made.
  bool Draw(World& world);

  /// The last drawing as a PNG file; see Renderer::Screenshot.
  bool Screenshot(const std::filesystem::path& file, std::string* error = nullptr) const;
  /// One pixel of the last drawing, from the top-left.
  Color32 ReadPixel(int x, int y) const;
  Vector2Int Size() const { return _size; }
  /// What is under everything (Renderer::DefaultClearColor unless set).
  void SetClearColor(Color color);

  /// The renderer, once something was drawn (null before).
  Renderer* GetRenderer() const { return _renderer.get(); }

 private:
  bool Resize(Vector2Int size);
  void Release();

  std::filesystem::path _contentFolder;
  RendererFonts _fonts;
  Color _clear = Renderer::DefaultClearColor;
  Vector2Int _size{0, 0};
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _target = nullptr;
  std::unique_ptr<Renderer> _renderer;
};

}  // namespace Engine
