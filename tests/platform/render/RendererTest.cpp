#include "platform/render/FillGeometry.h"
#include "platform/render/Offscreen.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeRaster.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MeshFilter.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenBackdrop.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Black = Color::Black();

// A 100 × 100 pixel screen whose canvas is 100 × 100 units centred on the origin: canvas point (x, y)
// is pixel (50 + x, 50 - y) from the top-left. The clear colour is black.
class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() : screen(InstallUi(world)), canvas(world.CreateNode("Canvas")) {
    screen.SetReferenceResolution({100, 100});
    screen.SetSize({100, 100});
    canvas.AddComponent<Canvas>();
    offscreen.SetClearColor(Black);
  }

  // A centred node of the canvas (or of `parent`) of `size` units at `position`.
  SceneNode& Node(Vector2 position, Vector2 size, SceneNode* parent = nullptr) {
    SceneNode& node = world.CreateNode("Node", parent != nullptr ? parent : &canvas);
    UiRect& rect = UiRect::Of(node);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return node;
  }
  Image& Picture(Vector2 position, Vector2 size, Color color, SceneNode* parent = nullptr) {
    Image& image = Node(position, size, parent).AddComponent<Image>();
    image.SetColor(color);
    return image;
  }

  Color32 Draw(int x, int y) {
    Redraw();
    return offscreen.ReadPixel(x, y);
  }
  void Redraw() { ASSERT_TRUE(offscreen.Draw(world)); }

  TestWorld world;
  Screen& screen;
  SceneNode& canvas;
  OffscreenRenderer offscreen{"content"};
};

::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 3) {
  const auto off = [&](std::uint8_t a, std::uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
    return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << ") is not near (" << int(expected.r) << ", " << int(expected.g) << ", "
                                         << int(expected.b) << ")";
  return ::testing::AssertionSuccess();
}

// A 100 × 100 software target with a renderer that is not handed its surface, so SDL draws every
// picture as triangles: the pixels to hold the offscreen renderer's against. Null when SDL fails.
class SdlTriangles {
 public:
  SdlTriangles() {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface != nullptr) _target = SDL_CreateSoftwareRenderer(_surface);
    if (_target == nullptr) return;
    _renderer = std::make_unique<Renderer>(_target, "content");
    _renderer->SetClearColor(Black);
  }
  ~SdlTriangles() {
    _renderer.reset();
    if (_target != nullptr) SDL_DestroyRenderer(_target);
    if (_surface != nullptr) SDL_FreeSurface(_surface);
  }
  SdlTriangles(const SdlTriangles&) = delete;
  SdlTriangles& operator=(const SdlTriangles&) = delete;
  Renderer* Get() const { return _renderer.get(); }

 private:
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _target = nullptr;
  std::unique_ptr<Renderer> _renderer;
};

const Color32 RedPixel{255, 0, 0, 255};
const Color32 BlackPixel{0, 0, 0, 255};

TEST_F(RenderFixture, ColouredShapeImageCoversItsRectangleOnly) {
  Image& image = Picture({0, 0}, {40, 40}, Color::White());
  image.SetSprite(Sprite::FromShape("box", Red, SpriteShape::Rectangle, {10, 10}));
  EXPECT_TRUE(Near(Draw(50, 50), RedPixel));
  EXPECT_TRUE(Near(Draw(32, 32), RedPixel));
  EXPECT_TRUE(Near(Draw(27, 50), BlackPixel));
  EXPECT_TRUE(Near(Draw(50, 73), BlackPixel));
}

