// Drops that change the scene: clouds swallowing each other, and a drop that switches sets of objects.
#include "input/DragDropCircleTarget.h"
#include "input/DragDropObject.h"
#include "input/DragDropRectTarget.h"
#include "levels/Bulk.h"
#include "levels/BulkTarget.h"
#include "levels/CloudDisableOnDrop.h"
#include "platform/graph/GraphOwner.h"
#include "platform/ui/Image.h"
#include "tests/levels/LevelScene.h"

#include <gtest/gtest.h>

#include <array>

namespace LevelsTesting {
namespace {

using nlohmann::json;

// Five clouds in a row, each with a round drop target on a child node, and the merged picture a
// 100 × 50 sprite. Three size factors only: sizes past 3 use the last one.
class Clouds : public ::testing::Test {
 protected:
  static constexpr std::array<const char*, 5> Names = {"A", "B", "C", "D", "E"};

  void SetUp() override {
    // The sky lies 600 below the row, far outside the drop range of 60, so a drop on a cloud
    // cannot land on it. It also holds the blackboard that the clouds report their size to.
    Engine::SceneNode& sky = scene.Node("Sky", {0, -600}, {100, 100});
    scene.Add<Engine::GraphOwner>(
        sky,
        {{"_graph", {{"variables", {{"CloudSize", {{"type", "int"}, {"value", 0}}}}}, {"states", json::array()}}}});
    // A target whose parent is no cloud.
    scene.Add<DragDropCircleTarget>(sky, {{"_dropRange", 60}});
    for (std::size_t i = 0; i < Names.size(); ++i) {
      // The clouds stand 200 apart, from A at -400 to E at 400, so with a range of 60 a drop is in
      // reach of one of them at most.
      Engine::SceneNode& cloud = scene.Picture(Names[i], {-400.0f + 200.0f * static_cast<float>(i), 0}, {80, 40});
      scene.Add<Engine::Image>(cloud);
      Engine::SceneNode& drop = scene.Node("Drop", {0, 0}, {10, 10}, &cloud);
      scene.Add<DragDropCircleTarget>(drop, {{"_dropRange", 60}});
    }
    // Wiring takes a second pass, because each cloud's target list names the drop nodes of the
    // other four.
    for (const char* name : Names) {
      json targets = json::array();
      // A cloud is not its own target: its drop node travels with it and would lie under every
      // drop.
      for (const char* other : Names)
        if (std::string(other) != name)
          targets.push_back({{"node", Path(other) + "/Drop"}, {"type", "DragDropTarget"}});
      targets.push_back({{"node", "Canvas/Full/Sky"}, {"type", "DragDropTarget"}});
      Engine::SceneNode& cloud = Node(name);
      scene.Add<DragDropObject>(
          cloud, {{"_fullScreenParent", "Canvas/Full"}, {"_rectTransform", Path(name)}, {"_targets", targets}});
      // The factors scale the merged sprite by size: 2 takes the second factor, 1.5, and gives 150
      // × 75, while 3 and above take 2.0 and give 200 × 100.
      scene.Add<CloudDisableOnDrop>(cloud,
                                    {{"_dragDropObject", Path(name)},
                                     {"_rt", Path(name)},
                                     {"_image", Path(name)},
                                     {"_sizes", {1.0, 1.5, 2.0}},
                                     {"_spriteBig", {{"shape", "Ellipse"}, {"color", "#FFFFFF"}, {"size", {100, 50}}}},
                                     {"_blackboard", "Canvas/Full/Sky"},
                                     {"_sizeKey", "CloudSize"}});
    }
    scene.Play();
  }

  static std::string Path(const std::string& name) { return "Canvas/Full/" + name; }
  // Finds switched-off nodes too, which the tests need in order to ask a swallowed cloud for its
  // state. The name must be one that exists, as the result is dereferenced.
  Engine::SceneNode& Node(const std::string& name) const { return *scene.Full->Find(name); }
  CloudDisableOnDrop& Cloud(const std::string& name) const { return *Node(name).GetComponent<CloudDisableOnDrop>(); }
  Vector2 SizeOf(const std::string& name) const { return Engine::UiRect::Of(Node(name)).Size(); }
  // Gives -1 when the variable is missing, which sets that apart from the declared start value of
  // 0, meaning that no merge was reported.
  int Reported() const {
    return scene.Full->Find("Sky")->GetComponent<Engine::GraphOwner>()->GetParameter<int>("CloudSize").value_or(-1);
  }
  // The goal is read at the time of the drop, so chained merges follow a cloud that an earlier
  // drag has moved.
  void Merge(const std::string& dropped, const std::string& onto) {
    scene.DragTo(Node(dropped), LevelScene::Where(Node(onto)));
  }

