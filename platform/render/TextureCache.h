// TextureCache: the SDL textures the renderer draws with, made on first use. Emoji and PNG sprites
// are kept while the sprite lives; shapes (rasterised at the size they are drawn at, so corners stay
// round) and text pieces (at their pixel size) while they are drawn frame after frame; a CPU
// texture's copy while it lives, uploading only its dirty region. A missing glyph or PNG file is
// logged once and drawn as a grey placeholder shape.
#pragma once

#include "platform/render/FontCache.h"
#include "platform/render/QuadRaster.h"
#include "platform/scene/Color.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace Engine {

/// A texture to draw with, and what its pixels are multiplied with before the graphic's tint.
struct TexturePick {
  SDL_Texture* Texture = nullptr;
  SDL_Texture* Silhouette = nullptr;  // same alpha, white: what the additive colour is added through
  Color Tint = Color::White();
};

/// A texture made at one size (a shape or a text piece), with its size in pixels.
struct SizedTexture {
  SDL_Texture* Texture = nullptr;
  int Width = 0;
  int Height = 0;
  std::int64_t LastUsed = 0;
};

class TextureCache {
 public:
  /// Makes textures for `target` (not owned). PNG sprite paths are relative to `contentFolder`.
  /// `pixels` is the surface a software target draws into, when the caller has it (not owned): the
  /// cache then keeps the pixels of what it makes, for quads worked out once and blended straight in.
  TextureCache(SDL_Renderer* target, std::filesystem::path contentFolder, RendererFonts fonts,
               SDL_Surface* pixels = nullptr);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// Starts a frame: drops what was not drawn in the last one, and the textures of sprites and
  /// textures now freed.
  void BeginFrame();

  FontCache& Fonts() { return _fonts; }

  /// A white shape picture of about width × height pixels (the caller tints it).
  SDL_Texture* ShapeTexture(SpriteShape shape, int width, int height, int radius);
  /// The texture to draw `sprite` with at about width × height pixels; null draws a plain rectangle.
  TexturePick SpriteTexture(const std::shared_ptr<const Sprite>& sprite, float width, float height, float density);
  /// The texture showing a CPU texture, after uploading what changed since the last upload.
  SDL_Texture* RawTexture(const std::shared_ptr<Engine::Texture>& texture);
  /// One line of text in the UI font at `pixelSize`, white; null when it cannot be made.
  const SizedTexture* TextTexture(const std::string& text, int pixelSize);

  /// The surface pictures are blended straight into (see the constructor), else null.
  SDL_Surface* Pixels() const { return _surface; }
  /// The quad `corners` (moved to the origin) of `texture` tinted by `tint`, worked out once
  /// (QuadRaster.h) and kept while it is drawn frame after frame. Null for a texture whose pixels
  /// this cache does not keep, and for a quad that cannot be worked out.
  const RasterQuad* Rasterized(SDL_Texture* texture, const QuadCorners& corners, SDL_Color tint);

 private:
  struct SpriteEntry {
    std::weak_ptr<const Sprite> Owner;
    SDL_Texture* Texture = nullptr;
    SDL_Texture* Silhouette = nullptr;
  };
  struct RawEntry {
    std::weak_ptr<Engine::Texture> Owner;
    SDL_Texture* Picture = nullptr;
  };

  struct RasterKey {
    SDL_Texture* Source;
    QuadCorners Corners;
    std::uint32_t Tint;
    bool operator<(const RasterKey& other) const {
      return std::tie(Source, Corners, Tint) < std::tie(other.Source, other.Corners, other.Tint);
    }
  };
  struct RasterEntry {
    RasterQuad Quad;
    bool Made = false;  // false: it cannot be worked out
    std::int64_t LastUsed = 0;
  };

  void DestroySprite(SpriteEntry& entry);
  // Destroys a texture and what was kept or worked out from it.
  void Destroy(SDL_Texture* texture);
  // Keeps an RGBA copy of `surface` as the pixels of `texture`; returns `texture`.
  SDL_Texture* KeepPixels(SDL_Texture* texture, SDL_Surface* surface);
  void ReportOnce(const std::string& message);
  template <typename Map>
  void EvictStale(Map& entries);
  SDL_Texture* FromSurface(SDL_Surface* surface);
  SDL_Texture* SilhouetteOf(SDL_Surface* surface);
  SDL_Surface* RenderEmoji(const Sprite& sprite);
  SDL_Surface* LoadPng(const Sprite& sprite);
  TexturePick Placeholder(int width, int height);
  TexturePick SpriteTexture(const Sprite* sprite, float width, float height, float density);

  SDL_Renderer* _target;
  SDL_Surface* _surface;
  std::filesystem::path _contentFolder;
  FontCache _fonts;
  std::int64_t _drawCount = 0;
  std::map<const Sprite*, SpriteEntry> _sprites;
  std::map<std::tuple<int, int, int, int>, SizedTexture> _shapes;  // shape, width, height, corner radius
  std::map<std::pair<std::string, int>, SizedTexture> _texts;      // text, pixel size
  std::map<const Engine::Texture*, RawEntry> _raws;
  std::map<SDL_Texture*, SDL_Surface*> _pixels;  // what the textures were made from, RGBA32
  std::map<RasterKey, RasterEntry> _rasters;
  std::set<std::string> _reported;
};

}  // namespace Engine