// A 200 x 100 window keeps a centred 100 x 100 play area (pixels x 50 to 150): a backdrop stretched
// over the canvas reaches both screen edges, a plain image stops at the play area, and neither
// backdrop's rectangle changes.
TEST_F(RenderFixture, ABackdropFillsTheMarginsBesideTheCentredPlayArea) {
  screen.SetMaxPlayAspect(1.0f);
  screen.SetSize({200, 100});
  Image& plain = Picture({0, 0}, {0, 0}, Red);
  UiRect::Of(plain.Node()).SetAnchors({0, 0.5f}, {1, 1});  // the canvas's upper half
  Image& backdrop = Picture({0, 0}, {0, 0}, Color{0, 0, 1, 1});
  UiRect::Of(backdrop.Node()).SetAnchors({0, 0}, {1, 0.5f});  // its lower half
  backdrop.Node().AddComponent<ScreenBackdrop>();
  EXPECT_TRUE(Near(Draw(100, 25), RedPixel));
  EXPECT_TRUE(Near(Draw(10, 25), BlackPixel));
  for (int x : {2, 49, 100, 151, 197}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(Near(Draw(x, 75), {0, 0, 255, 255}));
  }
  EXPECT_FLOAT_EQ(UiRect::Of(backdrop.Node()).GetRect().width, 100.0f);
  backdrop.Node().GetComponent<ScreenBackdrop>()->SetEnabled(false);
  EXPECT_TRUE(Near(Draw(10, 75), BlackPixel));
}

TEST_F(RenderFixture, LaterSiblingsDrawOnTopAndInactiveNodesNotAtAll) {
  Picture({0, 0}, {40, 40}, Red);
  Image& top = Picture({0, 0}, {20, 20}, Color{0, 0, 1, 1});
  EXPECT_TRUE(Near(Draw(50, 50), {0, 0, 255, 255}));
  top.Node().SetActive(false);
  EXPECT_TRUE(Near(Draw(50, 50), RedPixel));
}

TEST_F(RenderFixture, CanvasGroupAlphaMultipliesDownTheTree) {
  SceneNode& group = Node({0, 0}, {80, 80});
  group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  SceneNode& inner = Node({0, 0}, {60, 60}, &group);
  Picture({0, 0}, {40, 40}, Color::White(), &inner);
  EXPECT_TRUE(Near(Draw(50, 50), {128, 128, 128, 255}));
  inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  EXPECT_TRUE(Near(Draw(50, 50), {64, 64, 64, 255}));
}

// A button tints the graphics on its node while it has no target graphic, else its target only,
// wherever that is, with its state's colour.
TEST_F(RenderFixture, AButtonTintsItsGraphicByItsState) {
  Image& face = Picture({-25, 0}, {40, 40}, Color::White());
  Button& button = face.Node().AddComponent<Button>();
  button.SetPressedColor({0.5f, 0.5f, 0.5f, 1});
  button.SetDisabledColor({0.25f, 0.25f, 0.25f, 1});
  Image& other = Picture({25, 0}, {40, 40}, Color::White());
  EXPECT_TRUE(Near(Draw(25, 50), {255, 255, 255, 255}));
  button.SetPressed(true);
  EXPECT_TRUE(Near(Draw(25, 50), {128, 128, 128, 255}));
  EXPECT_TRUE(Near(Draw(75, 50), {255, 255, 255, 255}));
  button.SetDimmed(true);
  EXPECT_TRUE(Near(Draw(25, 50), {32, 32, 32, 255}));
  button.SetTargetGraphic(&other);
  EXPECT_TRUE(Near(Draw(25, 50), {255, 255, 255, 255})) << "no longer the button's graphic";
  EXPECT_TRUE(Near(Draw(75, 50), {32, 32, 32, 255})) << "its target, on another node";
}

