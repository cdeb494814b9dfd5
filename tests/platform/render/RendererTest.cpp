#include "platform/render/FillGeometry.h"
#include "platform/render/Offscreen.h"
#include "platform/render/ShapeRaster.h"
#include "platform/scene/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "tests/support/TestWorld.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
