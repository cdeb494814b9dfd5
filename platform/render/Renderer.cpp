#include "platform/render/Renderer.h"

#include "platform/render/FillGeometry.h"
#include "platform/render/ShapeRaster.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace Engine {
namespace {

// SDL_ttf and SDL_image are set up once per process, on the first renderer, and stay up.
void InitLibraries() {
  static const bool done = [] {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) Log::Error("render: the font library did not start: {}", TTF_GetError());
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
      Log::Error("render: the PNG library did not start: {}", IMG_GetError());
    return true;
  }();
  (void)done;
}

SDL_Color ToSdl(const Color& c) {
  const Color32 b = Color32::FromColor(c);
  return {b.r, b.g, b.b, b.a};
}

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

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Local points of one node's rectangle space to target pixels (top-left origin, y down).
struct NodeMapping {
  AffineMatrix LocalToWorld;
  CameraView View;

  Vector2 ToScreen(Vector2 local) const {
    const Vector3 screen = View.WorldToScreenPoint(LocalToWorld.MultiplyPoint(Vector3(local)));
    return {screen.x, static_cast<float>(View.ScreenSize.y) - screen.y};
  }
  // Target pixels per local unit along the local y axis.
  float Density() const {
    const float d = Distance(ToScreen({0, 0}), ToScreen({0, 1}));
    return d > 0.0f ? d : 0.0f;
  }
};

// A texture to draw with, and what its pixels are multiplied with before the graphic's tint.
struct TexturePick {
  SDL_Texture* Texture = nullptr;
  SDL_Texture* Silhouette = nullptr;  // same alpha, white: what the additive colour is added through
  Color Tint = Color::White();
};

// One piece of a laid-out line of text.
struct Piece {
  enum class Kind { Word, Space, Break, Sprite };
  Kind Type = Kind::Word;
  std::string Text;
  std::shared_ptr<const Sprite> Picture;
  float Width = 0.0f;  // font pixels
};

}  // namespace

struct Renderer::Impl {
  SDL_Renderer* Target;
  std::filesystem::path ContentFolder;
  RendererFonts Fonts;
  Color Clear = DefaultClearColor;
  std::int64_t DrawCount = 0;

  struct SpriteEntry {
    std::weak_ptr<const Sprite> Owner;
    SDL_Texture* Texture = nullptr;
    SDL_Texture* Silhouette = nullptr;
  };
  struct SizedEntry {
    SDL_Texture* Texture = nullptr;
    int Width = 0;
    int Height = 0;
    std::int64_t LastUsed = 0;
  };
  struct RawEntry {
    std::weak_ptr<Engine::Texture> Owner;
    SDL_Texture* Picture = nullptr;
  };
  std::map<const Sprite*, SpriteEntry> Sprites;
  std::map<std::tuple<int, int, int, int>, SizedEntry> Shapes;  // shape, width, height, corner radius
  std::map<std::pair<std::string, int>, SizedEntry> Texts;      // text, pixel size
  std::map<const Engine::Texture*, RawEntry> Raws;
  std::map<int, TTF_Font*> UiFonts;
  TTF_Font* EmojiFont = nullptr;
  bool EmojiFontTried = false;
  std::set<std::string> Reported;
  std::vector<SDL_Rect> Clips;  // the mask stack; the back is in force

  Impl(SDL_Renderer* target, std::filesystem::path folder, RendererFonts fonts)
      : Target(target), ContentFolder(std::move(folder)), Fonts(std::move(fonts)) {}

  ~Impl() {
    for (auto& [key, entry] : Sprites) DestroySprite(entry);
    for (auto& [key, entry] : Shapes) SDL_DestroyTexture(entry.Texture);
    for (auto& [key, entry] : Texts) SDL_DestroyTexture(entry.Texture);
    for (auto& [key, entry] : Raws) SDL_DestroyTexture(entry.Picture);
    for (auto& [size, font] : UiFonts)
      if (font != nullptr) TTF_CloseFont(font);
    if (EmojiFont != nullptr) TTF_CloseFont(EmojiFont);
  }