TEST_F(RenderFixture, MaskClipsItsChildrenAndNestedMasksIntersect) {
  SceneNode& outer = Node({0, 0}, {40, 40});
  outer.AddComponent<Mask>();
  Picture({0, 0}, {80, 80}, Red, &outer);
  EXPECT_TRUE(Near(Draw(50, 50), RedPixel));
  EXPECT_TRUE(Near(Draw(25, 50), BlackPixel));  // inside the child, outside the mask

  SceneNode& inner = Node({15, 0}, {40, 40}, &outer);  // spans x 45..85 on screen; with outer: 45..70
  inner.AddComponent<Mask>();
  Picture({0, 0}, {100, 100}, Color{0, 1, 0, 1}, &inner);
  EXPECT_TRUE(Near(Draw(60, 50), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(Draw(75, 50), BlackPixel));  // in the inner mask, outside the outer one
  EXPECT_TRUE(Near(Draw(40, 50), RedPixel));    // outside the inner mask: the first child shows
}

// Pictures reaching over an edge of the screen or of a mask show their part inside it, upright or
// turned, whichever edge it is; pictures wholly outside leave the screen as it was.
TEST_F(RenderFixture, PicturesOverAnEdgeShowTheirPartInside) {
  struct Case {
    const char* edge;
    Vector2 position;
    float turn;
    int x, y;  // a pixel inside the screen (and the mask) that the picture covers
  };
  const Case cases[] = {
      {"right", {60, 0}, 0, 95, 50},   {"left", {-60, 0}, 0, 4, 50},           {"top", {0, 60}, 0, 50, 4},
      {"bottom", {0, -60}, 0, 50, 95}, {"right, turned", {62, 0}, 30, 96, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    Image& image = Picture(c.position, {40, 40}, Red);
    UiRect::Of(image.Node()).SetLocalRotationZ(c.turn);
    EXPECT_TRUE(Near(Draw(c.x, c.y), RedPixel));
    image.Node().SetActive(false);
  }

  SceneNode& mask = Node({0, 0}, {40, 40});  // pixels 30..70 each way
  mask.AddComponent<Mask>();
  Picture({35, 0}, {40, 40}, Red, &mask);                 // pixels 65..105 across
  Picture({0, 45}, {40, 40}, Color{0, 1, 0, 1}, &mask);   // wholly above the mask
  Picture({200, 0}, {40, 40}, Color{0, 0, 1, 1}, &mask);  // wholly off the screen
  Redraw();
  EXPECT_TRUE(Near(offscreen.ReadPixel(68, 50), RedPixel));
  EXPECT_TRUE(Near(offscreen.ReadPixel(75, 50), BlackPixel));
  EXPECT_TRUE(Near(offscreen.ReadPixel(50, 5), BlackPixel));
  EXPECT_TRUE(Near(offscreen.ReadPixel(50, 50), BlackPixel));
}

TEST_F(RenderFixture, HorizontalFillAtHalfDrawsTheLeftHalf) {
  Image& image = Picture({0, 0}, {40, 40}, Red);
  image.SetType(ImageType::Filled);
  image.SetFillMethod(FillMethod::Horizontal);
  image.SetFillOrigin(OriginHorizontal::Left);
  image.SetFillAmount(0.5f);
  EXPECT_TRUE(Near(Draw(40, 50), RedPixel));
  EXPECT_TRUE(Near(Draw(60, 50), BlackPixel));
  image.SetFillOrigin(OriginHorizontal::Right);
  EXPECT_TRUE(Near(Draw(40, 50), BlackPixel));
  EXPECT_TRUE(Near(Draw(60, 50), RedPixel));
}

TEST_F(RenderFixture, RotatedRectangleDrawsAtItsWorldCorners) {
  Image& image = Picture({0, 0}, {40, 40}, Red);
  UiRect::Of(image.Node()).SetLocalRotationZ(45.0f);
  EXPECT_TRUE(Near(Draw(50, 50), RedPixel));
  EXPECT_TRUE(Near(Draw(32, 32), BlackPixel));  // a corner of the unrotated square
  EXPECT_TRUE(Near(Draw(50, 24), RedPixel));    // the rotated square's top tip reaches 50 - 28
}

// A picture whose quarters differ (red over green on the left, blue over yellow on the right) under a
// parent, either scaled by the case's scales: a negative scale on the picture's node or on an
// ancestor mirrors it about that node, both on the offscreen target (pictures blended into its
// surface) and where SDL draws the triangles (as in the window).
TEST_F(RenderFixture, NegativeScalesMirrorPictures) {
  const Color32 Blue{0, 0, 255, 255}, Green{0, 255, 0, 255}, Yellow{255, 255, 0, 255};
  struct Case {
    const char* name;
    Vector3 parentScale;
    Vector3 ownScale;
    Color32 upperLeft, upperRight, lowerLeft;  // the colours in three corners of the drawn square
    int inset;                                 // pixels from the unscaled square's edges to look at
  };
  const Case cases[] = {
      {"unscaled", {1, 1, 1}, {1, 1, 1}, RedPixel, Blue, Green, 3},
      {"own x mirrored", {1, 1, 1}, {-1, 1, 1}, Blue, RedPixel, Yellow, 3},
      {"parent x mirrored", {-1, 1, 1}, {1, 1, 1}, Blue, RedPixel, Yellow, 3},
      {"own y flipped", {1, 1, 1}, {1, -1, 1}, Green, Yellow, RedPixel, 3},
      {"both axes", {-1, 1, 1}, {1, -1, 1}, Yellow, Green, Blue, 3},
      {"mirrored twice", {-1, 1, 1}, {-1, 1, 1}, RedPixel, Blue, Green, 3},
      {"mirrored and halved", {1, 1, 1}, {-0.5f, 1, 1}, Blue, RedPixel, Yellow, 13},  // spans pixels 40 to 60
  };
  // 20 texels a side (rows are bottom-first), so each quarter spans many texels however it is sampled.
  auto texture = Texture::Create(20, 20, {});
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      texture->SetPixel(x, y, y >= 10 ? (x < 10 ? RedPixel : Blue) : (x < 10 ? Green : Yellow));
  SceneNode& parent = Node({0, 0}, {40, 40});
  RawImage& raw = Node({0, 0}, {40, 40}, &parent).AddComponent<RawImage>();
  raw.SetTexture(texture);

  SdlTriangles sdl;
  ASSERT_NE(sdl.Get(), nullptr);
  Renderer& triangles = *sdl.Get();
  {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      UiRect::Of(parent).SetLocalScale(c.parentScale);
      UiRect::Of(raw.Node()).SetLocalScale(c.ownScale);
      Redraw();
      triangles.Draw(world);
      for (const Renderer* drawn :
           {static_cast<const Renderer*>(offscreen.GetRenderer()), static_cast<const Renderer*>(&triangles)}) {
        SCOPED_TRACE(drawn == &triangles ? "SDL's triangles" : "offscreen");
        EXPECT_TRUE(Near(drawn->ReadPixel(30 + c.inset, 35), c.upperLeft)) << "upper left";
        EXPECT_TRUE(Near(drawn->ReadPixel(70 - c.inset, 35), c.upperRight)) << "upper right";
        EXPECT_TRUE(Near(drawn->ReadPixel(30 + c.inset, 65), c.lowerLeft)) << "lower left";
      }
    }
  }
}

TEST_F(RenderFixture, RawImageUploadsTheChangedPixels) {
  auto texture = Texture::Create(4, 4, {255, 0, 0, 255});
  RawImage& raw = Node({0, 0}, {40, 40}).AddComponent<RawImage>();
  raw.SetTexture(texture);
  EXPECT_TRUE(Near(Draw(35, 35), RedPixel));
  EXPECT_FALSE(texture->IsDirty());
  // Pixel (0, 3) is the top-left one (rows are bottom-first): canvas x -20..-10, y 10..20.
  texture->SetPixel(0, 3, {0, 0, 255, 255});
  EXPECT_TRUE(Near(Draw(35, 35), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(Draw(65, 65), RedPixel));
  EXPECT_FALSE(texture->IsDirty());
}

TEST_F(RenderFixture, EmojiSpriteDrawsColouredPixels) {
  Image& image = Picture({0, 0}, {60, 60}, Color::White());
  image.SetSprite(Sprite::FromEmoji("apple", U"\U0001F34E", {136, 128}));
  Redraw();
  int coloured = 0;
  for (int y = 25; y < 75; y += 2)
    for (int x = 25; x < 75; x += 2)
      if (!Near(offscreen.ReadPixel(x, y), BlackPixel, 20)) ++coloured;
  EXPECT_GT(coloured, 100);
}

TEST_F(RenderFixture, MissingFontsAndFilesDrawPlaceholdersAndLogOnce) {
  LogCapture log;
  OffscreenRenderer broken("content", RendererFonts{"/nonexistent/ui.ttf", "/nonexistent/emoji.ttf"});
  Picture({-25, 0}, {40, 40}, Color::White()).SetSprite(Sprite::FromEmoji("apple", U"\U0001F34E", {136, 128}));
  Picture({25, 0}, {40, 40}, Color::White()).SetSprite(Sprite::FromFile("nothing", "missing/none.png", {10, 10}));
  Node({0, 30}, {100, 30}).AddComponent<TextLabel>().SetText("no font");
  broken.SetClearColor(Black);
  ASSERT_TRUE(broken.Draw(world));
  ASSERT_TRUE(broken.Draw(world));
  EXPECT_FALSE(Near(broken.ReadPixel(25, 50), BlackPixel, 20));
  EXPECT_FALSE(Near(broken.ReadPixel(75, 50), BlackPixel, 20));
  EXPECT_EQ(log.Errors().size(), 3u);  // the emoji font, the picture, the UI font: each once
}

TEST_F(RenderFixture, TextLabelDrawsInItsRectangleWithInlineSprites) {
  TextLabel& label = Node({0, 0}, {90, 40}).AddComponent<TextLabel>();
  label.SetText("Hi <sprite name=\"dot\">");
  label.SetFontSize(20);
  label.SetAlignment(TextAlignment::Left);
  label.SetSprites({Sprite::FromShape("dot", Color{0, 1, 0, 1}, SpriteShape::Rectangle, {10, 10})});
  Redraw();
  int white = 0, green = 0;
  for (int y = 30; y < 70; ++y)
    for (int x = 5; x < 95; ++x) {
      const Color32 p = offscreen.ReadPixel(x, y);
      if (p.r > 128 && p.g > 128 && p.b > 128) ++white;
      if (p.g > 200 && p.r < 50) ++green;
    }
  EXPECT_GT(white, 10);
  EXPECT_GT(green, 20);
}

// Best fit keeps every pixel of a long Spanish label inside its 40 × 30 rectangle (pixels 30..70 across,
// 35..65 down); without it the same label spills out.
TEST_F(RenderFixture, BestFitKeepsALongLabelInsideItsRectangle) {
  TextLabel& label = Node({0, 0}, {40, 30}).AddComponent<TextLabel>();
  label.SetText("Toca la estrella para continuar");
  label.SetFontSize(16);
  label.SetMinFontSize(4);
  label.SetAlignment(TextAlignment::Center);
  const auto litOutsideAndIn = [&] {
    Redraw();
    std::pair<int, int> lit{0, 0};
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        const Color32 p = offscreen.ReadPixel(x, y);
        if (p.r < 64) continue;
        const bool inside = x >= 29 && x <= 70 && y >= 34 && y <= 66;
        ++(inside ? lit.second : lit.first);
      }
    return lit;
  };
  const auto [outside, inside] = litOutsideAndIn();
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 20);
  label.SetBestFit(false);
  EXPECT_GT(litOutsideAndIn().first, 20);
}

