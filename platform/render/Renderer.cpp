/*
 * Draws a world's canvases to an SDL renderer, and offers direct drawing and reading back in
 * target pixels. A frame starts the caches, gathers button tints, clears the target and walks each
 * root canvas in sorting order; every node draws its own components first and then its children on
 * top. Masks narrow a stack of clip rectangles on the way down and restore it on the way back.
 * Pictures and text all end in DrawPicture, which maps local rectangles to the target. Since a
 * frame begins by clearing, anything drawn directly has to come after Draw to stay visible.
 */
#include "platform/render/Renderer.h"

#include "platform/render/FillGeometry.h"
#include "platform/render/GeometryDrawer.h"
#include "platform/render/ParticleDrawer.h"
#include "platform/render/PictureDrawer.h"
#include "platform/render/TextLayoutCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScreenBackdrop.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiRect.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace Engine {
namespace {

SDL_Color ToSdl(const Color& c) {
  const Color32 b = Color32::FromColor(c);
  return {b.r, b.g, b.b, b.a};
}

}  // namespace

// Holds all the state behind Renderer. The SDL renderer is a plain pointer that is not destroyed
// here, so it has to outlive this object.
struct Renderer::Impl {
  SDL_Renderer* Target;
  TextureCache Textures;
  TextLayoutCache Layouts;
  GeometryDrawer Geometry;
  Color Clear = DefaultClearColor;
  std::vector<SDL_Rect> Clips;                  // the mask stack; the back is in force
  std::map<const Graphic*, Color> ButtonTints;  // this frame's: each button's state on its graphics

  Impl(SDL_Renderer* target, std::filesystem::path folder, RendererFonts fonts, SDL_Surface* pixels)
      : Target(target), Textures(target, std::move(folder), std::move(fonts), pixels) {}

  // Each enabled button's transition tint, on its target graphic, or on the graphics of its own node
  // when it has no target.
  void CollectButtonTints(World& world) {
    // The keys are plain pointers and the tints accumulate, so last frame's entries must go before
    // new ones are gathered.
    ButtonTints.clear();
    for (const Button* button : world.Root().GetComponentsInChildren<Button>(Search::ActiveOnly)) {
      if (!button->IsActiveAndEnabled()) continue;
      const Color tint = button->TransitionTint();
      // A graphic claimed by several buttons gets the product of their tints, so 0.5 and 0.8 in a
      // channel give 0.4.
      const auto apply = [&](const Graphic* graphic) {
        auto [entry, added] = ButtonTints.try_emplace(graphic, tint);
        if (!added) entry->second = entry->second * tint;
      };
      if (const Graphic* target = button->TargetGraphic().Get())
        apply(target);
      else
        for (const Graphic* graphic : button->Node().GetComponents<Graphic>()) apply(graphic);
    }
  }

  // ---- The components ----

  void DrawImage(const Image& image, const NodeMapping& map, const Rect& rect, const Color& multiply) {
    const std::shared_ptr<const Sprite>& sprite = image.GetSprite();
    Rect area = rect;
    // Shrinks the longer side and centres the result: a square sprite in a 200 by 100 area gets a
    // width of 100 and moves right by 50. An empty area is left alone, which also avoids dividing
    // by a zero height.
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
    // Both sides are measured after mapping to the target, so scaling and rotation are accounted
    // for in the size the sprite's texture is asked for.
    const float pixelsWide = Distance(map.ToScreen(area.Min()), map.ToScreen({area.XMax(), area.y}));
    const float pixelsHigh = Distance(map.ToScreen(area.Min()), map.ToScreen({area.x, area.YMax()}));
    const TexturePick pick = Textures.SpriteTexture(sprite, pixelsWide, pixelsHigh, map.Density());
    const Color tint = image.GetColor() * multiply;
    DrawPicture(Target, Textures, map, area, fan, pick, tint, image.AdditiveColor());
  }

