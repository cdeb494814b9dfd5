/*
 * Makes SDL textures on first request and serves them from maps keyed by what they show.
 * BeginFrame advances the draw count that ages out shapes, texts and worked-out quads, while
 * sprites and raw textures go once their weak owner has expired. When the target's surface can be
 * written directly, KeepPixels stores an RGBA copy beside a texture, and Rasterized builds tinted
 * quads from that copy. The three stores are linked by the texture pointer, so textures dropped
 * during use go through Destroy, which clears the copy and its quads too.
 */
#include "platform/render/TextureCache.h"

#include "platform/render/ShapeRaster.h"
#include "platform/scene/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace Engine {
namespace {

// Appends one code point as one to four UTF-8 bytes: the lead byte carries the length and the top
// bits, each following byte six more. U+200D becomes E2 80 8D and U+1F468 becomes F0 9F 91 A8.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

// A surface in a format other than RGBA32 is ignored. No pixel copies are then kept, and
// Rasterized returns null for each texture.
TextureCache::TextureCache(SDL_Renderer* target, std::filesystem::path contentFolder, RendererFonts fonts,
                           SDL_Surface* pixels)
    : _target(target),
      _surface(pixels != nullptr && pixels->format->format == SDL_PIXELFORMAT_RGBA32 ? pixels : nullptr),
      _contentFolder(std::move(contentFolder)),
      _fonts(std::move(fonts)) {}

// Calls SDL directly instead of Destroy, because the maps go away as a whole and need no
// entry-by-entry upkeep.
TextureCache::~TextureCache() {
  for (auto& [texture, surface] : _pixels) SDL_FreeSurface(surface);
  for (auto& [key, entry] : _sprites) {
    if (entry.Silhouette != nullptr && entry.Silhouette != entry.Texture) SDL_DestroyTexture(entry.Silhouette);
    if (entry.Texture != nullptr) SDL_DestroyTexture(entry.Texture);
  }
  for (auto& [key, entry] : _shapes) SDL_DestroyTexture(entry.Texture);
  for (auto& [key, entry] : _texts) SDL_DestroyTexture(entry.Texture);
  for (auto& [key, entry] : _raws) SDL_DestroyTexture(entry.Picture);
}

void TextureCache::Destroy(SDL_Texture* texture) {
  if (texture == nullptr) return;
  if (auto kept = _pixels.find(texture); kept != _pixels.end()) {
    SDL_FreeSurface(kept->second);
    _pixels.erase(kept);
    // Quads are keyed by the texture's address, which SDL may hand out again. One left behind
    // could be found for a different picture.
    std::erase_if(_rasters, [texture](const auto& entry) { return entry.first.Source == texture; });
  }
  SDL_DestroyTexture(texture);
}

// Passes the texture through unchanged, so it can wrap a creation call. A null texture stores
// nothing, and a failed conversion only means that Rasterized finds no pixels for it. The caller
// keeps ownership of the surface.
SDL_Texture* TextureCache::KeepPixels(SDL_Texture* texture, SDL_Surface* surface) {
  if (texture == nullptr || _surface == nullptr) return texture;
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (copy != nullptr) {
    // The converted copy may inherit blending from its source. With blending off, a blit from it
    // carries the alpha over as it is.
    SDL_SetSurfaceBlendMode(copy, SDL_BLENDMODE_NONE);
    _pixels[texture] = copy;
  }
  return texture;
}

// The comparison keeps a texture that serves as both picture and silhouette from being destroyed
// twice. The entry is left empty, but its place in the map is for the caller to erase.
void TextureCache::DestroySprite(SpriteEntry& entry) {
  if (entry.Silhouette != nullptr && entry.Silhouette != entry.Texture) Destroy(entry.Silhouette);
  Destroy(entry.Texture);
  entry = {};
}

// The whole message is the key, so a failure is logged again only when its text differs, for
// example for another sprite name.
void TextureCache::ReportOnce(const std::string& message) {
  if (_reported.insert(message).second) Log::Error("render: {}", message);
}

void TextureCache::BeginFrame() {
  // Counting up first makes _drawCount - 1 the frame just finished. When the count becomes 5,
  // entries last used in 4 stay and those from 3 go.
  ++_drawCount;
  for (auto it = _sprites.begin(); it != _sprites.end();) {
    if (!it->second.Owner.expired()) {
      ++it;
      continue;
    }
    DestroySprite(it->second);
    it = _sprites.erase(it);
  }
  for (auto it = _raws.begin(); it != _raws.end();) {
    if (!it->second.Owner.expired()) {
      ++it;
      continue;
    }
    Destroy(it->second.Picture);
    it = _raws.erase(it);
  }
  std::erase_if(_rasters, [this](const auto& entry) { return entry.second.LastUsed < _drawCount - 1; });
  EvictStale(_shapes);
  EvictStale(_texts);
}

template <typename Map>
void TextureCache::EvictStale(Map& entries) {
  // The iterator moves on by itself for a kept entry and through the result of erase for a dropped
  // one, since erasing invalidates the current iterator.
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->second.LastUsed >= _drawCount - 1) {
      ++it;
      continue;
    }
    Destroy(it->second.Texture);
    it = entries.erase(it);
  }
}

