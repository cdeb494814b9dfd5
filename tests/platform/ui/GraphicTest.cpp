/*
 * Checks the defaults and input limits of graphics, images, masks and sprites, and which points of
 * a filled image count as filled. Component tests build a node in a fresh TestWorld, set
 * properties and read them back, so clamping shows in the getters. Sprite tests call the factories
 * directly, which return null and log an error for data they refuse. LogCapture has to exist
 * before those calls for the errors to be counted.
 */
#include "platform/scene/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Sprite.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Engine;
using namespace Engine::Testing;

TEST(Graphic, DrawsWhiteAndCatchesPointersByDefault) {
  TestWorld world;
  auto& graphic = world.CreateNode("HitArea").AddComponent<Graphic>();
  EXPECT_EQ(graphic.GetColor(), Color::White());
  // Clear adds nothing, so a new graphic shows its plain colour.
  EXPECT_EQ(graphic.AdditiveColor(), Color::Clear());
  EXPECT_TRUE(graphic.RaycastTarget());
  graphic.SetRaycastTarget(false);
  EXPECT_FALSE(graphic.RaycastTarget());

  auto& mask = world.CreateNode("Window").AddComponent<Mask>();
  EXPECT_TRUE(mask.Rectangular());
  EXPECT_TRUE(mask.ShowMaskGraphic());
}

TEST(Image, FillAmountIsClampedToZeroOne) {
  // NaN counts as empty, while the infinities clamp like other values out of range.
  const struct {
    float Set;
    float Read;
  } cases[] = {{0.3f, 0.3f},
               {-0.5f, 0.0f},
               {1.7f, 1.0f},
               {std::numeric_limits<float>::quiet_NaN(), 0.0f},
               {std::numeric_limits<float>::infinity(), 1.0f},
               {-std::numeric_limits<float>::infinity(), 0.0f}};
  TestWorld world;
  auto& image = world.CreateNode("Bar").AddComponent<Image>();
  // A new image is full, so switching it to Filled does not hide it.
  EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
  for (const auto& c : cases) {
    image.SetFillAmount(c.Set);
    EXPECT_FLOAT_EQ(image.FillAmount(), c.Read) << c.Set;
  }
}

