// Screen scaling and canvas fitting: the reference resolution stretched to the screen's aspect,
// refitting on resize, nested canvases, and the camera mapping the canvas onto the screen.
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace Engine {
namespace {

using Testing::TestWorld;

// Holds a world with the UI installed and the Screen that its canvases fit to. Tests change the
// screen and read the result from a canvas's rect.
class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() : screen(InstallUi(world)) {}

  // With no parent the new canvas is a root canvas and fits itself to the screen; under a node
  // that has a canvas above it, it keeps its own rect.
  Canvas& MakeCanvas(const char* name, SceneNode* parent = nullptr) {
    return world.CreateNode(name, parent).AddComponent<Canvas>();
  }

  // Must stay above screen, which is bound to what InstallUi returns for this world.
  TestWorld world;
  Screen& screen;
};

struct FitCase {
  const char* Name;
  Vector2Int ScreenSize;
  // 0 matches the width, 1 the height, and values between blend the two ratios.
  float Match;
  Vector2 CanvasSize;
};

TEST_F(CanvasTest, RootCanvasIsTheReferenceResolutionStretchedToTheScreenAspect) {
  // The scale blends screen width / 1080 with screen height / 1920, and the canvas is the screen
  // divided by it. For 1080 x 2400 matching the height, the scale is 2400 / 1920 = 1.25 and the
  // width 1080 / 1.25 = 864. For 960 x 540 halfway, the ratios 0.889 and 0.281 have the geometric
  // mean 0.5, which gives 1920 x 1080.
  const FitCase cases[] = {
      {"default phone, same aspect as the reference", {540, 960}, 0.5f, {1080, 1920}},
      {"landscape, same area", {960, 540}, 0.5f, {1920, 1080}},
      {"taller phone, match width", {1080, 2400}, 0.0f, {1080, 2400}},
      {"taller phone, match height", {1080, 2400}, 1.0f, {864, 1920}},
      // Halfway keeps the reference area: w·h = 1080·1920 at the screen's aspect 0.45.
      {"taller phone, halfway",
       {1080, 2400},
       0.5f,
       {std::sqrt(1080.0f * 1920.0f * 0.45f), std::sqrt(1080.0f * 1920.0f / 0.45f)}},
  };
  Canvas& canvas = MakeCanvas("Canvas");
  UiRect& rect = UiRect::Of(canvas.Node());
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.Name);
    screen.SetMatchWidthOrHeight(c.Match);
    screen.SetSize(c.ScreenSize);
    EXPECT_NEAR(rect.Size().x, c.CanvasSize.x, 0.05f);
    EXPECT_NEAR(rect.Size().y, c.CanvasSize.y, 0.05f);
    // The canvas width in pixels must fill the screen exactly, as in 1.25 · 864 = 1080.
    EXPECT_NEAR(screen.ScaleFactor() * rect.Size().x, static_cast<float>(c.ScreenSize.x), 0.01f);
    // Centred on the world origin.
    const auto corners = rect.GetWorldCorners();
    // Corner 0 is the bottom-left and corner 2 the top-right, so these two fix both the size and
    // the centre.
    EXPECT_NEAR(corners[0].x, -c.CanvasSize.x / 2, 0.05f);
    EXPECT_NEAR(corners[0].y, -c.CanvasSize.y / 2, 0.05f);
    EXPECT_NEAR(corners[2].x, c.CanvasSize.x / 2, 0.05f);
    EXPECT_NEAR(corners[2].y, c.CanvasSize.y / 2, 0.05f);
  }
}

struct ShapeCase {
  const char* Name;
  Vector2Int ScreenSize;
  ScreenMatchMode Mode;
  // Widest width / height of the play area; 0 sets no limit.
  float MaxPlayAspect;
  Vector2 CanvasSize;      // the game's canvas: the play area
  Vector2 FullCanvasSize;  // a backdrop canvas that fills the screen
};