// What the renderer keeps between frames (prepared textures, text layouts) follows every change.
TEST_F(RenderFixture, KeptDrawingsFollowChangesOfTintTextAndSize) {
  Image& image = Picture({-25, 0}, {30, 30}, Red);
  image.SetSprite(Sprite::FromShape("box", Color::White(), SpriteShape::RoundedRectangle, {30, 30}, 4));
  TextLabel& label = Node({25, 0}, {40, 40}).AddComponent<TextLabel>();
  label.SetText("I");
  label.SetFontSize(30);
  label.SetAlignment(TextAlignment::Center);
  EXPECT_TRUE(Near(Draw(25, 50), RedPixel));
  const auto litIn = [&](int x0, int x1) {
    int lit = 0;
    for (int y = 30; y < 70; ++y)
      for (int x = x0; x < x1; ++x) lit += offscreen.ReadPixel(x, y).r > 128 ? 1 : 0;
    return lit;
  };
  const int narrow = litIn(55, 95);

  image.SetColor(Color{0, 0, 1, 1});
  label.SetText("WW");
  Redraw();
  EXPECT_TRUE(Near(offscreen.ReadPixel(25, 50), Color32{0, 0, 255, 255}));
  const int wide = litIn(55, 95);
  EXPECT_GT(wide, narrow);

  UiRect::Of(image.Node()).SetSizeDelta({10, 10});
  Redraw();
  EXPECT_TRUE(Near(offscreen.ReadPixel(25, 50), Color32{0, 0, 255, 255}));
  EXPECT_TRUE(Near(offscreen.ReadPixel(12, 50), BlackPixel));
}

