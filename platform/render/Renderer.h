// Renderer: draws the UI layer of a world onto an SDL renderer: every enabled root canvas (lowest
// sorting order first, then in hierarchy order) through its camera at the Screen's size, and in each
// the nodes in hierarchy order (later siblings on top), effectively active ones only.
//
// What it draws:
// - Image: its sprite (an emoji glyph, a PNG file under the content folder, a shape), or a plain
//   rectangle, over the node's world corners (so rotated, scaled and mirrored rectangles draw as such: a
//   negative scale on the node or an ancestor mirrors the picture along that axis), tinted
//   by the colour, plus the additive colour over the drawn pixels, filled as FilledPolygon says, and
//   letterboxed when it preserves its aspect.
// - RawImage: its texture; only the dirty region is uploaded (Texture::TakeDirtyRegion), and offscreen
//   its pixels are worked out again only after the texture changed.
// - TextLabel: DejaVu Sans at the label's font size (canvas units; smaller when best fit shrinks text
//   that does not fit its rectangle, see TextLabel.h), wrapped at the rectangle's width
//   when word wrap is on, aligned as the label says, with the sprites of its sprite tags in the flow
//   of the text, one line tall. Other markup is drawn as written.
// - MeshRenderer: its filter's mesh in the node's local space, vertex colours times the material's
//   colour; LineRenderer: its strip (LineRenderer.h), in world space or the node's. Both are coloured
//   triangles through SDL_RenderGeometry, after the node's graphics.
// - An image with a ScreenBackdrop beside it is widened sideways to both edges of the screen.
// - ParticleEffect: every live particle as the effect's sprite (or a round dot), in world space.
// - CanvasGroup: the effective alpha multiplies everything below the group.
// - Mask: clips the node's children to the screen rectangle around the node's corners (axis-aligned;
//   a shaped mask clips to its rectangle too); nested masks intersect. Without ShowMaskGraphic the
//   node's own graphics are not drawn.
// Nested canvases are drawn in place, as part of their root canvas.
//
// Textures: each emoji or PNG sprite becomes a texture once (kept while the sprite lives); shapes are
// rasterised at the size they are drawn at (so corners stay round; the corner radius is in canvas
// units) and text pieces at their pixel size, both kept while they are drawn frame after frame. On a
// software target whose surface is at hand (the offscreen renderer), each picture's pixels are worked
// out once and kept while it is drawn at the same place (to the whole pixel), tint and size, and
// pictures wholly off the target or outside the mask in force are skipped.
// Emoji come from Noto Color Emoji at its bitmap size (109): one code point through
// TTF_RenderGlyph32_Blended, longer sequences as UTF-8 text. A missing font, glyph or PNG file is
// logged once and drawn as a grey placeholder shape; it never stops the game.
//
// Screen coordinates of the overlay helpers (FillRect, DrawText) are pixels from the top-left, y down,
// as SDL counts them; the UI layer's are from the bottom-left, y up; the renderer converts.
#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Vector.h"
#include "platform/ui/Color32.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

class World;

/// A rectangle of pixels from the top-left corner of the target, y down.
struct PixelRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  constexpr bool Contains(int x, int y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
};

/// The fonts the renderer opens (on first use). Tests point them elsewhere to see the fallbacks.
struct RendererFonts {
  std::filesystem::path Ui = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::filesystem::path Emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  /// The emoji font's bitmap size: its glyphs are 136 × 128 pixels there.
  static constexpr int EmojiPointSize = 109;
};

class Renderer {
 public:
  /// What is under everything: a deep blue-grey.
  static constexpr Color DefaultClearColor{0.12f, 0.16f, 0.24f, 1.0f};

  /// Draws onto `target` (not owned; it must outlive the renderer). PNG sprite paths are relative to
  /// `contentFolder`. `pixels`, when given, is the RGBA32 surface a software `target` draws into (not
  /// owned; it must outlive the renderer): pictures are then blended straight into it, with the
  /// pixels the software renderer gives, from what was worked out in earlier frames.
  Renderer(SDL_Renderer* target, std::filesystem::path contentFolder, RendererFonts fonts = {},
           SDL_Surface* pixels = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* Target() const;

  /// Clears the target to the clear colour and draws the world's canvases (see the top of this file).
  void Draw(World& world);

  Color ClearColor() const;
  void SetClearColor(Color color);

  // ---- Overlay helpers (the advert overlay), drawn over whatever is on the target ----
  /// Fills a rectangle with a colour (blended by its alpha).
  void FillRect(const PixelRect& rect, Color color);
  /// Fills a rectangle with rounded corners of `radius` pixels (clamped to half the shorter side).
  void FillRoundedRect(const PixelRect& rect, int radius, Color color);
  /// Draws one line of text in the UI font, `pixelSize` pixels tall, centred on `centre` (pixels
  /// from the top-left).
  void DrawText(std::string_view utf8, int pixelSize, Vector2 centre, Color color);
  /// The width in pixels DrawText gives this line at this size (0 when it cannot be drawn).
  int TextWidth(std::string_view utf8, int pixelSize);

  // ---- Reading back ----
  /// The target's current pixels written as a PNG file (SDL_RenderReadPixels, IMG_SavePNG). On
  /// failure returns false and, when `error` is given, says why.
  bool Screenshot(const std::filesystem::path& file, std::string* error = nullptr) const;
  /// One pixel of the target, from the top-left; transparent black outside it.
  Color32 ReadPixel(int x, int y) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