  void DrawRawImage(const RawImage& raw, const NodeMapping& map, const Rect& rect, const Color& multiply) {
    const Color tint = raw.GetColor() * multiply;
    // The whole rectangle as a fan, from the bottom-left corner upwards and round. Four points
    // also make it eligible for DrawFan's quad path.
    const std::vector<Vector2> quad{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Without a texture the rectangle is still drawn, using the texture picked for an empty
    // sprite, whereas a texture that cannot be obtained draws nothing.
    if (raw.GetTexture() == nullptr) {
      DrawPicture(Target, Textures, map, rect, quad, Textures.SpriteTexture(std::shared_ptr<const Sprite>{}, 1, 1, 1),
                  tint, raw.AdditiveColor());
      return;
    }
    SDL_Texture* texture = Textures.RawTexture(raw.GetTexture());
    if (texture == nullptr) return;
    // The part is given from the bottom of the texture but SDL counts from the top, so the bottom
    // quarter (Y 0, Height 0.25) starts at 1 - 0 - 0.25 = 0.75.
    const RawImage::UvRect& uv = raw.Uv();
    DrawPicture(Target, Textures, map, rect, quad, {texture, texture, Color::White()}, tint, Color::Clear(),
                {uv.X, 1.0f - uv.Y - uv.Height, uv.Width, uv.Height});
  }

  void DrawText(const TextLabel& label, const NodeMapping& map, const Rect& rect, const Color& multiply) {
    if (label.Text().empty() || label.FontSize() <= 0.0f) return;
    const float density = map.Density();
    const TextLayout& layout = Layouts.Layout(label, Textures.Fonts(), density, rect.width, rect.height);
    if (layout.Lines.empty()) return;
    const int pixelSize = layout.PixelSize;
    const float lineHeight = layout.LineHeight;

    // The alignment values run row by row, three to a row: 5 gives vertical 1 and horizontal 2,
    // which is middle right.
    const int alignment = static_cast<int>(label.Alignment());
    const int vertical = alignment / 3;  // 0 top, 1 middle, 2 bottom
    const int horizontal = alignment % 3;
    // The layout is measured in target pixels while rectangles are in local units, so sizes are
    // divided by the density: 48 pixels at density 2 are 24 units.
    const float blockHeight = layout.Height() / density;
    float top = rect.YMax();
    if (vertical == 1) top = rect.Center().y + blockHeight * 0.5f;
    if (vertical == 2) top = rect.y + blockHeight;
    const Color tint = label.GetColor() * multiply;
    const std::vector<Vector2> quad{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const float lineUnits = lineHeight / density;
    for (std::size_t l = 0; l < layout.Lines.size(); ++l) {
      const TextLine& line = layout.Lines[l];
      const float width = line.Width / density;
      float x = rect.x;
      if (horizontal == 1) x = rect.Center().x - width * 0.5f;
      if (horizontal == 2) x = rect.XMax() - width;
      // Local y points up, so each further line lies lower by one line height.
      const float lineTop = top - lineUnits * static_cast<float>(l);
      // Neighbouring text pieces are joined and drawn as one texture. Flushing draws the joined
      // text and moves x past it; if no texture is available, the text is dropped and x stays put.
      std::string run;
      auto flush = [&] {
        if (run.empty()) return;
        if (const SizedTexture* text = Textures.TextTexture(run, pixelSize)) {
          // A rectangle starts at its bottom edge, so the texture's height is taken off the line's
          // top.
          const Rect area{x, lineTop - static_cast<float>(text->Height) / density,
                          static_cast<float>(text->Width) / density, static_cast<float>(text->Height) / density};
          DrawPicture(Target, Textures, map, area, quad, {text->Texture, text->Texture, Color::White()}, tint,
                      label.AdditiveColor());
          x += area.width;
        }
        run.clear();
      };
      for (const TextPiece& piece : line.Pieces) {
        if (piece.Type != TextPiece::Kind::Sprite) {
          run += piece.Text;
          continue;
        }
        // The text before the sprite has to be drawn first, because only that moves x to where the
        // sprite begins.
        flush();
        const Rect area{x, lineTop - lineUnits, piece.Width / density, lineUnits};
        // A sprite within text keeps its own colours and takes only the label's alpha, so it fades
        // along with the text.
        Color spriteTint = Color::White();
        spriteTint.a = tint.a;
        DrawPicture(Target, Textures, map, area, quad,
                    Textures.SpriteTexture(piece.Picture, piece.Width, lineHeight, density), spriteTint,
                    Color::Clear());
        x += area.width;
      }
      // Draws the text after the last sprite, or the whole line when it has no sprites.
      flush();
    }
  }

  // ---- The tree ----

  void ApplyClip() {
    if (Clips.empty())
      SDL_RenderSetClipRect(Target, nullptr);
    else
      SDL_RenderSetClipRect(Target, &Clips.back());
  }

  // Draws a node and then its children, so children cover their parent. An inactive node ends its
  // whole branch, while a node without a rectangle draws nothing itself but still passes control
  // to its children.
  void DrawNode(const SceneNode& node, const CameraView& view) {
    if (!node.ActiveInHierarchy()) return;
    const UiRect* rect = UiRect::Find(node);
    bool clipped = false;
    if (rect != nullptr) {
      const NodeMapping map{rect->LocalToWorld(), view};
      const Rect local = rect->GetRect();
      // With several enabled masks on a node, the last one counts.
      const Mask* mask = nullptr;
      for (const Mask* m : node.GetComponents<Mask>())
        if (m->IsActiveAndEnabled()) mask = m;
      const float alpha = CanvasGroup::EffectiveAlpha(node);
      const auto* backdropMark = node.GetComponent<ScreenBackdrop>();
      const bool backdrop = backdropMark != nullptr && backdropMark->IsActiveAndEnabled();
      // A mask that hides its graphic suppresses only the graphics here; meshes, lines and
      // particles below are still drawn, and the mask still clips the children. Zero alpha skips
      // all of the node's own drawing, but the children are still visited.
      if (alpha > 0.0f && (mask == nullptr || mask->ShowMaskGraphic())) {
        for (const Graphic* graphic : node.GetComponents<Graphic>()) {
          if (!graphic->IsActiveAndEnabled()) continue;
          Color multiply{1.0f, 1.0f, 1.0f, alpha};
          if (auto tint = ButtonTints.find(graphic); tint != ButtonTints.end()) multiply = multiply * tint->second;
          // Only images are widened for a backdrop. A graphic of none of these three kinds draws
          // nothing.
          if (const auto* image = dynamic_cast<const Image*>(graphic))
            DrawImage(*image, map, backdrop ? map.WidenedToScreen(local) : local, multiply);
          else if (const auto* raw = dynamic_cast<const RawImage*>(graphic))
            DrawRawImage(*raw, map, local, multiply);
          else if (const auto* label = dynamic_cast<const TextLabel*>(graphic))
            DrawText(*label, map, local, multiply);
        }
      }
      if (alpha > 0.0f) {
        for (const MeshRenderer* mesh : node.GetComponents<MeshRenderer>())
          if (mesh->IsActiveAndEnabled()) Geometry.DrawMesh(Target, *mesh, view, alpha);
        for (const LineRenderer* line : node.GetComponents<LineRenderer>())
          if (line->IsActiveAndEnabled()) Geometry.DrawLine(Target, *line, view, alpha);
        for (const ParticleEffect* effect : node.GetComponents<ParticleEffect>())
          if (effect->IsActiveAndEnabled()) DrawParticles(Target, Textures, *effect, view, alpha);
      }
      // The clip is set after the node's own drawing, so it applies to the children alone. It is
      // the upright bounding box of the mapped corners: a 10 by 10 pixel mask turned by 45 degrees
      // clips to about 14 by 14.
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
        // Both edges are rounded and the size is their difference, so the far edge lands on its
        // nearest pixel: 10.4 to 20.6 becomes 10 to 21, 11 wide.
        SDL_Rect area{static_cast<int>(std::lround(minX)), static_cast<int>(std::lround(minY)), 0, 0};
        area.w = static_cast<int>(std::lround(maxX)) - area.x;
        area.h = static_cast<int>(std::lround(maxY)) - area.y;
        // Intersecting with the clip in force means that a nested mask can only narrow it. The
        // early returns come before the push, so the stack stays balanced.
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
    // Brings back the outer clip before the node's siblings are drawn.
    if (clipped) {
      Clips.pop_back();
      ApplyClip();
    }
  }

  void Draw(World& world) {
    Textures.BeginFrame();
    Layouts.BeginFrame();
    CollectButtonTints(world);
    Clips.clear();
    SDL_RenderSetClipRect(Target, nullptr);
    SDL_SetRenderDrawBlendMode(Target, SDL_BLENDMODE_NONE);
    const SDL_Color clear = ToSdl(Clear);
    SDL_SetRenderDrawColor(Target, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(Target);

    // Only root canvases start a walk. Nested ones are reached through their root's nodes and are
    // drawn with the root's view.
    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : world.Root().GetComponentsInChildren<Canvas>(Search::ActiveOnly))
      if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvases.push_back(canvas);
    // The stable sort keeps tree order among equals: canvases with orders 1, 0, 1 are drawn
    // second, first, third.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (const Canvas* canvas : canvases) DrawNode(canvas->Node(), canvas->View());
    // Lifts the clip so that drawing done directly after the frame can reach the whole target.
    Clips.clear();
    SDL_RenderSetClipRect(Target, nullptr);
  }
};

Renderer::Renderer(SDL_Renderer* target, std::filesystem::path contentFolder, RendererFonts fonts, SDL_Surface* pixels)
    : _impl(std::make_unique<Impl>(target, std::move(contentFolder), std::move(fonts), pixels)) {
  InitRenderLibraries();
}

// Defined here because destroying Impl needs its full definition, which the header does not have.
Renderer::~Renderer() = default;

SDL_Renderer* Renderer::Target() const { return _impl->Target; }

void Renderer::Draw(World& world) { _impl->Draw(world); }

Color Renderer::ClearColor() const { return _impl->Clear; }
void Renderer::SetClearColor(Color color) { _impl->Clear = color; }

// The blend mode is set on each call because Draw leaves it at none, and a translucent colour
// would then replace the pixels instead of mixing with them.
void Renderer::FillRect(const PixelRect& rect, Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(_impl->Target, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(_impl->Target, c.r, c.g, c.b, c.a);
  const SDL_Rect area{rect.X, rect.Y, rect.Width, rect.Height};
  SDL_RenderFillRect(_impl->Target, &area);
}

// The radius is limited to half the shorter side, so 15 on a 100 by 20 rectangle becomes 10. If no
// shape texture is available, a plain rectangle is drawn instead.
void Renderer::FillRoundedRect(const PixelRect& rect, int radius, Color color) {
  if (rect.Width <= 0 || rect.Height <= 0) return;
  SDL_Texture* shape = _impl->Textures.ShapeTexture(SpriteShape::RoundedRectangle, rect.Width, rect.Height,
                                                    std::clamp(radius, 0, std::min(rect.Width, rect.Height) / 2));
  if (shape == nullptr) return FillRect(rect, color);
  const SDL_Color c = ToSdl(color);
  SDL_SetTextureColorMod(shape, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(shape, c.a);
  const SDL_Rect area{rect.X, rect.Y, rect.Width, rect.Height};
  SDL_RenderCopy(_impl->Target, shape, nullptr, &area);
  // The texture belongs to the cache, so its modulation goes back to neutral; otherwise this
  // colour would tint a later copy that does not set its own.
  SDL_SetTextureColorMod(shape, 255, 255, 255);
  SDL_SetTextureAlphaMod(shape, 255);
}

// Measures by obtaining the same texture DrawText would draw, with the same limit of 512 pixels,
// so the two agree: a size of 600 is both measured and drawn at 512. Returns 0 when there is no
// texture.
int Renderer::TextWidth(std::string_view utf8, int pixelSize) {
  if (pixelSize < 1) return 0;
  const auto* text = _impl->Textures.TextTexture(std::string(utf8), std::min(pixelSize, 512));
  return text != nullptr ? text->Width : 0;
}

void Renderer::DrawText(std::string_view utf8, int pixelSize, Vector2 centre, Color color) {
  if (pixelSize < 1) return;
  const SizedTexture* text = _impl->Textures.TextTexture(std::string(utf8), std::min(pixelSize, 512));
  if (text == nullptr) return;
  const SDL_Color c = ToSdl(color);
  SDL_SetTextureColorMod(text->Texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(text->Texture, c.a);
  SDL_SetTextureBlendMode(text->Texture, SDL_BLENDMODE_BLEND);
  // Half the size is taken off the centre on each axis: text 80 pixels wide centred at x = 200
  // starts at 160.
  const SDL_FRect area{centre.x - static_cast<float>(text->Width) * 0.5f,
                       centre.y - static_cast<float>(text->Height) * 0.5f, static_cast<float>(text->Width),
                       static_cast<float>(text->Height)};
  SDL_RenderCopyF(_impl->Target, text->Texture, nullptr, &area);
  SDL_SetTextureColorMod(text->Texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(text->Texture, 255);
}

// Reads the target back and saves it as a PNG. On failure it returns false and, if `error` is
// given, stores the reason there.
bool Renderer::Screenshot(const std::filesystem::path& file, std::string* error) const {
  auto fail = [error](std::string why) {
    if (error != nullptr) *error = std::move(why);
    return false;
  };
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(_impl->Target, &width, &height) != 0 || width <= 0 || height <= 0)
    return fail(std::string("the drawing has no size: ") + SDL_GetError());
  // Four bytes per pixel with no padding between rows, matching the pitch of width * 4 used below.
  // The factors are widened before multiplying so that the product is not limited to an int.
  std::vector<Uint8> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  if (SDL_RenderReadPixels(_impl->Target, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0)
    return fail(std::string("the drawing cannot be read back: ") + SDL_GetError());
  // The surface borrows the vector's memory instead of copying it, so `pixels` must live until the
  // surface is freed.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return fail(SDL_GetError());
  // The result is kept so that the surface is freed whether or not saving worked.
  const int saved = IMG_SavePNG(surface, file.string().c_str());
  SDL_FreeSurface(surface);
  if (saved != 0) return fail(file.string() + " cannot be written: " + IMG_GetError());
  return true;
}

// A position outside the target and a failed read both return a default Color32, so the caller
// cannot tell them apart from the value alone.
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
