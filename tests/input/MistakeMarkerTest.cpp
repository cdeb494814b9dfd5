// The mistake marker: where each ShowMarker form puts it, its fade, the touches its layer swallows
// while it is fully shown, and a second mistake replacing the first.
#include "input/PointerRectTransform.h"
#include "logic/UserMistakeMarker.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/input/InputLevel.h"

#include <gtest/gtest.h>

namespace InputTesting {
namespace {

using nlohmann::json;
using Vexalo::UserMistakeMarker;

// A level picture under a full-screen marker layer (authored invisible and not blocking).
class MarkerTest : public ::testing::Test {
 protected:
  void Build(float delay, float fadeTime, bool namedFullscreen = true) {
    picture = &level.Add<Vexalo::PointerRectTransform>(level.Picture("Door", {0, 0}, {300, 300}));
    journal.Listen(picture->PointerDownEvent, "Door");
    layer = &level.Picture("Marker", {0, 0}, {0, 0}, level.CanvasNode);
    Engine::UiRect::Of(*layer).SetAnchors({0, 0}, {1, 1});
    group = &layer->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    cross = &level.Node("Cross", {0, 0}, {80, 80}, layer);
    json fields = {{"_markerRect", "Canvas/Marker/Cross"},
                   {"_canvasGroup", "Canvas/Marker"},
                   {"_fadeDelay", delay},
                   {"_fadeTime", fadeTime}};
    if (namedFullscreen) fields["_fullscreenRect"] = "Canvas/Full";
    // On a child of the layer: without a named rectangle it takes its parent's (the layer's).
    marker = &level.Add<UserMistakeMarker>(level.Node("Logic", {0, 0}, {10, 10}, layer), fields);
    level.Play();
  }
  Vector2 CrossAt() const { return Engine::UiRect::Of(*cross).AnchoredPosition(); }

  InputLevel level;
  Vexalo::PointerRectTransform* picture = nullptr;
  Engine::SceneNode* layer = nullptr;
  Engine::SceneNode* cross = nullptr;
  Engine::CanvasGroup* group = nullptr;
  UserMistakeMarker* marker = nullptr;
  Journal journal;
};

TEST_F(MarkerTest, SwallowsTouchesWhileFullyShownAndLetsThemThroughOnceTheFadeBegins) {
  Build(0.5f, 0.5f);
  level.Driver.Tap(ScreenAt({0, 0}));
  EXPECT_EQ(journal.Count("Door"), 1);

  marker->ShowMarker(Vector2{40, 50});
  EXPECT_TRUE(marker->IsBlocking());
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_EQ(CrossAt(), (Vector2{40, 50}));
  level.Driver.Tap(ScreenAt({0, 0}));
  EXPECT_EQ(journal.Count("Door"), 1);  // the layer caught it

  level.World.RunFor(0.5);
  EXPECT_FALSE(marker->IsBlocking());
  EXPECT_GT(group->Alpha(), 0.0f);  // fading, no longer blocking
  level.Driver.Tap(ScreenAt({0, 0}));
  EXPECT_EQ(journal.Count("Door"), 2);
}

TEST_F(MarkerTest, FadesLinearlyAfterTheDelayAndRunsTheCallbackWhenTheFadeBegins) {
  Build(0.5f, 1.0f);
  int called = 0;
  marker->ShowMarker(*level.Root->Find("Canvas/Full/Door"), [&] { ++called; });
  level.World.RunFor(0.45);
  EXPECT_EQ(called, 0);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  level.World.RunFor(0.1);
  EXPECT_EQ(called, 1);
  level.World.RunFor(0.5);
  EXPECT_NEAR(group->Alpha(), 0.5f, 0.06f);
  level.World.RunFor(0.6);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(marker->RunningRoutineCount(), 0u);
}

TEST_F(MarkerTest, ASecondMistakeMovesTheMarkerRestartsTheDelayAndDropsTheFirstCallback) {
  Build(0.5f, 0.2f);
  std::vector<std::string> called;
  marker->ShowMarker(*level.Root->Find("Canvas/Full/Door"), [&] { called.push_back("first"); });
  EXPECT_EQ(CrossAt(), (Vector2{0, 0}));
  level.World.RunFor(0.3);
  Engine::PointerEvent tap;
  tap.Position = ScreenAt({-200, 300});
  marker->ShowMarker(tap, [&] { called.push_back("second"); });
  EXPECT_TRUE(Near(CrossAt(), {-200, 300}));
  level.World.RunFor(0.4);  // 0.7 s after the first: its fade would have begun
  EXPECT_TRUE(called.empty());
  EXPECT_TRUE(marker->IsBlocking());
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  level.World.RunFor(0.2);
  EXPECT_EQ(called, (std::vector<std::string>{"second"}));
  level.World.RunFor(1.0);
  EXPECT_EQ(called, (std::vector<std::string>{"second"}));
}

TEST_F(MarkerTest, ZeroFadeTimeHidesTheMarkerInTheFrameTheFadeBegins) {
  Build(0.1f, 0.0f);
  bool faded = false;
  float alphaWhenCalled = -1;
  marker->ShowMarker(*level.Root->Find("Canvas/Full/Door"), [&] {
    faded = true;
    alphaWhenCalled = group->Alpha();
  });
  while (!faded) level.World.Frames(1);
  EXPECT_FLOAT_EQ(alphaWhenCalled, 1.0f);  // the callback comes before the fade step
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);   // and the marker is gone by the end of that frame
  EXPECT_FALSE(marker->IsBlocking());
}

TEST_F(MarkerTest, WithoutAFullscreenRectItUsesItsParentsRectangle) {
  Build(0.1f, 0.1f, false);
  Engine::PointerEvent tap;
  tap.Position = ScreenAt({270, -480});  // three quarters across, a quarter up
  marker->ShowMarker(tap, {});
  EXPECT_TRUE(Near(CrossAt(), {270, -480}));
}

}  // namespace
}  // namespace InputTesting
