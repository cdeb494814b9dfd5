// The scratch-off picture: the bounding-box brush against the plain every-pixel scan on random
// strokes, and the drawer and its hidden spot through the event system.
#include "input/DirtImageDrawer.h"
#include "input/EventSystemsImageExpanderProvider.h"
#include "input/ScratchBrush.h"
#include "input/TargetSearchPoint.h"
#include "platform/ui/RawImage.h"
#include "tests/input/InputLevel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace InputTesting {
namespace {

using Engine::Color32;
using Engine::Texture;
using ImageDrawer::PixelGrid;
using nlohmann::json;

// Fully opaque, so a pixel of this colour reaches alpha 0 only when something erases it.
constexpr Color32 Dirt{90, 70, 40, 255};

// A picture with some pixels the picture itself leaves partly or wholly transparent.
std::shared_ptr<Texture> RandomPicture(std::mt19937& random, int width, int height) {
  // About one pixel in ten gets a random alpha from 0 to 255, so partly clear pixels are common
  // and fully clear ones rare. Braced lists evaluate left to right, so red is drawn before alpha
  // and a seed gives the same picture on each run with the same standard library.
  auto texture = Texture::Create(width, height, Dirt);
  std::uniform_int_distribution<int> coin(0, 9);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (coin(random) == 0) texture->SetPixel(x, y, {std::uint8_t(byte(random)), 10, 20, std::uint8_t(byte(random))});
  return texture;
}

// The two erasers each write to their own texture, so they need equal pixels in separate storage.
std::shared_ptr<Texture> CopyOf(const Texture& texture) {
  auto copy = Texture::Create(texture.Width(), texture.Height());
  copy->CopyPixelsFrom(texture);
  return copy;
}

struct Geometry {
  const char* Name;
  int Width;
  int Height;
  // Start is the world position of pixel (0, 0) and the two sizes are the signed step to the next
  // column and row; a negative step mirrors that axis.
  PixelGrid Grid;
};

// Upright, scaled down, mirrored, offset far from the origin, degenerate and not yet measured.
const Geometry Geometries[] = {
    {"upright", 64, 48, {{-32.0f, -24.0f}, 1.0f, 1.0f}},
    {"fine pixels", 50, 70, {{-1.3f, 0.7f}, 0.037f, 0.041f}},
    {"mirrored", 40, 40, {{20.0f, 20.0f}, -1.0f, -1.0f}},
    {"far away", 32, 32, {{100000.0f, -250000.0f}, 0.5f, 0.75f}},
    {"flat column", 16, 24, {{0.0f, 0.0f}, 0.0f, 1.0f}},
    {"unmeasured", 30, 20, {{0.0f, 0.0f}, -1.0f, -1.0f}},
    // Wide discs of many rows, and pictures mirrored along one axis only.
    {"large", 240, 180, {{-120.0f, -90.0f}, 1.0f, 1.0f}},
    {"mirrored across", 48, 36, {{10.0f, -5.0f}, -0.9f, 1.1f}},
    {"mirrored upside down", 36, 48, {{-3.0f, 7.0f}, 0.6f, -1.3f}},
};

// Both erasers work through the same points on equal pictures, and share and pixels are compared
// after each step. Erasures pile up, so one difference would spoil the later steps; ASSERT
// therefore ends the whole test at the first one, with the geometry, stroke and step in the
// message.
TEST(ScratchBrushTest, MatchesTheFullScanStepForStepOnRandomStrokes) {
  // One generator with a fixed seed serves all geometries, so a failure repeats, but adding or
  // reordering a geometry changes the pictures and strokes of those after it.
  std::mt19937 random(2027);
  for (const Geometry& geometry : Geometries) {
    SCOPED_TRACE(geometry.Name);
    const PixelGrid& grid = geometry.Grid;
    auto reference = RandomPicture(random, geometry.Width, geometry.Height);
    auto fast = CopyOf(*reference);
    ImageDrawer::ScratchBrush brush;
    // The brush reports from a running count, so it has to count the picture's own clear pixels
    // before the first Erase.
    brush.Recount(*fast);

    // The picture's span in world units, and a margin around it so strokes also leave it.
    const float spanX = grid.PixelSizeX * float(geometry.Width), spanY = grid.PixelSizeY * float(geometry.Height);
    // The larger side sets the margin for both axes. For "flat column" spanX is 0 and spanY 24, so
    // x still varies from -7.2 to 7.2.
    const float scale = std::max({std::abs(spanX), std::abs(spanY), 1.0f});
    // A mirrored span is negative, and the distribution needs its lower bound first. For
    // "mirrored" the span is -40 and the range becomes -52 to 12.
    std::uniform_real_distribution<float> alongX(std::min(0.0f, spanX) - 0.3f * scale,
                                                 std::max(0.0f, spanX) + 0.3f * scale);
    std::uniform_real_distribution<float> alongY(std::min(0.0f, spanY) - 0.3f * scale,
                                                 std::max(0.0f, spanY) + 0.3f * scale);
    std::uniform_real_distribution<float> radii(0.0f, 0.15f * scale);
    for (int stroke = 0; stroke < 12; ++stroke) {
      // The first stroke of each geometry tries the empty disc; the others keep one random radius
      // for all 15 steps.
      const float radius = stroke == 0 ? 0.0f : radii(random);
      for (int step = 0; step < 15; ++step) {
        const Vector2 point = grid.Start + Vector2{alongX(random), alongY(random)};
        const float expected = ImageDrawer::EraseByFullScan(*reference, grid, point, radius);
        ASSERT_EQ(brush.Erase(*fast, grid, point, radius), expected) << "stroke " << stroke << " step " << step;
        // This form of std::equal reads as many reference pixels as fast has, which holds because
        // CopyOf made both the same size.
        ASSERT_TRUE(std::equal(fast->Pixels().begin(), fast->Pixels().end(), reference->Pixels().begin()))
            << "stroke " << stroke << " step " << step << " left other pixels";
      }
    }
  }
}

TEST(ScratchBrushTest, ReportsWhatWasClearBeforeTheStepAndDirtiesOnlyWhatChanged) {
  const PixelGrid grid{{0.0f, 0.0f}, 1.0f, 1.0f};
  auto texture = Texture::Create(10, 10, Dirt);
  // Alpha 128 already counts as clear for the brush: 1 of 100 pixels gives the 0.01 expected from
  // the first Erase.
  texture->SetPixel(9, 9, {0, 0, 0, 128});  // left half transparent by the picture
  // Taking the region also resets it, so the next one taken holds only what Erase changed and not
  // the filling of the texture.
  texture->TakeDirtyRegion();
  ImageDrawer::ScratchBrush brush;
  brush.Recount(*texture);

  // Pixels 2 to 4 on each axis lie within 1.5 of (3, 3), the diagonal ones at 1.41, which makes
  // the 3 by 3 region below.
  EXPECT_EQ(brush.Erase(*texture, grid, {3.0f, 3.0f}, 1.5f), 0.01f) << "only the picture's own clear pixel";
  EXPECT_EQ(texture->TakeDirtyRegion(), (Texture::Region{2, 2, 3, 3}));
  EXPECT_EQ(texture->GetPixel(3, 3), (Color32{Dirt.r, Dirt.g, Dirt.b, 0})) << "the colour is kept";
  EXPECT_EQ(brush.Erase(*texture, grid, {3.0f, 3.0f}, 1.5f), 0.1f) << "the 9 erased pixels count from now on";
  EXPECT_FALSE(texture->IsDirty()) << "erasing clear pixels again changes nothing to upload";
  EXPECT_EQ(brush.Erase(*texture, grid, {-50.0f, 3.0f}, 1.5f), 0.1f) << "a touch outside changes nothing";
  EXPECT_EQ(brush.Erase(*texture, grid, {9.0f, 9.0f}, 0.5f), 0.1f);
  EXPECT_EQ(brush.ClearPixels(), 10) << "erasing a partly clear pixel does not count it twice";
}

// A 100 × 100 scratch-off picture at the centre of the canvas over a 10 × 10 texture: pixel (c, r)
// has its lower-left corner at (-50 + 10c, -50 + 10r) in the world.
class DirtImageDrawerTest : public ::testing::Test {
 protected:
  // Call once per test. The wide area is added before the picture so that it lies behind it, and
  // the textures and listeners are in place before Play. A null searchFields means no hidden spot.
  ImageDrawer::DirtImageDrawer& Build(float radius, json searchFields = nullptr, bool expander = false) {
    if (expander)  // a wider hit area behind the picture
      level.Add<EventSystemsImageExpanderProvider>(level.Picture("Wide", {0, 0}, {400, 400}),
                                                   {{"_imageExpanderConsumer", "Canvas/Full/Dirt"}});
    Engine::SceneNode& node = level.Node("Dirt", {0, 0}, {100, 100});
    node.AddComponent<Engine::RawImage>();
    drawer = &level.Add<ImageDrawer::DirtImageDrawer>(node, {{"_radius", radius}});
    picture = Texture::Create(10, 10, Dirt);
    // One clear pixel in the lower-left corner, away from the strokes below, is the 1 in each
    // expected count and the 0.01 in each first report.
    picture->SetPixel(0, 0, {0, 0, 0, 0});
    working = Texture::Create(10, 10);
    drawer->SetTextures(picture, working);
    if (!searchFields.is_null()) {
      searchFields["_dirtImageDrawer"] = "Canvas/Full/Dirt";
      search = &level.Add<ImageDrawer::TargetSearchPoint>(level.Node("Spot", {20, 20}, {10, 10}), searchFields);
      journal.Listen(search->OnFound, "found");
    }
    kept.push_back(drawer->OnClearStateChanged.Add([this](float fraction) { reports.push_back(fraction); }));
    journal.Listen(drawer->OnDragged, "dragged");
    level.Play();
    return *drawer;
  }
  // Needs at least one point, since the first is read unconditionally. The press scratches by
  // itself, so a single point is a full touch without a drag.
  void Stroke(std::initializer_list<Vector2> points) {
    auto point = points.begin();
    level.Driver.Press(ScreenAt(*point));
    for (++point; point != points.end(); ++point) level.Driver.Move(ScreenAt(*point));
    level.Driver.Release();
  }
  // Counts alpha 0 only, while the brush also counts partly clear pixels. The two agree here
  // because this picture has only opaque and fully clear ones.
  int ClearPixels() const {
    return int(
        std::count_if(working->Pixels().begin(), working->Pixels().end(), [](Color32 pixel) { return pixel.a == 0; }));
  }

