// A component kept once per game: the first to wake is registered, a later one removes its own node,
// and the registration ends with the registered one's OnDestroy.
#include "platform/scene/SingleInstance.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class Only : public Component {
 public:
  static Only* Instance() { return _instance.Get(); }
  bool SetUp = false;  // the part of Awake after the claim ran

 protected:
  void Awake() override {
    if (!_instance.Claim(*this)) return;
    SetUp = true;
  }
  void OnDestroy() override { _instance.Release(*this); }

 private:
  static inline SingleInstance<Only> _instance;
};

}  // namespace

TEST(SingleInstance, TheFirstStaysRegisteredAndALaterOneRemovesItsNodeAtTheEndOfTheFrame) {
  TestWorld world;
  auto& first = world.CreateNode("First").AddComponent<Only>();
  auto& second = world.CreateNode("Second").AddComponent<Only>();

  EXPECT_EQ(Only::Instance(), &first);
  EXPECT_TRUE(first.SetUp);
  EXPECT_FALSE(second.SetUp) << "the rest of a refused Awake does not run";
  EXPECT_NE(world.Find("Second"), nullptr) << "removed at the end of the frame, not at once";

  world.Frames(1);
  EXPECT_EQ(world.Find("Second"), nullptr);
  EXPECT_EQ(Only::Instance(), &first) << "the refused one's OnDestroy leaves the registration alone";
}

TEST(SingleInstance, TheRegistrationEndsWithTheRegisteredOnesDestructionAndANewOneMayTakeIt) {
  TestWorld world;
  SceneNode& node = world.CreateNode("First");
  node.AddComponent<Only>();
  world.DestroyImmediate(node);
  EXPECT_EQ(Only::Instance(), nullptr);

  auto& next = world.CreateNode("Next").AddComponent<Only>();
  EXPECT_EQ(Only::Instance(), &next);
  EXPECT_TRUE(next.SetUp);
  world.DestroyImmediate(next.Node());
}