  static void DestroySprite(SpriteEntry& entry) {
    if (entry.Silhouette != nullptr && entry.Silhouette != entry.Texture) SDL_DestroyTexture(entry.Silhouette);
    if (entry.Texture != nullptr) SDL_DestroyTexture(entry.Texture);
    entry = {};
  }

  void ReportOnce(const std::string& message) {
    if (Reported.insert(message).second) Log::Error("render: {}", message);
  }

  // Drops what was not drawn in the last frame, and the textures of sprites and textures now freed.
  void Evict() {
    for (auto it = Sprites.begin(); it != Sprites.end();) {
      if (!it->second.Owner.expired()) {
        ++it;
        continue;
      }
      DestroySprite(it->second);
      it = Sprites.erase(it);
    }
    for (auto it = Raws.begin(); it != Raws.end();) {
      if (!it->second.Owner.expired()) {
        ++it;
        continue;
      }
      SDL_DestroyTexture(it->second.Picture);
      it = Raws.erase(it);
    }
    EvictStale(Shapes);
    EvictStale(Texts);
  }
  template <typename Map>
  void EvictStale(Map& entries) {
    for (auto it = entries.begin(); it != entries.end();) {
      if (it->second.LastUsed >= DrawCount - 1) {
        ++it;
        continue;
      }
      SDL_DestroyTexture(it->second.Texture);
      it = entries.erase(it);
    }
  }

  // ---- Textures ----

  SDL_Texture* FromSurface(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(Target, surface);
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
  }