// Every window shape the game meets: the reference stays whole in the Expand mode, and a window wider
// than the play aspect keeps a portrait canvas with the backdrop reaching the margins.
TEST_F(CanvasTest, ExpandModeAndPlayAspectKeepTheReferenceWholeOnEveryShape) {
  constexpr auto Expand = ScreenMatchMode::Expand;
  constexpr auto Match = ScreenMatchMode::MatchWidthOrHeight;
  // Expand takes the smaller of the two ratios, so neither canvas side falls below the reference.
  // For 768 x 1024 that is 1024 / 1920 = 0.533, and the width grows to 768 / 0.533 = 1440. At 1200
  // x 700 the play area is cut to 700 · 0.75 = 525 pixels wide, which again gives 1440 x 1920,
  // while the backdrop divides the full 1200 by the same scale. Matching the width uses 525 / 1080
  // instead, so the height drops to 1440.
  const ShapeCase cases[] = {
      {"9:16 phone", {540, 960}, Expand, 0.75f, {1080, 1920}, {1080, 1920}},
      {"9:20 phone grows in height", {1080, 2400}, Expand, 0.75f, {1080, 2400}, {1080, 2400}},
      {"9:21 phone grows in height", {1080, 2520}, Expand, 0.75f, {1080, 2520}, {1080, 2520}},
      {"3:4 tablet grows in width", {768, 1024}, Expand, 0.75f, {1440, 1920}, {1440, 1920}},
      {"landscape window: portrait play area", {1200, 700}, Expand, 0.75f, {1440, 1920}, {1200 * 1920 / 700.0f, 1920}},
      {"landscape without a play aspect stretches",
       {1200, 700},
       Expand,
       0.0f,
       {1200 * 1920 / 700.0f, 1920},
       {1200 * 1920 / 700.0f, 1920}},
      {"matching the width ignores the play aspect's height",
       {1200, 700},
       Match,
       0.75f,
       {1080, 1440},
       {1080 * 1200 / 525.0f, 1440}},
  };
  Canvas& game = MakeCanvas("Game");
  Canvas& backdrop = MakeCanvas("Backdrop");
  // Both canvases share one scale factor; this one covers the whole screen instead of the play
  // area.
  backdrop.SetFillsScreen(true);
  // Only the row in the Match mode depends on this; Expand picks its ratio without it.
  screen.SetMatchWidthOrHeight(0.0f);
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    screen.SetMatchMode(c.Mode);
    screen.SetMaxPlayAspect(c.MaxPlayAspect);
    screen.SetSize(c.ScreenSize);
    const Vector2 gameSize = UiRect::Of(game.Node()).Size(), fullSize = UiRect::Of(backdrop.Node()).Size();
    EXPECT_NEAR(gameSize.x, c.CanvasSize.x, 0.5f);
    EXPECT_NEAR(gameSize.y, c.CanvasSize.y, 0.5f);
    EXPECT_NEAR(fullSize.x, c.FullCanvasSize.x, 0.5f);
    EXPECT_NEAR(fullSize.y, c.FullCanvasSize.y, 0.5f);
  }
}

TEST_F(CanvasTest, ScaleFactorFollowsEverySetting) {
  // The steps build on one another: each starts from the settings left by those before it, so
  // their order matters. At 2160 x 960 over a 540 x 960 reference the ratios are 4 and 1, and
  // halfway is their geometric mean 2, not the average 2.5. The play aspect 0.28125 narrows the
  // area to 960 · 0.28125 = 270 pixels, so the smaller ratio becomes 270 / 540 = 0.5.
  const struct {
    const char* Name;
    std::function<void()> Change;
    float ScaleFactor;
  } steps[] = {
      {"the default screen: half the reference", [] {}, 0.5f},
      {"the reference size",
       [&] {
         screen.SetSize({1080, 1920});
       },
       1.0f},
      {"a reference of half the size",
       [&] {
         screen.SetReferenceResolution({540, 960});
       },
       2.0f},
      {"a wider screen, halfway",
       [&] {
         screen.SetSize({2160, 960});
       },
       2.0f},
      {"matching the height", [&] { screen.SetMatchWidthOrHeight(1.0f); }, 1.0f},
      {"expanding: the smaller ratio", [&] { screen.SetMatchMode(ScreenMatchMode::Expand); }, 1.0f},
      {"a narrower play area", [&] { screen.SetMaxPlayAspect(0.28125f); }, 0.5f},
      {"blending again, all height", [&] { screen.SetMatchMode(ScreenMatchMode::MatchWidthOrHeight); }, 1.0f},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Name);
    // Settings change here, one at a time, not while the table is built.
    step.Change();
    EXPECT_NEAR(screen.ScaleFactor(), step.ScaleFactor, 1e-5f);
  }
}

TEST_F(CanvasTest, LandscapePlayAreaIsCentredAndTouchesMapIntoIt) {
  screen.SetMatchMode(ScreenMatchMode::Expand);
  screen.SetMaxPlayAspect(0.75f);
  screen.SetSize({1200, 700});  // play area 525 x 700, from x = 337.5 to 862.5
  // Made after the screen is set up, so the first fit alone has to get the play area right.
  Canvas& canvas = MakeCanvas("Canvas");
  const auto corners = UiRect::Of(canvas.Node()).GetWorldCorners();
  // No camera is assigned, so this also covers the view a canvas falls back on.
  const CameraView view = canvas.View();
  EXPECT_NEAR(view.WorldToScreenPoint(corners[0]).x, 337.5f, 0.01f);
  EXPECT_NEAR(view.WorldToScreenPoint(corners[2]).x, 862.5f, 0.01f);
  EXPECT_NEAR(view.WorldToScreenPoint(corners[2]).y, 700.0f, 0.01f);
  // A touch at the play area's left edge lands on the canvas's left edge; one in the margin lands
  // outside the canvas.
  EXPECT_NEAR(view.ScreenToWorldPoint({337.5f, 0, 0}).x, corners[0].x, 0.01f);
  // x = 100 is 500 pixels left of the centre; at a scale of 700 / 1920 that is about -1371, beyond
  // the canvas edge at -720.
  EXPECT_LT(view.ScreenToWorldPoint({100, 350, 0}).x, corners[0].x);
  EXPECT_NEAR(view.ScreenToWorldPoint({600, 350, 0}).x, 0.0f, 0.01f);
}