// The offscreen renderer blends pictures straight into its surface from what it worked out in
// earlier frames; every pixel must be what SDL's own triangles give for the same scene: pictures at
// fractions of a pixel, turned, tinted and faded, with an additive colour, text, a mask, and
// pictures reaching over the edges, in the first frame and in the next ones.
TEST_F(RenderFixture, PicturesBlendedIntoTheSurfaceAreThePixelsSdlDraws) {
  Image& box = Picture({-20.3f, 12.6f}, {37.4f, 21.7f}, Color{0.9f, 0.5f, 0.2f, 0.8f});
  box.SetSprite(Sprite::FromShape("box", Color::White(), SpriteShape::RoundedRectangle, {30, 30}, 6));
  Image& turned = Picture({18.5f, -14.2f}, {30.2f, 30.9f}, Color::White());
  turned.SetSprite(Sprite::FromEmoji("apple", U"\U0001F34E", {136, 128}));
  UiRect::Of(turned.Node()).SetLocalRotationZ(23.0f);
  Image& apple = Picture({-30.7f, -30.2f}, {41.3f, 38.8f}, Color{1, 1, 1, 0.6f});
  apple.SetSprite(Sprite::FromEmoji("apple", U"\U0001F34E", {136, 128}));
  apple.SetAdditiveColor(Color{0.3f, 0.1f, 0.0f, 1.0f});
  Picture({47.5f, 40.2f}, {20.1f, 20.3f}, Color{0, 0.7f, 1, 0.5f});  // over the top-right corner
  Picture({-36, 36}, {12, 12}, Color{1, 0, 1, 0.5f});  // pixel centres on the diagonal the triangles share
  SceneNode& mask = Node({10.4f, 30.3f}, {40.6f, 18.2f});
  mask.AddComponent<Mask>();
  Picture({3.3f, 0.6f}, {60.2f, 30.1f}, Color{0.2f, 1, 0.3f, 0.7f}, &mask);
  auto scratched = Texture::Create(30, 20, {});
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x)
      scratched->SetPixel(x, y,
                          {static_cast<std::uint8_t>(8 * x), static_cast<std::uint8_t>(12 * y), 90,
                           static_cast<std::uint8_t>(x < 5 ? 120 : 255)});
  RawImage& raw = Node({-5.6f, -28.3f}, {47.3f, 31.9f}).AddComponent<RawImage>();
  raw.SetTexture(scratched);
  raw.SetColor(Color{1, 0.8f, 1, 0.9f});
  TextLabel& label = Node({0.4f, -2.3f}, {60, 20}).AddComponent<TextLabel>();
  label.SetText("Hola 12");
  label.SetFontSize(13);
  label.SetColor(Color{1, 1, 0.5f, 0.9f});

  SdlTriangles sdl;
  ASSERT_NE(sdl.Get(), nullptr);
  Renderer& triangles = *sdl.Get();
  {
    for (int frame = 0; frame < 3; ++frame) {
      SCOPED_TRACE(frame);
      Redraw();
      scratched->MarkDirty(scratched->Bounds());  // the upload is taken by one renderer: the other's too
      triangles.Draw(world);
      int differing = 0;
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
          const Color32 a = offscreen.ReadPixel(x, y), b = triangles.ReadPixel(x, y);
          differing += (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) ? 1 : 0;
        }
      EXPECT_EQ(differing, 0);
      UiRect::Of(box.Node()).SetAnchoredPosition({-19.3f + static_cast<float>(frame), 12.6f});  // moved a pixel
      for (int x = 0; x < 30; ++x) scratched->SetPixel(x, 7 + frame, {0, 0, 0, 0});             // a row scratched away
    }
  }
}

