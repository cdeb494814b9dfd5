/*
 * Runs one frame over a one-node world and expects the component's first journal entry to be its
 * Awake.
 */
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

TEST(Smoke, Builds) {
  TestWorld world;
  std::vector<std::string> journal;
  world.CreateNode("A").AddComponent<Recorder>(journal, "a");
  world.Frames(1);
  EXPECT_EQ(journal.front(), "a.Awake");
}