TEST_F(CanvasTest, CameraAtTheOriginMapsTheCanvasOntoTheWholeScreen) {
  for (Vector2Int size : {Vector2Int{540, 960}, Vector2Int{1080, 2400}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    screen.SetSize(size);
    Canvas& canvas = MakeCanvas("Canvas");
    SceneNode& cameraNode = world.CreateNode("Camera");
    UiRect::Of(cameraNode).SetLocalPosition({0, 0, Camera::DefaultZ});
    canvas.SetWorldCamera(&cameraNode.AddComponent<Camera>());

    // The view through the assigned camera and the one derived from the screen alone must agree.
    for (const CameraView& view : {canvas.View(), CameraView::Default(screen)}) {
      const auto corners = UiRect::Of(canvas.Node()).GetWorldCorners();
      const Vector3 bottomLeft = view.WorldToScreenPoint(corners[0]);
      const Vector3 topRight = view.WorldToScreenPoint(corners[2]);
      EXPECT_NEAR(bottomLeft.x, 0.0f, 0.01f);
      EXPECT_NEAR(bottomLeft.y, 0.0f, 0.01f);  // the screen's origin is its bottom-left corner
      EXPECT_NEAR(topRight.x, static_cast<float>(size.x), 0.01f);
      EXPECT_NEAR(topRight.y, static_cast<float>(size.y), 0.01f);
      // The z of a screen point is its distance from the camera, here from DefaultZ to the canvas
      // plane at 0.
      EXPECT_FLOAT_EQ(bottomLeft.z, 10.0f);  // in front of the camera
    }
    // Removes both nodes so that the next size starts with a single canvas and camera.
    world.DestroyImmediate(canvas.Node());
    world.DestroyImmediate(cameraNode);
  }
}

TEST_F(CanvasTest, ResizeRefitsBeforeRaisingOnResizedAndNotifiesStretchingChildren) {
  Canvas& canvas = MakeCanvas("Canvas");
  UiRect& rect = UiRect::Of(canvas.Node());
  UiRect& panel = UiRect::Of(canvas.Node().CreateChild("Panel"));
  // Anchored to opposite corners, the panel is as large as the canvas plus its size delta, here 40
  // units less each way.
  panel.SetAnchors({0, 0}, {1, 1});
  panel.SetSizeDelta({-40, -40});
  UiRect& badge = UiRect::Of(canvas.Node().CreateChild("Badge"));
  // Both anchors sit on one point, so the badge's size does not depend on the canvas and a resize
  // should not notify it.
  badge.SetAnchors({1, 1}, {1, 1});

  std::string journal;
  Vector2 sizeSeenOnResize;
  Connections kept;
  kept.push_back(rect.OnDimensionsChanged.Add([&] { journal += "canvas "; }));
  kept.push_back(panel.OnDimensionsChanged.Add([&] { journal += "panel "; }));
  kept.push_back(badge.OnDimensionsChanged.Add([&] { journal += "badge "; }));
  kept.push_back(screen.OnResized.Add([&] {
    journal += "resized ";
    sizeSeenOnResize = panel.Size();
  }));

  screen.SetSize({540, 960});  // unchanged
  EXPECT_EQ(journal, "");

  // Leaves the journal empty: at 540 x 960 both ratios are 0.5, so the blend makes no difference
  // to the fit.
  screen.SetMatchWidthOrHeight(0.0f);
  screen.SetSize({540, 1200});
  // Parent before child, and the screen's own event last, so its listeners can read sizes that are
  // already refitted.
  EXPECT_EQ(journal, "canvas panel resized ");
  // Matching the width keeps the scale at 0.5, so the canvas is 1080 x 2400 and the panel 40 less
  // on both sides.
  EXPECT_NEAR(sizeSeenOnResize.x, 1040.0f, 0.01f);
  EXPECT_NEAR(sizeSeenOnResize.y, 2360.0f, 0.01f);
  EXPECT_TRUE(badge.Size() == UiRect::DefaultSizeDelta);
  // The badge keeps its anchored position and follows the canvas's top-right corner.
  EXPECT_NEAR(badge.WorldPosition().x, 540.0f, 0.01f);
  EXPECT_NEAR(badge.WorldPosition().y, 1200.0f, 0.01f);
}

TEST_F(CanvasTest, RootCanvasFitOverridesEditsToItsRect) {
  Canvas& canvas = MakeCanvas("Canvas");
  UiRect& rect = UiRect::Of(canvas.Node());
  rect.SetAnchoredPosition({50, 50});
  rect.SetSizeDelta({10, 10});
  rect.SetLocalScale({3, 3, 3});
  rect.SetLocalRotationZ(20);

  // The canvas size works out the same as before, 1080 x 1920, yet the refit must still reset
  // position, size, scale and rotation.
  screen.SetSize({1080, 1920});
  EXPECT_NEAR(rect.Size().x, 1080.0f, 0.01f);
  EXPECT_TRUE(rect.WorldPosition() == Vector3());
  EXPECT_TRUE(rect.LocalScale() == Vector3::One());
  EXPECT_EQ(rect.WorldRotationZ(), 0.0f);
}

TEST_F(CanvasTest, NestedCanvasDoesNotFitItself) {
  Canvas& root = MakeCanvas("Root");
  SceneNode& holder = root.Node().CreateChild("Holder");
  Canvas& nested = MakeCanvas("Nested", &holder);
  UiRect& nestedRect = UiRect::Of(nested.Node());
  nestedRect.SetSizeDelta({200, 100});
  nestedRect.SetAnchoredPosition({30, 0});

  EXPECT_TRUE(root.IsRootCanvas());
  EXPECT_FALSE(nested.IsRootCanvas());
  EXPECT_EQ(&nested.RootCanvas(), &root);
  // The search climbs past the nested canvas to the outermost one, and gives null where no canvas
  // lies above.
  EXPECT_EQ(RootCanvasOf(nested.Node().CreateChild("Deep")), &root);
  EXPECT_EQ(RootCanvasOf(world.CreateNode("Loose")), nullptr);

  screen.SetSize({1080, 1080});
  EXPECT_TRUE(nestedRect.Size() == (Vector2{200, 100}));
  EXPECT_TRUE(nestedRect.AnchoredPosition() == (Vector2{30, 0}));

  // Taken out from under the root canvas it becomes a root canvas and fits; put back, it stays put.
  nestedRect.SetParent(nullptr, ParentMode::KeepWorldPosition);
  // The move alone triggers the fit; the screen has not changed since.
  EXPECT_TRUE(nested.IsRootCanvas());
  EXPECT_TRUE(nestedRect.Size() == UiRect::Of(root.Node()).Size());
  EXPECT_TRUE(nestedRect.WorldPosition() == Vector3());
  nestedRect.SetParent(&holder, ParentMode::KeepLocal);
  // Set again because the fit as a root canvas replaced the 200 x 100.
  nestedRect.SetSizeDelta({200, 100});
  screen.SetSize({540, 960});
  EXPECT_TRUE(nestedRect.Size() == (Vector2{200, 100}));
}

TEST_F(CanvasTest, DisabledCanvasFitsWhenEnabledAgain) {
  Canvas& canvas = MakeCanvas("Canvas");
  UiRect& rect = UiRect::Of(canvas.Node());
  canvas.Node().SetActive(false);
  screen.SetSize({1080, 1080});
  EXPECT_NEAR(rect.Size().y, 1920.0f, 0.01f);  // left as it was

  canvas.Node().SetActive(true);
  // The screen is square, so equal sides prove that the resize missed while inactive was caught
  // up.
  EXPECT_NEAR(rect.Size().x, rect.Size().y, 0.01f);
}

TEST_F(CanvasTest, ScreenRejectsDegenerateSizes) {
  MakeCanvas("Canvas");
  screen.SetSize({0, -5});  // a minimised window
  EXPECT_EQ(screen.Size(), (Vector2Int{1, 1}));
  // Zero and NaN both become 1, because the scale factor divides by the reference size.
  screen.SetReferenceResolution({0, std::nanf("")});
  screen.SetMatchWidthOrHeight(std::nanf(""));
  EXPECT_EQ(screen.ReferenceResolution(), (Vector2{1, 1}));
  EXPECT_EQ(screen.MatchWidthOrHeight(), 0.0f);
  EXPECT_TRUE(std::isfinite(screen.ScaleFactor()));
  EXPECT_GT(screen.ScaleFactor(), 0.0f);
  screen.SetMatchWidthOrHeight(7.0f);
  EXPECT_EQ(screen.MatchWidthOrHeight(), 1.0f);
}

}  // namespace
}  // namespace Engine