// The surface stays with the caller, which still has to free it. Blending is switched on so that
// the alpha takes effect when the texture is drawn.
SDL_Texture* TextureCache::FromSurface(SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(_target, surface);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// A white copy of a picture with its alpha, for the additive colour.
SDL_Texture* TextureCache::SilhouetteOf(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) return nullptr;
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    auto* row = static_cast<Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    // RGBA32 puts the bytes in the order R, G, B, A on any platform, so offsets 0 to 2 become
    // white and offset 3, the alpha, stays. Rows are found through the pitch because they may be
    // padded.
    for (int x = 0; x < rgba->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
  }
  SDL_UnlockSurface(rgba);
  SDL_Texture* texture = KeepPixels(FromSurface(rgba), rgba);
  SDL_FreeSurface(rgba);
  return texture;
}

// Emoji come from the emoji font at its bitmap size: one code point through TTF_RenderGlyph32_Blended,
// longer sequences as UTF-8 text.
SDL_Surface* TextureCache::RenderEmoji(const Sprite& sprite) {
  TTF_Font* font = _fonts.EmojiFont();
  if (font == nullptr) return nullptr;
  const std::u32string& points = sprite.EmojiCodePoints();
  SDL_Surface* surface = nullptr;
  if (points.size() == 1) {
    // Without this check the font would render its missing-glyph box, and the surface would not be
    // null. Neither the log message nor the placeholder would then appear.
    if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(points[0])) != 0)
      surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(points[0]), SDL_Color{255, 255, 255, 255});
  } else {
    std::string text;
    for (char32_t cp : points) AppendUtf8(text, cp);
    surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  }
  if (surface == nullptr) ReportOnce("the emoji of sprite \"" + sprite.Name() + "\" is not in the emoji font");
  return surface;
}

// The caller frees the returned surface. Null leads SpriteTexture to the placeholder.
SDL_Surface* TextureCache::LoadPng(const Sprite& sprite) {
  const std::filesystem::path file = _contentFolder / sprite.FilePath();
  SDL_Surface* surface = IMG_Load(file.string().c_str());
  if (surface == nullptr)
    ReportOnce("the picture " + file.string() + " of sprite \"" + sprite.Name() + "\" cannot be read (" +
               IMG_GetError() + ")");
  return surface;
}

SDL_Texture* TextureCache::ShapeTexture(SpriteShape shape, int width, int height, int radius) {
  // Sizes are rounded up to 4 pixels so that a gently animated size does not make a texture a frame.
  width = std::clamp((width + 3) / 4 * 4, 4, MaxShapeRasterSize);
  // With the rounding and the clamp, 101 becomes 104, 0 becomes 4 and 3000 becomes 2048, so the
  // texture can differ in size from the request.
  height = std::clamp((height + 3) / 4 * 4, 4, MaxShapeRasterSize);
  // Only rounded rectangles use the radius. Zeroing it for the others lets requests that differ in
  // nothing else share one texture.
  if (shape != SpriteShape::RoundedRectangle) radius = 0;
  const auto key = std::make_tuple(static_cast<int>(shape), width, height, radius);
  auto found = _shapes.find(key);
  if (found == _shapes.end()) {
    std::vector<Color32> pixels = RasterizeShape(shape, width, height, static_cast<float>(radius));
    SDL_Texture* texture = SDL_CreateTexture(_target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // This surface only borrows the vector's memory. KeepPixels converts it into a copy of its
    // own, so the vector can go at the end of the block.
    if (SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32)) {
      KeepPixels(texture, surface);
      SDL_FreeSurface(surface);
    }
    found = _shapes.emplace(key, SizedTexture{texture, width, height, _drawCount}).first;
  }
  found->second.LastUsed = _drawCount;
  return found->second.Texture;
}