  LevelScene scene;
};

// Both clouds have size 1, and on a tie the one lying there stays while the dropped one goes.
TEST_F(Clouds, TwoSingleCloudsLeaveTheOneDroppedOnAtSizeTwo) {
  Merge("A", "B");
  EXPECT_FALSE(Node("A").ActiveSelf());
  EXPECT_TRUE(Node("B").ActiveSelf());
  EXPECT_EQ(Cloud("B").Size(), 2);
  EXPECT_TRUE(Near(SizeOf("B"), {150, 75})) << "the big sprite at the second factor";
  EXPECT_EQ(Node("B").GetComponent<Engine::Image>()->GetSprite()->Size(), (Vector2{100, 50}));
  EXPECT_EQ(Reported(), 2);
}

// The sizes add up: C gains D and E for 3, then takes B's 2 for 5, although C is the one being
// dragged.
TEST_F(Clouds, TheBiggerSwallowsTheSmallerWhicheverIsDropped) {
  Merge("A", "B");  // B 2
  Merge("D", "C");  // C 2
  Merge("E", "C");  // C 3
  ASSERT_EQ(Cloud("C").Size(), 3);
  Merge("C", "B");  // the bigger one dropped on the smaller survives
  EXPECT_TRUE(Node("C").ActiveSelf());
  EXPECT_FALSE(Node("B").ActiveSelf());
  EXPECT_EQ(Cloud("C").Size(), 5);
  EXPECT_TRUE(Near(SizeOf("C"), {200, 100})) << "past the list: the last factor";
  EXPECT_EQ(Reported(), 5);
}

TEST_F(Clouds, ASmallerCloudDroppedOnABiggerOneIsSwallowed) {
  Merge("A", "B");  // B 2
  Merge("C", "B");  // C (1) on B (2)
  EXPECT_FALSE(Node("C").ActiveSelf());
  EXPECT_EQ(Cloud("B").Size(), 3);
  EXPECT_TRUE(Near(SizeOf("B"), {200, 100}));
}

TEST_F(Clouds, ATargetThatIsNoCloudChangesNothing) {
  Merge("A", "Sky");
  EXPECT_TRUE(Node("A").ActiveSelf());
  EXPECT_EQ(Cloud("A").Size(), 1);
  // The sprite at the first factor would be 100 × 50, so the old 80 × 40 shows that the cloud was
  // not resized at all.
  EXPECT_TRUE(Near(SizeOf("A"), {80, 40}));
  EXPECT_EQ(Reported(), 0);
}

// A crate dropped on the switch turns the lights on and the dark off; elsewhere nothing changes.
TEST(Bulk, ADropOnABulkTargetSwitchesBothListsInOrder) {
  LevelScene scene;
  Engine::SceneNode& lamp = scene.Node("Lamp", {0, 500});
  lamp.SetActive(false);
  scene.Node("Dark", {0, 600});
  // In both lists and off at the start: switching on first and off second leaves it off, while the
  // opposite order would leave it on.
  scene.Node("Both", {0, 700}).SetActive(false);
  // Also a drop target of the crate, but without a BulkTarget, so the first drop lands on a target
  // and still must switch nothing.
  Engine::SceneNode& plain = scene.Node("Plain", {300, 0}, {100, 100});
  scene.Add<DragDropRectTarget>(plain, {{"_rectTransform", "Canvas/Full/Plain"}});
  Engine::SceneNode& pad = scene.Node("Pad", {-300, 0}, {100, 100});
  scene.Add<DragDropRectTarget>(pad, {{"_rectTransform", "Canvas/Full/Pad"}});
  scene.Add<BulkTarget>(pad, {{"_bindObjectsToActivate", {"Canvas/Full/Lamp", "Canvas/Full/Both"}},
                              {"_bindObjectsToDiactivate", {"Canvas/Full/Dark", "Canvas/Full/Both"}}});
  Engine::SceneNode& crate = scene.Picture("Crate", {0, 0});
  scene.Add<DragDropObject>(crate, {{"_fullScreenParent", "Canvas/Full"},
                                    {"_rectTransform", "Canvas/Full/Crate"},
                                    {"_targets",
                                     {{{"node", "Canvas/Full/Plain"}, {"type", "DragDropTarget"}},
                                      {{"node", "Canvas/Full/Pad"}, {"type", "DragDropTarget"}}}},
                                    {"_disableAutoReturn", true}});
  scene.Add<Bulk>(crate);
  scene.Play();
  Engine::SceneNode& dark = *scene.Full->Find("Dark");
  Engine::SceneNode& both = *scene.Full->Find("Both");

  scene.DragTo(crate, {300, 0});
  EXPECT_TRUE(dark.ActiveSelf()) << "a target without BulkTarget switches nothing";
  EXPECT_FALSE(lamp.ActiveSelf());
  scene.DragTo(crate, {-300, 0});
  EXPECT_TRUE(lamp.ActiveSelf());
  EXPECT_FALSE(dark.ActiveSelf());
  EXPECT_FALSE(both.ActiveSelf()) << "a node in both lists ends up off";
}

}  // namespace
}  // namespace LevelsTesting
