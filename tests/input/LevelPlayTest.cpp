// A small level loaded from a content file and played headless through the event system: a picture,
// the wrong place and the right one, and the mistake marker. A drop on the wrong place shows the
// marker there, swallows touches while it is fully shown and sends the picture back once it fades;
// a drop on the right place is reported.
#include "input/DragDropObject.h"
#include "input/DragDropTarget.h"
#include "input/InputTypes.h"
#include "logic/LogicTypes.h"
#include "logic/UserMistakeMarker.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/content/SceneTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTypes.h"
#include "tests/input/InputLevel.h"

#include <gtest/gtest.h>

namespace InputTesting {
namespace {

// The level's logic for this test: a drop on `_target` is a mistake shown at the target; the picture
// goes back when the marker starts to fade.
class WrongPlaceReporter : public Engine::Component {
 public:
  Engine::Ref<DragDropTarget> _target;
  Engine::Ref<Vexalo::UserMistakeMarker> _marker;

 protected:
  void OnEnable() override {
    if (_target) Subscribe(_target->ObjectDropped, &WrongPlaceReporter::Dropped);
  }

 private:
  void Dropped(DragDropObject& object, DragDropTarget& target) {
    Engine::Ref<DragDropObject> picture(&object);
    if (_marker)
      _marker->ShowMarker(target.Node(), [picture] {
        if (picture) picture->Return();
      });
  }
};

constexpr const char* LevelFile = R"({"root": {"name": "Level", "children": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Full", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "children": [
      {"name": "Basket", "rect": {"anchoredPosition": [300, 500], "sizeDelta": [250, 250]},
       "components": [{"type": "DragDropRectTarget", "_rectTransform": "Canvas/Full/Basket"}]},
      {"name": "Bin", "rect": {"anchoredPosition": [-300, 500], "sizeDelta": [250, 250]},
       "components": [{"type": "DragDropRectTarget", "_rectTransform": "Canvas/Full/Bin"},
                      {"type": "WrongPlaceReporter", "_target": "Canvas/Full/Bin", "_marker": "Canvas/Marker"}]},
      {"name": "Apple", "rect": {"anchoredPosition": [0, -400], "sizeDelta": [150, 150]},
       "components": [{"type": "Image"},
                      {"type": "DragDropObject", "_fullScreenParent": "Canvas/Full",
                       "_rectTransform": "Canvas/Full/Apple",
                       "_targets": ["Canvas/Full/Bin", {"node": "Canvas/Full/Basket", "type": "DragDropRectTarget"}],
                       "_dropRange": 20, "_setLastSiblingOnDrag": true}]}]},
    {"name": "Marker", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image"}, {"type": "CanvasGroup", "_alpha": 0, "_blocksRaycasts": false},
                    {"type": "UserMistakeMarker", "_markerRect": "Canvas/Marker/Cross",
                     "_canvasGroup": "Canvas/Marker", "_fadeDelay": 0.6, "_fadeTime": 0.3}],
     "children": [{"name": "Cross", "rect": {"sizeDelta": [120, 120]}}]}]}]}})";

TEST(LevelPlay, WrongDropShowsTheMarkerAndReturnsThePictureRightDropIsReported) {
  Engine::Testing::TestWorld world;
  Engine::Testing::InputDriver driver(world);
  Engine::Registry types;
  Engine::RegisterSceneTypes(types);
  Vexalo::RegisterInputTypes(types);
  Vexalo::RegisterLogicTypes(types);
  Engine::RegisterUiTypes(types);
  types.Component<WrongPlaceReporter>("WrongPlaceReporter")
      .Field("_target", &WrongPlaceReporter::_target)
      .Field("_marker", &WrongPlaceReporter::_marker);
  Engine::ContentLibrary library(".", types);
  library.SetFileText("levels/apple.json", LevelFile);
  auto loaded = library.LoadScene("levels/apple.json", world);
  ASSERT_TRUE(loaded.Ok()) << loaded.Errors.front().ToString();
  Engine::SceneNode& level = world.Attach(std::move(loaded.Value));
  world.Frames(1);
  auto* group = level.Find("Canvas/Marker")->GetComponent<Engine::CanvasGroup>();
  ASSERT_FLOAT_EQ(group->Alpha(), 0.0f);  // authored invisible and not catching touches
  ASSERT_FALSE(group->BlocksRaycasts());

  Engine::SceneNode& apple = *level.Find("Canvas/Full/Apple");
  Engine::SceneNode& basket = *level.Find("Canvas/Full/Basket");
  auto& picture = *apple.GetComponent<DragDropObject>();
  auto& marker = *level.Find("Canvas/Marker")->GetComponent<Vexalo::UserMistakeMarker>();
  std::vector<std::string> reported;
  Engine::Connections kept;
  kept.push_back(picture.DroppedOnTarget.Add(
      [&](DragDropObject&, DragDropTarget& target) { reported.push_back(target.Node().Name()); }));
  const Vector2 start{0, -400};

  // The wrong place: the marker shows on it, the picture waits there until the marker fades.
  driver.Drag({ScreenAt(start), ScreenAt(start + Vector2{0, 40}), ScreenAt({-300, 540})});
  EXPECT_EQ(reported, (std::vector<std::string>{"Bin"}));
  EXPECT_TRUE(marker.IsBlocking());
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_TRUE(Near(Engine::UiRect::Of(*level.Find("Canvas/Marker/Cross")).WorldPosition().XY(), {-300, 500}));
  EXPECT_TRUE(Near(InputLevel::At(apple), {-300, 500}));

  // Touches on the level are swallowed while the marker is fully shown.
  driver.Drag({ScreenAt({-300, 500}), ScreenAt({-300, 300}), ScreenAt({300, 500})});
  EXPECT_TRUE(Near(InputLevel::At(apple), {-300, 500}));
  EXPECT_EQ(reported.size(), 1u);

  world.RunFor(0.6);
  EXPECT_FALSE(marker.IsBlocking());
  EXPECT_TRUE(Near(InputLevel::At(apple), start));
  world.RunFor(0.3);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);

  // The right place is reported, and the picture stays there.
  driver.Drag({ScreenAt(start), ScreenAt(start + Vector2{0, 40}), ScreenAt({300, 540})});
  EXPECT_EQ(reported, (std::vector<std::string>{"Bin", "Basket"}));
  EXPECT_TRUE(Near(InputLevel::At(apple), Engine::UiRect::Of(basket).AnchoredPosition()));
  EXPECT_FALSE(marker.IsBlocking());
}

}  // namespace
}  // namespace InputTesting
