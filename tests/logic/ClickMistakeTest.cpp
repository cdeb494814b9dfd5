// A tap on a wrong picture shows the mistake marker: on the picture, or under the finger with a
// precise position; a press that became a drag counts only when drags are not skipped. Played through
// the event system with synthetic touches on a level loaded from content.
#include "logic/ClickMistake.h"
#include "logic/UserMistakeMarker.h"
#include "platform/ui/UiRect.h"
#include "tests/logic/TaskLevel.h"

#include <gtest/gtest.h>

namespace LogicTesting {
namespace {

using Engine::Vector2;
using nlohmann::json;

// The default 540 × 960 screen shows the 1080 × 1920 canvas at half scale, centred on the origin.
Vector2 ScreenAt(Vector2 world) { return {world.x * 0.5f + 270.0f, world.y * 0.5f + 480.0f}; }

enum class Gesture { Tap, TapOffCentre, DragAwayAndBack, TapBeside };

struct ClickCase {
  const char* Name;
  bool Precise;
  bool SkipDragged;
  Gesture Move;
  bool Shown;
  Vector2 MarkerAt;  // the cross's anchored position on the full-screen layer, when shown
};

// The banana is a 200 × 200 picture at (-200, 100).
const ClickCase Cases[] = {
    {"a tap shows the marker on the picture", false, true, Gesture::Tap, true, {-200, 100}},
    {"off centre, still on the picture", false, true, Gesture::TapOffCentre, true, {-200, 100}},
    {"precise: under the finger", true, true, Gesture::TapOffCentre, true, {-140, 140}},
    {"a drag released over the picture is skipped", false, true, Gesture::DragAwayAndBack, false, {}},
    {"a drag counts when drags are not skipped", false, false, Gesture::DragAwayAndBack, true, {-200, 100}},
    {"a tap beside the picture is no mistake", false, true, Gesture::TapBeside, false, {}},
};

class ClickMistakes : public TaskLevel {
 protected:
  void Build(const ClickCase& c) {
    const json marker = {{"name", "Marker"},
                         {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                         {"components",
                          {{{"type", "Image"}, {"_color", "#00000000"}},
                           {{"type", "CanvasGroup"}, {"_alpha", 0}, {"_blocksRaycasts", false}},
                           {{"type", "UserMistakeMarker"},
                            {"_markerRect", "Canvas/Marker/Cross"},
                            {"_canvasGroup", "Canvas/Marker"},
                            {"_fadeDelay", 0.5},
                            {"_fadeTime", 0.2}}}},
                         {"children", {{{"name", "Cross"}, {"rect", {{"sizeDelta", {100, 100}}}}}}}};
    const json banana = {{"name", "Banana"},
                         {"rect", {{"anchoredPosition", {-200, 100}}, {"sizeDelta", {200, 200}}}},
                         {"components",
                          {{{"type", "Image"}},
                           {{"type", "ClickMistake"},
                            {"_mistakeMarker", "Canvas/Marker"},
                            {"_precisePosition", c.Precise},
                            {"_skipMistakeIfDragged", c.SkipDragged}}}}};
    const json canvas = {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {banana, marker}}};
    Play({{"states", json::array()}}, canvas);
  }
  void Perform(Gesture gesture) {
    switch (gesture) {
      case Gesture::Tap:
        Driver.Tap(ScreenAt({-200, 100}));
        break;
      case Gesture::TapOffCentre:
        Driver.Tap(ScreenAt({-140, 140}));
        break;
      case Gesture::DragAwayAndBack:
        Driver.Drag({ScreenAt({-200, 100}), ScreenAt({-200, 300}), ScreenAt({-180, 100})});
        break;
      case Gesture::TapBeside:
        Driver.Tap(ScreenAt({200, 100}));
        break;
    }
  }
  Vexalo::UserMistakeMarker& Marker() const { return *At("Canvas/Marker").GetComponent<Vexalo::UserMistakeMarker>(); }
};

TEST_F(ClickMistakes, EachGestureShowsTheMarkerWhereItShould) {
  for (const ClickCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    Build(c);
    Perform(c.Move);
    EXPECT_EQ(Marker().IsBlocking(), c.Shown);
    EXPECT_FALSE(At("Canvas/Banana").GetComponent<ClickMistake>()->Dragging());
    if (c.Shown) {
      const Vector2 at = Rect("Canvas/Marker/Cross").AnchoredPosition();
      EXPECT_NEAR(at.x, c.MarkerAt.x, 1.0f);
      EXPECT_NEAR(at.y, c.MarkerAt.y, 1.0f);
    }
    World.DestroyImmediate(*Level);
  }
}

TEST_F(ClickMistakes, AWrongTapAfterTheFadeShowsTheMarkerAgain) {
  Build(Cases[0]);
  Driver.Tap(ScreenAt({-200, 100}));
  ASSERT_TRUE(Marker().IsBlocking());
  World.RunFor(1.0);
  EXPECT_FALSE(Marker().IsBlocking());
  Driver.Tap(ScreenAt({-200, 100}));  // a second wrong tap shows it again
  EXPECT_TRUE(Marker().IsBlocking());
}

}  // namespace
}  // namespace LogicTesting