TEST_F(RenderFixture, ScreenshotRoundTripsThroughPng) {
  Picture({0, 0}, {40, 40}, Red);
  Redraw();
  const auto file = std::filesystem::temp_directory_path() / ("vexalo-render-" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(offscreen.Screenshot(file, &error)) << error;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 100);
  EXPECT_EQ(rgba->h, 100);
  const auto pixel = [&](int x, int y) {
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return Color32{p[0], p[1], p[2], p[3]};
  };
  EXPECT_TRUE(Near(pixel(50, 50), RedPixel));
  EXPECT_TRUE(Near(pixel(5, 5), BlackPixel));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(file);
}

// A line from (-30, 0) to (30, 0), 10 units wide, in world space at the depth strokes are drawn at.
LineRenderer& Stroke(SceneNode& node, Color start, Color end) {
  LineRenderer& line = node.AddComponent<LineRenderer>();
  line.SetPositions(std::vector<Vector3>{{-30, 0, -10}, {0, 0, -10}, {30, 0, -10}});
  line.SetStartWidth(10);
  line.SetEndWidth(10);
  line.SetStartColor(start);
  line.SetEndColor(end);
  return line;
}

TEST_F(RenderFixture, DrawnLineCoversItsStripInItsColoursAndInHierarchyOrder) {
  Picture({0, 0}, {100, 100}, Color{0, 1, 0, 1});  // under the line
  SceneNode& node = Node({0, 0}, {10, 10});
  Stroke(node, Red, Color{0, 0, 1, 1});
  const Color32 Green{0, 255, 0, 255};
  Redraw();
  EXPECT_TRUE(Near(offscreen.ReadPixel(50, 50), {128, 0, 127, 255}, 6)) << "halfway: half of each colour";
  EXPECT_TRUE(Near(offscreen.ReadPixel(22, 52), {244, 0, 11, 255}, 6)) << "near the start: red";
  EXPECT_TRUE(Near(offscreen.ReadPixel(78, 47), {6, 0, 249, 255}, 6)) << "near the end: blue";
  for (const auto& [x, y] : {std::pair{50, 43}, {50, 57}, {17, 50}, {83, 50}})
    EXPECT_TRUE(Near(offscreen.ReadPixel(x, y), Green)) << "outside the strip at " << x << ", " << y;
  // A picture after the line in hierarchy order covers it, though pictures take another way onto the
  // target.
  Picture({0, 0}, {20, 20}, Color::White());
  EXPECT_TRUE(Near(Draw(50, 50), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(Draw(30, 50), {209, 0, 46, 255}, 6)) << "the line beside the later picture";
  // Points in the node's space move with the node; an inactive node draws no line.
  LineRenderer& line = *node.GetComponent<LineRenderer>();
  line.SetUseWorldSpace(false);
  UiRect::Of(node).SetAnchoredPosition({0, 30});
  EXPECT_TRUE(Near(Draw(30, 20), {209, 0, 46, 255}, 6));
  EXPECT_TRUE(Near(Draw(30, 50), Green));
  node.SetActive(false);
  EXPECT_TRUE(Near(Draw(30, 20), Green));
}

TEST_F(RenderFixture, BakedMeshDrawsWhereTheLineWasInTheMaterialsColour) {
  SceneNode& drawer = Node({10, 10}, {10, 10});
  LineRenderer& line = Stroke(drawer, Color::White(), Color::White());
  auto mesh = std::make_shared<Mesh>();
  line.BakeMesh(*mesh, nullptr, true);
  line.SetPositionCount(0);
  EXPECT_TRUE(Near(Draw(50, 50), BlackPixel)) << "the emptied line draws nothing";

  SceneNode& child = Node({10, 10}, {10, 10});
  child.SetLayer(Layers::NameToLayer("UI"));
  child.AddComponent<MeshFilter>().SetMesh(mesh);
  child.AddComponent<MeshRenderer>().SetMaterial(Material{Color{1, 1, 0, 1}});
  const Color32 Yellow{255, 255, 0, 255};
  EXPECT_TRUE(Near(Draw(50, 50), Yellow));
  EXPECT_TRUE(Near(Draw(22, 48), Yellow));
  EXPECT_TRUE(Near(Draw(50, 43), BlackPixel));
  // The mesh moves with its node and fades with its group.
  UiRect::Of(child).SetAnchoredPosition({10, -10});
  EXPECT_TRUE(Near(Draw(50, 50), BlackPixel));
  EXPECT_TRUE(Near(Draw(50, 70), Yellow));
  child.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  EXPECT_TRUE(Near(Draw(50, 70), {128, 128, 0, 255}));
  // A mesh whose indices run past its vertices is not drawn.
  auto broken = std::make_shared<Mesh>(*mesh);
  broken->Triangles.push_back(static_cast<std::int32_t>(broken->Vertices.size()));
  broken->Triangles.insert(broken->Triangles.end(), {0, 1});
  child.GetComponent<MeshFilter>()->SetMesh(broken);
  EXPECT_TRUE(Near(Draw(50, 70), BlackPixel));
}

// The fan the renderer draws holds the points Image::IsFilledAt accepts and no others (away from its
// edges, where sampling cannot tell).
TEST(FillGeometry, FanMatchesIsFilledAtForEveryMethodAndOrigin) {
  struct Case {
    FillMethod Method;
    int Origins;
  };
  const Case cases[] = {{FillMethod::Horizontal, 2},
                        {FillMethod::Vertical, 2},
                        {FillMethod::Radial90, 4},
                        {FillMethod::Radial180, 4},
                        {FillMethod::Radial360, 4}};
  const auto inFan = [](const std::vector<Vector2>& fan, Vector2 p) {
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
      const Vector2 a = fan[0], b = fan[i], c = fan[i + 1];
      const auto side = [](Vector2 o, Vector2 u, Vector2 v) {
        return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
      };
      const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
      if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
  };
  for (const Case& c : cases)
    for (int origin = 0; origin < c.Origins; ++origin)
      for (bool clockwise : {true, false})
        for (float amount : {0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 0.95f, 1.0f}) {
          Image image;
          image.SetType(ImageType::Filled);
          image.SetFillMethod(c.Method);
          image.SetFillOrigin(origin);
          image.SetFillClockwise(clockwise);
          image.SetFillAmount(amount);
          const auto fan = FilledPolygon(image);
          int mismatches = 0;
          for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
              const Vector2 p{(x + 0.5f) / 40.0f, (y + 0.5f) / 40.0f};
              if (inFan(fan, p) != image.IsFilledAt(p)) ++mismatches;
            }
          // A sample within a pixel of a boundary may fall either way.
          EXPECT_LE(mismatches, 45) << "method " << int(c.Method) << " origin " << origin << " clockwise " << clockwise
                                    << " amount " << amount;
        }
}

TEST(ShapeRaster, ShapesCoverTheirOutlines) {
  struct Case {
    SpriteShape Shape;
    float X, Y;  // a point of a 100 × 100 shape, from the top-left
    bool Inside;
  };
  const Case cases[] = {
      {SpriteShape::Rectangle, 1, 1, true},         {SpriteShape::Ellipse, 50, 50, true},
      {SpriteShape::Ellipse, 5, 5, false},          {SpriteShape::Triangle, 50, 5, true},
      {SpriteShape::Triangle, 10, 10, false},       {SpriteShape::Triangle, 5, 98, true},
      {SpriteShape::Diamond, 50, 50, true},         {SpriteShape::Diamond, 10, 10, false},
      {SpriteShape::RoundedRectangle, 1, 1, false}, {SpriteShape::RoundedRectangle, 50, 1, true},
  };
  for (const Case& c : cases) {
    const auto pixels = RasterizeShape(c.Shape, 100, 100, 20.0f);
    const Color32 p = pixels[static_cast<std::size_t>(c.Y) * 100 + static_cast<std::size_t>(c.X)];
    EXPECT_EQ(p.a > 128, c.Inside) << "shape " << int(c.Shape) << " at " << c.X << ", " << c.Y;
  }
}

}  // namespace