  // Members are destroyed in reverse order, so the connections and the journal go before the level
  // that holds the components drawer and search point to.
  InputLevel level;
  ImageDrawer::DirtImageDrawer* drawer = nullptr;
  ImageDrawer::TargetSearchPoint* search = nullptr;
  std::shared_ptr<Texture> picture;
  std::shared_ptr<Texture> working;
  std::vector<float> reports;
  Journal journal;
  Engine::Connections kept;
};

TEST_F(DirtImageDrawerTest, ShowsTheWorkingCopyAndReportsEachStepFromTheStepBefore) {
  Build(15.0f);
  EXPECT_EQ(drawer->GetComponent<Engine::RawImage>()->GetTexture(), working);
  Stroke({{0, 0}});
  ASSERT_EQ(reports, std::vector<float>{0.01f}) << "the picture's own clear pixel only";
  EXPECT_EQ(ClearPixels(), 1 + 9) << "the disc of 15 covers the corners at distance 0, 10 and 14.1";
  EXPECT_EQ(picture->GetPixel(5, 5), Dirt) << "the picture itself is never written";
  Stroke({{0, 0}});
  EXPECT_EQ(reports.back(), 0.1f) << "the first touch's pixels count from the next step";
  EXPECT_EQ(journal.Count("dragged"), 2);
}

TEST_F(DirtImageDrawerTest, TouchesPassedOnByAWiderAreaScratchToo) {
  Build(15.0f, nullptr, true);
  Stroke({{45, 45}, {100, 100}});
  // Pixel (9, 9) has its corner at (40, 40), 7.1 from the press; its neighbours at (30, 40) and
  // (40, 30) are 15.8 away, outside the radius of 15.
  EXPECT_EQ(ClearPixels(), 1 + 1) << "the press at (45, 45) takes the top-right corner pixel only";
  EXPECT_EQ(reports, (std::vector<float>{0.01f, 0.02f})) << "the drag outside the picture erases nothing";
}

// The touch at (0, 0) falls exactly on the corner of pixel (5, 5), at distance 0, so a plain
// "distance <= radius" would erase it.
TEST_F(DirtImageDrawerTest, ARadiusOfZeroNeverErases) {
  Build(0.0f);
  Stroke({{0, 0}, {30, 0}, {-30, 0}, {0, 0}});
  EXPECT_EQ(ClearPixels(), 1);
  // Without this check the loop below would pass on an empty list.
  ASSERT_FALSE(reports.empty());
  for (float fraction : reports) EXPECT_EQ(fraction, 0.01f);
  EXPECT_EQ(journal.Count("dragged"), int(reports.size())) << "the touch is still passed on";
}

TEST_F(DirtImageDrawerTest, ReEnablingRestoresTheDirtAndReportsFromScratch) {
  Build(15.0f);
  Stroke({{0, 0}, {30, 0}});
  Stroke({{-30, -30}});
  // More than the 1 + 9 of the first touch, so there is dirt to restore from several places.
  ASSERT_GT(ClearPixels(), 10);
  drawer->SetEnabled(false);
  drawer->SetEnabled(true);
  EXPECT_EQ(ClearPixels(), 1);
  reports.clear();
  Stroke({{0, 0}});
  // A count kept from before the restore would give a larger share here.
  EXPECT_EQ(reports, std::vector<float>{0.01f});
}

TEST_F(DirtImageDrawerTest, TheHiddenSpotIsFoundOnEveryStepNearItDirtyOrNot) {
  Build(0.0f, {{"_targetDistance", 25}});
  // Press at (0, 0), 28.3 from the spot at (20, 20); the drag begins 20 units on, at (20, 0).
  Stroke({{0, 0}, {20, 0}, {20, 10}, {20, 30}, {60, 60}});
  EXPECT_EQ(journal.Count("found"), 3) << "(20, 0) at 20, (20, 10) at 10 and (20, 30) at 10, nothing erased";
  search->SetEnabled(false);
  // Both points lie within 25 of the spot, so an enabled one would have raised the count.
  Stroke({{20, 20}, {20, 10}});
  EXPECT_EQ(journal.Count("found"), 3) << "a disabled spot does not listen";
}

TEST_F(DirtImageDrawerTest, AFingerDraggedOffEverythingErasesNothingAndFindsNothing) {
  // Over nothing the raycast has no point; its point then reads as the origin, the picture's centre,
  // 28.3 from the spot: taking it would erase the centre and find the spot.
  Build(15.0f, {{"_targetDistance", 30}});
  // The press is 35.4 from the spot, beyond the 30 it searches, so only a step wrongly read as the
  // origin could find it.
  Stroke({{45, 45}, {300, 300}, {500, 300}});
  EXPECT_EQ(ClearPixels(), 1 + 1) << "the press at (45, 45) takes the top-right corner pixel only";
  EXPECT_EQ(reports, std::vector<float>{0.01f}) << "the steps over nothing erase nothing";
  EXPECT_EQ(journal.Count("found"), 0);
  EXPECT_EQ(journal.Count("dragged"), 3) << "the finger did move: listeners still hear of it";
}

TEST(DirtImageDrawerContent, TexturesFromContentAreScratchedAndMismatchesAreErrors) {
  const json dirt = {{"size", {10, 10}}, {"fill", "#5A4628"}};
  {
    InputLevel level;
    Engine::SceneNode& node = level.Node("Dirt", {0, 0}, {100, 100});
    auto& image = node.AddComponent<Engine::RawImage>();
    auto& drawer = level.Add<ImageDrawer::DirtImageDrawer>(
        node, {{"_radius", 15}, {"_tempTexture", dirt}, {"_originalTexture", dirt}});
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    ASSERT_FALSE(level.Context.HasErrors()) << level.Context.Errors().front().ToString();
    level.Play();
    ASSERT_EQ(image.GetTexture(), drawer.WorkingTexture());
    level.Driver.Press(ScreenAt({0, 0}));
    level.Driver.Release();
    EXPECT_EQ(drawer.WorkingTexture()->GetPixel(5, 5).a, 0) << "the working copy is scratched";
  }
  struct Case {
    const char* Name;
    json Fields;
    // Pointer is the field the error must name. When the sizes differ, that is the working copy
    // and not the picture.
    const char* Pointer;
    const char* Message;
  };
  const Case cases[] = {
      {"no working copy", {{"_originalTexture", dirt}}, "/_tempTexture", "needs a working copy"},
      {"no picture", {{"_tempTexture", dirt}}, "/_originalTexture", "needs the picture"},
      {"sizes differ",
       {{"_originalTexture", dirt}, {"_tempTexture", {{"size", {10, 12}}}}},
       "/_tempTexture",
       "10x12 pixels but the picture is 10x10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new level for each case keeps the errors of one out of the next. Play is not called: the
    // errors must already be there after Add.
    InputLevel level;
    level.Add<ImageDrawer::DirtImageDrawer>(level.Node("Dirt", {0, 0}), c.Fields);
    // ASSERT and not EXPECT, because front() below needs at least one error.
    ASSERT_TRUE(level.Context.HasErrors());
    EXPECT_THAT(level.Context.Errors().front().ToString(), ::testing::HasSubstr(c.Pointer));
    EXPECT_THAT(level.Context.Errors().front().ToString(), ::testing::HasSubstr(c.Message));
  }
}

}  // namespace
}  // namespace InputTesting