// Each case fills part of the unit square and asks about one point, with x to the right and y
// upwards from the bottom-left corner.
TEST(Image, FilledPartFollowsMethodOriginAndDirection) {
  struct Case {
    const char* Name;
    FillMethod Method;
    int Origin;
    bool Clockwise;
    float Amount;
    Vector2 Point;
    bool Filled;
  };
  // Horizontal and vertical fills cover a band from the origin edge: 0.4 from the right takes in x
  // above 0.6, and 0.25 from the top y above 0.75. Radial fills sweep an angle. With Radial360
  // from the bottom, 0.74 is about 266 degrees; the top-right point lies at 225 and is inside, the
  // bottom-right one at 315 is not. With Radial90, 0.3 is 27 degrees; (0.1, 0.9) lies about 6
  // degrees from the left edge and (0.9, 0.1) about 84.
  const Case cases[] = {
      {"horizontal from left, inside",
       FillMethod::Horizontal,
       int(OriginHorizontal::Left),
       true,
       0.4f,
       {0.3f, 0.9f},
       true},
      {"horizontal from left, beyond",
       FillMethod::Horizontal,
       int(OriginHorizontal::Left),
       true,
       0.4f,
       {0.5f, 0.1f},
       false},
      {"horizontal from right", FillMethod::Horizontal, int(OriginHorizontal::Right), true, 0.4f, {0.7f, 0.5f}, true},
      {"horizontal from right, left side",
       FillMethod::Horizontal,
       int(OriginHorizontal::Right),
       true,
       0.4f,
       {0.3f, 0.5f},
       false},
      {"vertical from top", FillMethod::Vertical, int(OriginVertical::Top), true, 0.25f, {0.5f, 0.9f}, true},
      {"vertical from top, bottom", FillMethod::Vertical, int(OriginVertical::Top), true, 0.25f, {0.5f, 0.5f}, false},
      // Radial360 from the bottom, clockwise on screen: bottom, then left, then top, then right.
      {"360 quarter, bottom-left", FillMethod::Radial360, int(Origin360::Bottom), true, 0.25f, {0.2f, 0.2f}, true},
      {"360 quarter, bottom-right", FillMethod::Radial360, int(Origin360::Bottom), true, 0.25f, {0.8f, 0.2f}, false},
      {"360 quarter ccw, bottom-right",
       FillMethod::Radial360,
       int(Origin360::Bottom),
       false,
       0.25f,
       {0.8f, 0.2f},
       true},
      {"360 three quarters, top-right", FillMethod::Radial360, int(Origin360::Bottom), true, 0.74f, {0.8f, 0.8f}, true},
      {"360 three quarters, bottom-right",
       FillMethod::Radial360,
       int(Origin360::Bottom),
       true,
       0.74f,
       {0.8f, 0.2f},
       false},
      {"360 from top, top-right", FillMethod::Radial360, int(Origin360::Top), true, 0.25f, {0.8f, 0.8f}, true},
      // Radial90 around the bottom-left corner: clockwise sweeps from the left edge to the bottom one.
      {"90 cw near left edge", FillMethod::Radial90, int(Origin90::BottomLeft), true, 0.3f, {0.1f, 0.9f}, true},
      {"90 cw near bottom edge", FillMethod::Radial90, int(Origin90::BottomLeft), true, 0.3f, {0.9f, 0.1f}, false},
      {"90 ccw near bottom edge", FillMethod::Radial90, int(Origin90::BottomLeft), false, 0.3f, {0.9f, 0.1f}, true},
      {"90 top-right corner", FillMethod::Radial90, int(Origin90::TopRight), true, 0.3f, {0.9f, 0.1f}, true},
      // Radial180 over the bottom edge's middle: clockwise from the left over the top.
      {"180 left part", FillMethod::Radial180, int(Origin180::Bottom), true, 0.4f, {0.1f, 0.3f}, true},
      {"180 right part", FillMethod::Radial180, int(Origin180::Bottom), true, 0.4f, {0.9f, 0.3f}, false},
  };
  TestWorld world;
  auto& image = world.CreateNode("Fill").AddComponent<Image>();
  image.SetType(ImageType::Filled);
  // One image serves all the cases, so each must set every fill property or it would inherit the
  // previous one's. The method goes before the origin because an origin's number has meaning only
  // within a method.
  for (const Case& c : cases) {
    image.SetFillMethod(c.Method);
    image.SetFillOrigin(c.Origin);
    image.SetFillClockwise(c.Clockwise);
    image.SetFillAmount(c.Amount);
    EXPECT_EQ(image.IsFilledAt(c.Point), c.Filled) << c.Name;
  }
}

TEST(Image, EmptyAndFullFillsAndSimpleImages) {
  TestWorld world;
  auto& image = world.CreateNode("Fill").AddComponent<Image>();
  image.SetFillAmount(0.0f);
  EXPECT_TRUE(image.IsFilledAt({0.5f, 0.5f}));  // Simple images ignore the fill
  image.SetType(ImageType::Filled);
  for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Radial90, FillMethod::Radial360}) {
    image.SetFillMethod(method);
    // Empty means no point at all, not even a corner where a sweep or band may begin.
    image.SetFillAmount(0.0f);
    EXPECT_FALSE(image.IsFilledAt({0.0f, 0.0f}));
    EXPECT_FALSE(image.IsFilledAt({0.5f, 0.5f}));
    // Full must include the far corners and leave no gap at a seam: (0.5, 0.01) is straight below
    // the centre, where a full turn from the bottom starts and ends.
    image.SetFillAmount(1.0f);
    EXPECT_TRUE(image.IsFilledAt({1.0f, 0.0f}));
    EXPECT_TRUE(image.IsFilledAt({0.5f, 0.01f}));
  }
}