  // A white copy of a picture with its alpha, for the additive colour. Takes `surface` over.
  SDL_Texture* SilhouetteOf(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return nullptr;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
      auto* row = static_cast<Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
    }
    SDL_UnlockSurface(rgba);
    SDL_Texture* texture = FromSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
  }

  SDL_Surface* RenderEmoji(const Sprite& sprite) {
    if (!EmojiFontTried) {
      EmojiFontTried = true;
      EmojiFont = TTF_OpenFont(Fonts.Emoji.string().c_str(), RendererFonts::EmojiPointSize);
      if (EmojiFont == nullptr)
        ReportOnce("the emoji font " + Fonts.Emoji.string() + " cannot be opened (" + TTF_GetError() +
                   "); emoji are drawn as placeholders");
    }
    if (EmojiFont == nullptr) return nullptr;
    const std::u32string& points = sprite.EmojiCodePoints();
    SDL_Surface* surface = nullptr;
    if (points.size() == 1) {
      if (TTF_GlyphIsProvided32(EmojiFont, static_cast<Uint32>(points[0])) != 0)
        surface = TTF_RenderGlyph32_Blended(EmojiFont, static_cast<Uint32>(points[0]), SDL_Color{255, 255, 255, 255});
    } else {
      std::string text;
      for (char32_t cp : points) AppendUtf8(text, cp);
      surface = TTF_RenderUTF8_Blended(EmojiFont, text.c_str(), SDL_Color{255, 255, 255, 255});
    }
    if (surface == nullptr) ReportOnce("the emoji of sprite \"" + sprite.Name() + "\" is not in the emoji font");
    return surface;
  }

  SDL_Surface* LoadPng(const Sprite& sprite) {
    const std::filesystem::path file = ContentFolder / sprite.FilePath();
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (surface == nullptr)
      ReportOnce("the picture " + file.string() + " of sprite \"" + sprite.Name() + "\" cannot be read (" +
                 IMG_GetError() + ")");
    return surface;
  }

  // A shape picture at a drawn size, white (the caller tints it with the shape's colour).
  SDL_Texture* ShapeTexture(SpriteShape shape, int width, int height, int radius) {
    // Sizes are rounded up to 4 pixels so that a gently animated size does not make a texture a frame.
    width = std::clamp((width + 3) / 4 * 4, 4, MaxShapeRasterSize);
    height = std::clamp((height + 3) / 4 * 4, 4, MaxShapeRasterSize);
    if (shape != SpriteShape::RoundedRectangle) radius = 0;
    const auto key = std::make_tuple(static_cast<int>(shape), width, height, radius);
    auto found = Shapes.find(key);
    if (found == Shapes.end()) {
      std::vector<Color32> pixels = RasterizeShape(shape, width, height, static_cast<float>(radius));
      SDL_Texture* texture = SDL_CreateTexture(Target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
      if (texture == nullptr) return nullptr;
      SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      found = Shapes.emplace(key, SizedEntry{texture, width, height, DrawCount}).first;
    }
    found->second.LastUsed = DrawCount;
    return found->second.Texture;
  }

  TexturePick Placeholder(int width, int height) {
    SDL_Texture* texture = ShapeTexture(SpriteShape::RoundedRectangle, width, height, std::min(width, height) / 4);
    return {texture, texture, Color{0.55f, 0.55f, 0.6f, 1.0f}};
  }

  // The texture to draw `sprite` with at a size of about width × height pixels; null draws a plain
  // rectangle.
  TexturePick SpriteTexture(const Sprite* sprite, float width, float height, float density) {
    const int w = std::max(1, static_cast<int>(std::ceil(width)));
    const int h = std::max(1, static_cast<int>(std::ceil(height)));
    if (sprite == nullptr) {
      SDL_Texture* plain = ShapeTexture(SpriteShape::Rectangle, 4, 4, 0);
      return {plain, plain, Color::White()};
    }
    if (sprite->Source() == SpriteSource::Shape) {
      const int radius = static_cast<int>(std::lround(sprite->CornerRadius() * density));
      SDL_Texture* texture = ShapeTexture(sprite->Shape(), w, h, radius);
      return {texture, texture, sprite->ShapeColor()};
    }
    auto found = Sprites.find(sprite);
    if (found == Sprites.end()) {
      SDL_Surface* surface = sprite->Source() == SpriteSource::Emoji ? RenderEmoji(*sprite) : LoadPng(*sprite);
      SpriteEntry entry;
      if (surface != nullptr) {
        entry.Texture = FromSurface(surface);
        entry.Silhouette = SilhouetteOf(surface);
        SDL_FreeSurface(surface);
      }
      found = Sprites.emplace(sprite, std::move(entry)).first;
    }
    if (found->second.Texture == nullptr) return Placeholder(w, h);
    return {found->second.Texture, found->second.Silhouette, Color::White()};
  }

  TexturePick SpriteTexture(const std::shared_ptr<const Sprite>& sprite, float width, float height, float density) {
    const bool cached = sprite != nullptr && sprite->Source() != SpriteSource::Shape;
    if (cached) {
      // A freed sprite's address can come back for another one: its old texture must not be used.
      auto found = Sprites.find(sprite.get());
      if (found != Sprites.end() && found->second.Owner.lock() != sprite) {
        DestroySprite(found->second);
        Sprites.erase(found);
      }
    }
    const TexturePick pick = SpriteTexture(sprite.get(), width, height, density);
    if (cached) Sprites[sprite.get()].Owner = sprite;
    return pick;
  }

  // The texture showing a CPU texture, after uploading what changed since the last upload.
  SDL_Texture* RawTexture(const std::shared_ptr<Engine::Texture>& texture) {
    if (texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
    auto found = Raws.find(texture.get());
    if (found != Raws.end() && found->second.Owner.lock() != texture) {
      SDL_DestroyTexture(found->second.Picture);
      Raws.erase(found);
      found = Raws.end();
    }
    if (found == Raws.end()) {
      SDL_Texture* made = SDL_CreateTexture(Target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                            texture->Width(), texture->Height());
      if (made == nullptr) {
        ReportOnce(std::string("a raw image's texture cannot be made: ") + SDL_GetError());
        return nullptr;
      }
      SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
      found = Raws.emplace(texture.get(), RawEntry{texture, made}).first;
      texture->MarkDirty(texture->Bounds());  // never uploaded to this renderer yet
    }
    const Texture::Region dirty = texture->TakeDirtyRegion();
    if (!dirty.Empty()) {
      // Texture rows are bottom-first; SDL's are top-first.
      std::vector<Color32> rows(static_cast<std::size_t>(dirty.Width) * static_cast<std::size_t>(dirty.Height));
      for (int y = 0; y < dirty.Height; ++y) {
        const auto source = texture->Row(dirty.Y + dirty.Height - 1 - y)
                                .subspan(static_cast<std::size_t>(dirty.X), static_cast<std::size_t>(dirty.Width));
        std::copy(source.begin(), source.end(), rows.begin() + static_cast<std::ptrdiff_t>(y) * dirty.Width);
      }
      const SDL_Rect area{dirty.X, texture->Height() - dirty.Y - dirty.Height, dirty.Width, dirty.Height};
      SDL_UpdateTexture(found->second.Picture, &area, rows.data(), dirty.Width * 4);
    }
    return found->second.Picture;
  }

  TTF_Font* UiFont(int pixelSize) {
    auto found = UiFonts.find(pixelSize);
    if (found != UiFonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(Fonts.Ui.string().c_str(), pixelSize);
    if (font == nullptr)
      ReportOnce("the UI font " + Fonts.Ui.string() + " cannot be opened (" + TTF_GetError() + "); text is not drawn");
    UiFonts.emplace(pixelSize, font);
    return font;
  }

  const SizedEntry* TextTexture(const std::string& text, int pixelSize) {
    TTF_Font* font = UiFont(pixelSize);
    if (font == nullptr || text.empty()) return nullptr;
    const auto key = std::make_pair(text, pixelSize);
    auto found = Texts.find(key);
    if (found == Texts.end()) {
      SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
      if (surface == nullptr) return nullptr;
      SizedEntry entry{FromSurface(surface), surface->w, surface->h, DrawCount};
      SDL_FreeSurface(surface);
      if (entry.Texture == nullptr) return nullptr;
      found = Texts.emplace(key, entry).first;
    }
    found->second.LastUsed = DrawCount;
    return &found->second;
  }

  // ---- Geometry ----

  // Draws the triangle fan (p0, pi, pi+1) of target points with texture coordinates.
  void DrawFan(SDL_Texture* texture, const std::vector<Vector2>& points, const std::vector<Vector2>& uvs, Color color,
               SDL_BlendMode blend) {
    if (texture == nullptr || points.size() < 3 || color.a <= 0.0f) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    const SDL_Color tint = ToSdl(color);
    for (std::size_t i = 0; i < points.size(); ++i)
      vertices.push_back({{points[i].x, points[i].y}, tint, {uvs[i].x, uvs[i].y}});
    std::vector<int> indices;
    indices.reserve((points.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_SetTextureBlendMode(texture, blend);
    SDL_RenderGeometry(Target, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }

  // A picture over the local rectangle `area`, cut to the fan `uvFan` (normalised coordinates of the
  // area), its texture's part `texArea` (SDL texture coordinates: x, y of the top-left, width, height).
  void DrawPicture(const NodeMapping& map, const Rect& area, const std::vector<Vector2>& uvFan, const TexturePick& pick,
                   Color tint, const Color& additive, std::array<float, 4> texArea = {0, 0, 1, 1}) {
    std::vector<Vector2> points, uvs;
    for (const Vector2 uv : uvFan) {
      points.push_back(map.ToScreen({area.x + uv.x * area.width, area.y + uv.y * area.height}));
      uvs.push_back({texArea[0] + uv.x * texArea[2], texArea[1] + (1.0f - uv.y) * texArea[3]});
    }
    const Color color = tint * pick.Tint;
    DrawFan(pick.Texture, points, uvs, color, SDL_BLENDMODE_BLEND);
    if (additive.r > 0.0f || additive.g > 0.0f || additive.b > 0.0f)
      DrawFan(pick.Silhouette, points, uvs, Color{additive.r, additive.g, additive.b, color.a}, SDL_BLENDMODE_ADD);
  }

  // ---- The components ----

  void DrawImage(const Image& image, const NodeMapping& map, const Rect& rect, float alpha) {
    const std::shared_ptr<const Sprite>& sprite = image.GetSprite();
    Rect area = rect;
    if (image.PreserveAspect() && sprite != nullptr && area.width > 0 && area.height > 0) {
      const float aspect = sprite->Size().x / sprite->Size().y;
      if (area.width / area.height > aspect) {
        const float width = area.height * aspect;
        area.x += (area.width - width) * 0.5f;
        area.width = width;
      } else {
        const float height = area.width / aspect;
        area.y += (area.height - height) * 0.5f;
        area.height = height;
      }
    }
    const std::vector<Vector2> fan = FilledPolygon(image);
    if (fan.empty()) return;
    const float pixelsWide = Distance(map.ToScreen(area.Min()), map.ToScreen({area.XMax(), area.y}));
    const float pixelsHigh = Distance(map.ToScreen(area.Min()), map.ToScreen({area.x, area.YMax()}));
    const TexturePick pick = SpriteTexture(sprite, pixelsWide, pixelsHigh, map.Density());
    Color tint = image.GetColor();
    tint.a *= alpha;
    DrawPicture(map, area, fan, pick, tint, image.AdditiveColor());
  }

  void DrawRawImage(const RawImage& raw, const NodeMapping& map, const Rect& rect, float alpha) {
    Color tint = raw.GetColor();
    tint.a *= alpha;
    const std::vector<Vector2> quad{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    if (raw.GetTexture() == nullptr) {
      DrawPicture(map, rect, quad, SpriteTexture(nullptr, 1, 1, 1), tint, raw.AdditiveColor());
      return;
    }
    SDL_Texture* texture = RawTexture(raw.GetTexture());
    if (texture == nullptr) return;
    const RawImage::UvRect& uv = raw.Uv();
    DrawPicture(map, rect, quad, {texture, texture, Color::White()}, tint, Color::Clear(),
                {uv.X, 1.0f - uv.Y - uv.Height, uv.Width, uv.Height});
  }

  // Splits a label into words, spaces, line breaks and sprites, measured in font pixels.
  std::vector<Piece> Pieces(const TextLabel& label, TTF_Font* font, float lineHeight) {
    std::vector<Piece> pieces;
    for (const TextRun& run : label.Runs()) {
      if (run.Type == TextRun::Kind::Sprite) {
        auto sprite = label.ResolveSprite(run);
        if (sprite == nullptr) continue;
        pieces.push_back({Piece::Kind::Sprite, {}, sprite, lineHeight * sprite->Size().x / sprite->Size().y});
        continue;
      }
      const std::string& text = run.Text;
      std::size_t i = 0;
      while (i < text.size()) {
        if (text[i] == '\n') {
          pieces.push_back({Piece::Kind::Break, {}, nullptr, 0});
          ++i;
          continue;
        }
        const bool space = text[i] == ' ' || text[i] == '\t';
        std::size_t end = i;
        while (end < text.size() && text[end] != '\n' && ((text[end] == ' ' || text[end] == '\t') == space)) ++end;
        Piece piece{space ? Piece::Kind::Space : Piece::Kind::Word, text.substr(i, end - i), nullptr, 0};
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, piece.Text.c_str(), &w, &h) == 0) piece.Width = static_cast<float>(w);
        pieces.push_back(std::move(piece));
        i = end;
      }
    }
    return pieces;
  }

  void DrawText(const TextLabel& label, const NodeMapping& map, const Rect& rect, float alpha) {
    if (label.Text().empty() || label.FontSize() <= 0.0f) return;
    const float density = map.Density();
    const int pixelSize = std::clamp(static_cast<int>(std::lround(label.FontSize() * density)), 0, 512);
    if (pixelSize < 1) return;
    TTF_Font* font = UiFont(pixelSize);
    if (font == nullptr) return;
    const auto lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    const float limit = rect.width * density;

    // Greedy line breaking at spaces; a word wider than the line stands alone on it.
    std::vector<std::vector<Piece>> lines(1);
    std::vector<float> widths(1, 0.0f);
    auto trimEnd = [&] {
      while (!lines.back().empty() && lines.back().back().Type == Piece::Kind::Space) {
        widths.back() -= lines.back().back().Width;
        lines.back().pop_back();
      }
    };
    for (Piece& piece : Pieces(label, font, lineHeight)) {
      if (piece.Type == Piece::Kind::Break) {
        lines.emplace_back();
        widths.push_back(0.0f);
        continue;
      }
      const bool wraps = label.WordWrap() && piece.Type != Piece::Kind::Space && !lines.back().empty() &&
                         widths.back() + piece.Width > limit + 0.5f;
      if (wraps) {
        trimEnd();
        lines.emplace_back();
        widths.push_back(0.0f);
      }
      if (piece.Type == Piece::Kind::Space && lines.back().empty() && lines.size() > 1 && wraps) continue;
      widths.back() += piece.Width;
      lines.back().push_back(std::move(piece));
    }

    const int alignment = static_cast<int>(label.Alignment());
    const int vertical = alignment / 3;  // 0 top, 1 middle, 2 bottom
    const int horizontal = alignment % 3;
    const float blockHeight = lineHeight * static_cast<float>(lines.size()) / density;
    float top = rect.YMax();
    if (vertical == 1) top = rect.Center().y + blockHeight * 0.5f;
    if (vertical == 2) top = rect.y + blockHeight;
    Color tint = label.GetColor();
    tint.a *= alpha;
    const std::vector<Vector2> quad{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const float lineUnits = lineHeight / density;
    for (std::size_t l = 0; l < lines.size(); ++l) {
      const float width = widths[l] / density;
      float x = rect.x;
      if (horizontal == 1) x = rect.Center().x - width * 0.5f;
      if (horizontal == 2) x = rect.XMax() - width;
      const float lineTop = top - lineUnits * static_cast<float>(l);
      std::string run;
      auto flush = [&] {
        if (run.empty()) return;
        if (const SizedEntry* text = TextTexture(run, pixelSize)) {
          const Rect area{x, lineTop - static_cast<float>(text->Height) / density,
                          static_cast<float>(text->Width) / density, static_cast<float>(text->Height) / density};
          DrawPicture(map, area, quad, {text->Texture, text->Texture, Color::White()}, tint, label.AdditiveColor());
          x += area.width;
        }
        run.clear();
      };
      for (const Piece& piece : lines[l]) {
        if (piece.Type != Piece::Kind::Sprite) {
          run += piece.Text;
          continue;
        }
        flush();
        const Rect area{x, lineTop - lineUnits, piece.Width / density, lineUnits};
        Color spriteTint = Color::White();
        spriteTint.a = tint.a;
        DrawPicture(map, area, quad, SpriteTexture(piece.Picture, piece.Width, lineHeight, density), spriteTint,
                    Color::Clear());
        x += area.width;
      }
      flush();
    }
  }

  void DrawParticles(const ParticleEffect& effect, const CameraView& view, float alpha) {
    std::vector<Particle> particles(effect.ParticleCount());
    particles.resize(effect.GetParticles(particles));
    const float height = static_cast<float>(view.ScreenSize.y);
    for (const Particle& p : particles) {
      const Vector3 centre = view.WorldToScreenPoint(p.Position);
      const float half = p.Size * view.PixelsPerUnit * 0.5f;
      if (!(half > 0.0f)) continue;
      const float radians = p.Rotation * (std::numbers::pi_v<float> / 180.0f);
      const float c = std::cos(radians) * half, s = std::sin(radians) * half;
      // Corners in screen space (y up), rotated counter-clockwise, then flipped for the target.
      std::vector<Vector2> points;
      for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, 1}, Vector2{1, -1}}) {
        const float x = centre.x + corner.x * c - corner.y * s;
        const float y = centre.y + corner.x * s + corner.y * c;
        points.push_back({x, height - y});
      }
      const std::vector<Vector2> uvs{{0, 1}, {0, 0}, {1, 0}, {1, 1}};
      TexturePick pick;
      if (effect.GetSprite() != nullptr) {
        pick = SpriteTexture(effect.GetSprite(), half * 2, half * 2, view.PixelsPerUnit);
      } else {
        SDL_Texture* dot = ShapeTexture(SpriteShape::Ellipse, 32, 32, 0);
        pick = {dot, dot, Color::White()};
      }
      Color color = p.Color * pick.Tint;
      color.a *= alpha;
      DrawFan(pick.Texture, points, uvs, color, SDL_BLENDMODE_BLEND);
    }
  }

  // ---- The tree ----

  void ApplyClip() {
    if (Clips.empty())
      SDL_RenderSetClipRect(Target, nullptr);
    else
      SDL_RenderSetClipRect(Target, &Clips.back());
  }

  void DrawNode(const SceneNode& node, const CameraView& view) {
    if (!node.ActiveInHierarchy()) return;
    const UiRect* rect = UiRect::Find(node);
    bool clipped = false;
    if (rect != nullptr) {
      const NodeMapping map{rect->LocalToWorld(), view};
      const Rect local = rect->GetRect();
      const Mask* mask = nullptr;
      for (const Mask* m : node.GetComponents<Mask>())
        if (m->IsActiveAndEnabled()) mask = m;
      const float alpha = CanvasGroup::EffectiveAlpha(node);
      if (alpha > 0.0f && (mask == nullptr || mask->ShowMaskGraphic())) {
        for (const Graphic* graphic : node.GetComponents<Graphic>()) {
          if (!graphic->IsActiveAndEnabled()) continue;
          if (const auto* image = dynamic_cast<const Image*>(graphic))
            DrawImage(*image, map, local, alpha);
          else if (const auto* raw = dynamic_cast<const RawImage*>(graphic))
            DrawRawImage(*raw, map, local, alpha);
          else if (const auto* label = dynamic_cast<const TextLabel*>(graphic))
            DrawText(*label, map, local, alpha);
        }
      }
      if (alpha > 0.0f)
        for (const ParticleEffect* effect : node.GetComponents<ParticleEffect>())
          if (effect->IsActiveAndEnabled()) DrawParticles(*effect, view, alpha);
      if (mask != nullptr) {
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (const Vector2 corner :
             {local.Min(), Vector2{local.x, local.YMax()}, local.Max(), Vector2{local.XMax(), local.y}}) {
          const Vector2 p = map.ToScreen(corner);
          minX = std::min(minX, p.x);
          minY = std::min(minY, p.y);
          maxX = std::max(maxX, p.x);
          maxY = std::max(maxY, p.y);
        }
        SDL_Rect area{static_cast<int>(std::lround(minX)), static_cast<int>(std::lround(minY)), 0, 0};
        area.w = static_cast<int>(std::lround(maxX)) - area.x;
        area.h = static_cast<int>(std::lround(maxY)) - area.y;
        if (!Clips.empty()) {
          SDL_Rect both;
          if (SDL_IntersectRect(&Clips.back(), &area, &both) == SDL_FALSE) return;  // nothing below shows
          area = both;
        }
        if (area.w <= 0 || area.h <= 0) return;
        Clips.push_back(area);
        ApplyClip();
        clipped = true;
      }
    }
    for (const SceneNode* child : node.Children()) DrawNode(*child, view);
    if (clipped) {
      Clips.pop_back();
      ApplyClip();
    }
  }

  void Draw(World& world) {
    ++DrawCount;
    Evict();
    Clips.clear();
    SDL_RenderSetClipRect(Target, nullptr);
    SDL_SetRenderDrawBlendMode(Target, SDL_BLENDMODE_NONE);
    const SDL_Color clear = ToSdl(Clear);
    SDL_SetRenderDrawColor(Target, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(Target);

    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : world.Root().GetComponentsInChildren<Canvas>(Search::ActiveOnly))
      if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (const Canvas* canvas : canvases) DrawNode(canvas->Node(), canvas->View());
    Clips.clear();
    SDL_RenderSetClipRect(Target, nullptr);
  }
};

Renderer::Renderer(SDL_Renderer* target, std::filesystem::path contentFolder, RendererFonts fonts)
    : _impl(std::make_unique<Impl>(target, std::move(contentFolder), std::move(fonts))) {
  InitLibraries();
}

Renderer::~Renderer() = default;

SDL_Renderer* Renderer::Target() const { return _impl->Target; }

void Renderer::Draw(World& world) { _impl->Draw(world); }

Color Renderer::ClearColor() const { return _impl->Clear; }
void Renderer::SetClearColor(Color color) { _impl->Clear = color; }

void Renderer::FillRect(const PixelRect& rect, Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(_impl->Target, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(_impl->Target, c.r, c.g, c.b, c.a);
  const SDL_Rect area{rect.X, rect.Y, rect.Width, rect.Height};
  SDL_RenderFillRect(_impl->Target, &area);
}

void Renderer::FillRoundedRect(const PixelRect& rect, int radius, Color color) {
  if (rect.Width <= 0 || rect.Height <= 0) return;
  SDL_Texture* shape = _impl->ShapeTexture(SpriteShape::RoundedRectangle, rect.Width, rect.Height,
                                           std::clamp(radius, 0, std::min(rect.Width, rect.Height) / 2));
  if (shape == nullptr) return FillRect(rect, color);
  const SDL_Color c = ToSdl(color);
  SDL_SetTextureColorMod(shape, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(shape, c.a);
  const SDL_Rect area{rect.X, rect.Y, rect.Width, rect.Height};
  SDL_RenderCopy(_impl->Target, shape, nullptr, &area);
  SDL_SetTextureColorMod(shape, 255, 255, 255);
  SDL_SetTextureAlphaMod(shape, 255);
}

int Renderer::TextWidth(std::string_view utf8, int pixelSize) {
  if (pixelSize < 1) return 0;
  const auto* text = _impl->TextTexture(std::string(utf8), std::min(pixelSize, 512));
  return text != nullptr ? text->Width : 0;
}

void Renderer::DrawText(std::string_view utf8, int pixelSize, Vector2 centre, Color color) {
  if (pixelSize < 1) return;
  const auto* text = _impl->TextTexture(std::string(utf8), std::min(pixelSize, 512));
  if (text == nullptr) return;
  const SDL_Color c = ToSdl(color);
  SDL_SetTextureColorMod(text->Texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(text->Texture, c.a);
  SDL_SetTextureBlendMode(text->Texture, SDL_BLENDMODE_BLEND);
  const SDL_FRect area{centre.x - static_cast<float>(text->Width) * 0.5f,
                       centre.y - static_cast<float>(text->Height) * 0.5f, static_cast<float>(text->Width),
                       static_cast<float>(text->Height)};
  SDL_RenderCopyF(_impl->Target, text->Texture, nullptr, &area);
  SDL_SetTextureColorMod(text->Texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(text->Texture, 255);
}

bool Renderer::Screenshot(const std::filesystem::path& file, std::string* error) const {
  auto fail = [error](std::string why) {
    if (error != nullptr) *error = std::move(why);
    return false;
  };
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(_impl->Target, &width, &height) != 0 || width <= 0 || height <= 0)
    return fail(std::string("the drawing has no size: ") + SDL_GetError());
  std::vector<Uint8> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  if (SDL_RenderReadPixels(_impl->Target, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0)
    return fail(std::string("the drawing cannot be read back: ") + SDL_GetError());
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return fail(SDL_GetError());
  const int saved = IMG_SavePNG(surface, file.string().c_str());
  SDL_FreeSurface(surface);
  if (saved != 0) return fail(file.string() + " cannot be written: " + IMG_GetError());
  return true;
}

Color32 Renderer::ReadPixel(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_impl->Target, &width, &height);
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  std::array<Uint8, 4> pixel{};
  const SDL_Rect area{x, y, 1, 1};
  if (SDL_RenderReadPixels(_impl->Target, &area, SDL_PIXELFORMAT_RGBA32, pixel.data(), 4) != 0) return {};
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace Engine