// The grey is returned as the tint over a white shape, so placeholders share the shape cache and
// its eviction.
TexturePick TextureCache::Placeholder(int width, int height) {
  SDL_Texture* texture = ShapeTexture(SpriteShape::RoundedRectangle, width, height, std::min(width, height) / 4);
  return {texture, texture, Color{0.55f, 0.55f, 0.6f, 1.0f}};
}

TexturePick TextureCache::SpriteTexture(const Sprite* sprite, float width, float height, float density) {
  const int w = std::max(1, static_cast<int>(std::ceil(width)));
  const int h = std::max(1, static_cast<int>(std::ceil(height)));
  if (sprite == nullptr) {
    SDL_Texture* plain = ShapeTexture(SpriteShape::Rectangle, 4, 4, 0);
    return {plain, plain, Color::White()};
  }
  if (sprite->Source() == SpriteSource::Shape) {
    // The corner radius is in canvas units, and the density turns it into pixels: 12 units at a
    // density of 1.5 give 18.
    const int radius = static_cast<int>(std::lround(sprite->CornerRadius() * density));
    SDL_Texture* texture = ShapeTexture(sprite->Shape(), w, h, radius);
    return {texture, texture, sprite->ShapeColor()};
  }
  auto found = _sprites.find(sprite);
  if (found == _sprites.end()) {
    SDL_Surface* surface = sprite->Source() == SpriteSource::Emoji ? RenderEmoji(*sprite) : LoadPng(*sprite);
    SpriteEntry entry;
    if (surface != nullptr) {
      entry.Texture = KeepPixels(FromSurface(surface), surface);
      entry.Silhouette = SilhouetteOf(surface);
      SDL_FreeSurface(surface);
    }
    // The entry is stored even when loading failed. Its null texture then selects the placeholder
    // on later calls, without reading the file or rendering the glyph again.
    found = _sprites.emplace(sprite, std::move(entry)).first;
  }
  if (found->second.Texture == nullptr) return Placeholder(w, h);
  return {found->second.Texture, found->second.Silhouette, Color::White()};
}

TexturePick TextureCache::SpriteTexture(const std::shared_ptr<const Sprite>& sprite, float width, float height,
                                        float density) {
  const bool cached = sprite != nullptr && sprite->Source() != SpriteSource::Shape;
  if (cached) {
    // A freed sprite's address can come back for another one: its old texture must not be used.
    auto found = _sprites.find(sprite.get());
    if (found != _sprites.end() && found->second.Owner.lock() != sprite) {
      DestroySprite(found->second);
      _sprites.erase(found);
    }
  }
  const TexturePick pick = SpriteTexture(sprite.get(), width, height, density);
  // The inner overload sees only a raw pointer and leaves the owner empty. Without this line the
  // next BeginFrame would take the sprite for freed and drop its texture.
  if (cached) _sprites[sprite.get()].Owner = sprite;
  return pick;
}