TEST(Image, FillOriginReadsWithinTheCurrentMethodsRange) {
  TestWorld world;
  auto& image = world.CreateNode("Fill").AddComponent<Image>();
  image.SetFillMethod(FillMethod::Radial90);
  image.SetFillOrigin(Origin90::BottomRight);
  EXPECT_EQ(image.FillOrigin(), 3);
  // The origin is not set again, so the 3 left from Radial90 is out of range for Vertical, which
  // has two edges, and must read back as one of them.
  image.SetFillMethod(FillMethod::Vertical);
  EXPECT_EQ(image.FillOrigin(), int(OriginVertical::Top));
  image.SetFillOrigin(-4);
  EXPECT_EQ(image.FillOrigin(), 0);
}

TEST(Sprite, EachSourceKeepsItsData) {
  // A single char32_t holds this code point, so no surrogate pairs are involved.
  auto coin = Sprite::FromEmoji("coin", U"\U0001FA99", {136, 128});
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->Source(), SpriteSource::Emoji);
  EXPECT_EQ(coin->EmojiCodePoints(), U"\U0001FA99");
  EXPECT_EQ(coin->Size(), (Vector2{136, 128}));

  auto cloud = Sprite::FromFile("cloud", "images/cloud_big.png", {300, 200});
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(cloud->FilePath(), "images/cloud_big.png");

  auto pill = Sprite::FromShape("pill", Color::Black(), SpriteShape::RoundedRectangle, {100, 40}, 50);
  ASSERT_NE(pill, nullptr);
  EXPECT_FLOAT_EQ(pill->CornerRadius(), 20.0f);  // at most half the shorter side
  EXPECT_EQ(pill->ShapeColor(), Color::Black());
}

TEST(Sprite, RefusesPathsOutsideTheContentFolder) {
  // Accepted paths are relative, with forward slashes and non-empty segments. Refused are the
  // empty path, a leading or trailing slash, a double slash, a backslash, and "." or ".." as a
  // segment.
  const struct {
    const char* Path;
    bool Safe;
  } cases[] = {{"images/a.png", true},   {"a.png", true},          {"", false},
               {"/etc/passwd", false},   {"../secret.png", false}, {"images/../../x.png", false},
               {"images//a.png", false}, {"./a.png", false},       {"images\\a.png", false},
               {"images/", false}};
  for (const auto& c : cases) EXPECT_EQ(Sprite::IsSafeContentPath(c.Path), c.Safe) << c.Path;

  LogCapture log;
  // The factory applies the same rule as the check above, and a refusal logs exactly one error.
  EXPECT_EQ(Sprite::FromFile("x", "../x.png", {1, 1}), nullptr);
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(Sprite, RefusesBadEmojiAndSizes) {
  LogCapture log;
  EXPECT_EQ(Sprite::FromEmoji("none", U"", {1, 1}), nullptr);
  // 0xD800 is half of a UTF-16 pair and no character by itself, and 0x110000 is one past the last
  // Unicode code point. Both are built from numbers because a string literal may not name them.
  EXPECT_EQ(Sprite::FromEmoji("surrogate", std::u32string(1, char32_t(0xD800)), {1, 1}), nullptr);
  EXPECT_EQ(Sprite::FromEmoji("beyond", std::u32string(1, char32_t(0x110000)), {1, 1}), nullptr);
  EXPECT_EQ(Sprite::FromEmoji("long", std::u32string(100, U'a'), {1, 1}), nullptr);
  EXPECT_EQ(Sprite::FromShape("flat", Color::White(), SpriteShape::Ellipse, {0, 10}), nullptr);
  // NaN passes a plain "not greater than zero" test as false, so it is tried separately from the
  // zero width.
  EXPECT_EQ(Sprite::FromShape("nan", Color::White(), SpriteShape::Ellipse, {std::nanf(""), 10}), nullptr);
  EXPECT_EQ(Sprite::FromShape("huge", Color::White(), SpriteShape::Ellipse, {1e9f, 10}), nullptr);
  // One error for each of the seven refused calls.
  EXPECT_EQ(log.Errors().size(), 7u);
}