// Uploads changes into one streaming texture per CPU texture. The weak owner is compared as well
// as the address, because a new texture may sit where a freed one was. Returns null for an empty
// texture or when SDL cannot create one.
SDL_Texture* TextureCache::RawTexture(const std::shared_ptr<Engine::Texture>& texture) {
  if (texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
  auto found = _raws.find(texture.get());
  if (found != _raws.end() && found->second.Owner.lock() != texture) {
    Destroy(found->second.Picture);
    _raws.erase(found);
    found = _raws.end();
  }
  if (found == _raws.end()) {
    SDL_Texture* made = SDL_CreateTexture(_target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                          texture->Width(), texture->Height());
    if (made == nullptr) {
      ReportOnce(std::string("a raw image's texture cannot be made: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    if (_surface != nullptr) {
      // A copy of the pixels, kept up to date below, so that its quads are worked out once while the
      // texture does not change (Rasterized) rather than rasterised by SDL every frame.
      SDL_Surface* copy =
          SDL_CreateRGBSurfaceWithFormat(0, texture->Width(), texture->Height(), 32, SDL_PIXELFORMAT_RGBA32);
      if (copy != nullptr) {
        SDL_SetSurfaceBlendMode(copy, SDL_BLENDMODE_NONE);
        _pixels[made] = copy;
      }
    }
    found = _raws.emplace(texture.get(), RawEntry{texture, made}).first;
    // Marking the full bounds makes the upload below fill the whole new picture, whatever was
    // taken from the dirty region before.
    texture->MarkDirty(texture->Bounds());  // never uploaded to this renderer yet
  }
  const Texture::Region dirty = texture->TakeDirtyRegion();
  if (!dirty.Empty()) {
    // Texture rows are bottom-first; SDL's are top-first.
    std::vector<Color32> rows(static_cast<std::size_t>(dirty.Width) * static_cast<std::size_t>(dirty.Height));
    for (int y = 0; y < dirty.Height; ++y) {
      // Takes the region's highest row first. For Y 10 and Height 20, the first row copied is 29.
      const auto source = texture->Row(dirty.Y + dirty.Height - 1 - y)
                              .subspan(static_cast<std::size_t>(dirty.X), static_cast<std::size_t>(dirty.Width));
      std::copy(source.begin(), source.end(), rows.begin() + static_cast<std::ptrdiff_t>(y) * dirty.Width);
    }
    // Flips the region's position to match. In a texture 100 high, the region at Y 10 with Height
    // 20 lands at 70, which is where row 29 belongs counted from the top.
    const SDL_Rect area{dirty.X, texture->Height() - dirty.Y - dirty.Height, dirty.Width, dirty.Height};
    SDL_UpdateTexture(found->second.Picture, &area, rows.data(), dirty.Width * 4);
    SDL_Texture* picture = found->second.Picture;
    if (auto kept = _pixels.find(picture); kept != _pixels.end()) {
      SDL_Surface& copy = *kept->second;
      for (int y = 0; y < dirty.Height; ++y)
        std::memcpy(static_cast<Uint8*>(copy.pixels) + static_cast<std::ptrdiff_t>(area.y + y) * copy.pitch +
                        static_cast<std::ptrdiff_t>(area.x) * 4,
                    rows.data() + static_cast<std::ptrdiff_t>(y) * dirty.Width,
                    static_cast<std::size_t>(dirty.Width) * 4);
      // The quad key holds the texture, corners and tint but not the contents, so quads made from
      // the old pixels would otherwise still be found.
      std::erase_if(_rasters, [picture](const auto& entry) { return entry.first.Source == picture; });
    }
  }
  return found->second.Picture;
}

// The result points into the map. It stays valid while other texts are added, until BeginFrame
// evicts the entry after a frame without use. Failures are not stored, so the next call tries
// again.
const SizedTexture* TextureCache::TextTexture(const std::string& text, int pixelSize) {
  TTF_Font* font = _fonts.UiFont(pixelSize);
  if (font == nullptr || text.empty()) return nullptr;
  const auto key = std::make_pair(text, pixelSize);
  auto found = _texts.find(key);
  if (found == _texts.end()) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return nullptr;
    SizedTexture entry{KeepPixels(FromSurface(surface), surface), surface->w, surface->h, _drawCount};
    SDL_FreeSurface(surface);
    if (entry.Texture == nullptr) return nullptr;
    found = _texts.emplace(key, entry).first;
  }
  found->second.LastUsed = _drawCount;
  return &found->second;
}

const RasterQuad* TextureCache::Rasterized(SDL_Texture* texture, const QuadCorners& corners, SDL_Color tint) {
  const auto kept = _pixels.find(texture);
  if (kept == _pixels.end()) return nullptr;
  // Packs the tint into one number so that it can be compared as part of the key: red 255, green
  // 128, blue 0, alpha 255 gives 0xFF8000FF.
  const std::uint32_t packed = (std::uint32_t{tint.r} << 24) | (std::uint32_t{tint.g} << 16) |
                               (std::uint32_t{tint.b} << 8) | std::uint32_t{tint.a};
  auto [found, added] = _rasters.try_emplace(RasterKey{texture, corners, packed});
  RasterEntry& entry = found->second;
  // Runs only for a new key. A failure is remembered through Made, so a quad that cannot be worked
  // out is not attempted again while it keeps being asked for each frame.
  if (added) entry.Made = RasterizeQuad(*kept->second, corners, tint, MaxShapeRasterSize, entry.Quad);
  entry.LastUsed = _drawCount;
  return entry.Made ? &entry.Quad : nullptr;
}

}  // namespace Engine
