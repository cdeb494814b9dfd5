// Where components live: the world's pool, its blocks' reuse and alignment, and components that
// outlive their world in a detached tree.
#include "tests/support/TestWorld.h"

#include "platform/scene/ComponentPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// A component of a chosen size and alignment that counts its destructions and checks that its own
// bytes survive until then.
template <std::size_t Payload, std::size_t Align = alignof(std::max_align_t)>
class Sized : public Component {
 public:
  // The pattern is cut to a byte, so it runs 1, 8, 15 and wraps at i = 37, where 260 becomes 4.
  // Neighbouring bytes always differ, which exposes shifted or overwritten memory.
  explicit Sized(int& destroyed) : _destroyed(destroyed) {
    for (std::size_t i = 0; i < Payload; ++i) _bytes[i] = static_cast<unsigned char>(i * 7 + 1);
  }
  ~Sized() override { ++_destroyed; }
  bool Intact() const {
    for (std::size_t i = 0; i < Payload; ++i)
      if (_bytes[i] != static_cast<unsigned char>(i * 7 + 1)) return false;
    return true;
  }

 private:
  // Refers to the test's own counter, which must outlive the component because the destructor
  // writes to it.
  int& _destroyed;
  alignas(Align) unsigned char _bytes[Payload];
};

// Its destructor never runs, since construction never completes; the pool itself has to take the
// block back.
class Throwing : public Component {
 public:
  Throwing() { throw std::runtime_error("refused"); }
};

class Plain : public Component {};

struct SizeCase {
  std::string name;
  std::size_t alignment;  // what the type asks for
  // Adds the component to `node` and returns it and whether its bytes are intact.
  std::function<std::pair<Component*, std::function<bool()>>(SceneNode& node, int& destroyed)> add;
};

// Hides the component type behind one signature so that differently sized types share a loop. The
// returned check refers to the component itself, so it may be called only while that component
// lives.
template <typename T>
SizeCase Case(std::string name) {
  return {std::move(name), alignof(T), [](SceneNode& node, int& destroyed) {
            T& c = node.AddComponent<T>(destroyed);
            return std::pair<Component*, std::function<bool()>>{&c, [&c] { return c.Intact(); }};
          }};
}

}  // namespace

TEST(ComponentPool, ComponentsOfEverySizeKeepTheirBytesAndAreDestroyedOnce) {
  // The third case subtracts the base class and 8 bytes for the reference member to stay within
  // the largest block. The fourth exceeds it, because its payload alone already fills one.
  const std::vector<SizeCase> cases = {
      Case<Sized<1>>("one line"),
      Case<Sized<64>>("two lines"),
      Case<Sized<ComponentPool::LargestBlock - sizeof(Component) - 8>>("the largest pooled block"),
      Case<Sized<ComponentPool::LargestBlock>>("larger than a pooled block"),
      Case<Sized<8, 128>>("stricter alignment than a line"),
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int destroyed = 0;
    {
      TestWorld world;
      std::vector<std::pair<Component*, std::function<bool()>>> made;
      for (int i = 0; i < 40; ++i) made.push_back(c.add(world.CreateNode("N" + std::to_string(i)), destroyed));
      world.Frames(1);
      for (auto& [component, intact] : made) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(component) % c.alignment, 0u);
        EXPECT_TRUE(intact());
      }
      // Destroy every other one, then fill the freed places again.
      for (std::size_t i = 0; i < made.size(); i += 2) world.Destroy(made[i].first->Node());
      // Destroy on a node is deferred, so the frame has to end before the 20 components at even
      // indices are gone and their places free.
      world.Frames(1);
      EXPECT_EQ(destroyed, 20);
      // Overwrites the even entries, whose old pointers and checks refer to destroyed components,
      // before the next loop calls every check. The odd entries show that refilling did not damage
      // their neighbours.
      for (int i = 0; i < 20; ++i) made[static_cast<std::size_t>(i) * 2] = c.add(world.CreateNode("M"), destroyed);
      for (auto& [component, intact] : made) EXPECT_TRUE(intact());
    }
    // 20 went in the frame above and the remaining 40 with the world, which is why the counter
    // sits outside this scope.
    EXPECT_EQ(destroyed, 60) << "each component destroyed exactly once, the last with the world";
  }
}

TEST(ComponentPool, AScenesComponentsLieInCreationOrderOnWholeLines) {
  TestWorld world;
  std::vector<const Component*> made;
  for (int i = 0; i < 300; ++i) made.push_back(&world.CreateNode("N").AddComponent<Plain>());
  for (std::size_t i = 0; i < made.size(); ++i)
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(made[i]) % ComponentPool::LineSize, 0u) << i;
  // Rising addresses hold here because nothing has been freed in this world; a freed block would
  // be handed out again and break the order.
  for (std::size_t i = 1; i < made.size(); ++i)
    EXPECT_LT(made[i - 1], made[i]) << "created one after another, laid out one after another";
}

TEST(ComponentPool, ARefToADestroyedComponentStaysNullWhenItsBlockIsReused) {
  TestWorld world;
  SceneNode& node = world.CreateNode("N");
  Plain& first = node.AddComponent<Plain>();
  const Ref<Plain> old(first);
  const void* place = &first;
  world.DestroyImmediate(first);
  Plain& second = node.AddComponent<Plain>();
  // Without the same address the checks below would prove nothing: the old Ref must read null
  // although a live component of the same type now sits where it pointed.
  ASSERT_EQ(static_cast<const void*>(&second), place) << "the freed block is the one handed out next";
  EXPECT_FALSE(old);
  EXPECT_EQ(old.Get(), nullptr);
  EXPECT_EQ(node.GetComponent<Plain>(), &second);
}

TEST(ComponentPool, AThrowingConstructorGivesItsBlockBack) {
  ComponentPool pool;
  EXPECT_THROW(pool.Make<Throwing>(), std::runtime_error);
  EXPECT_EQ(pool.LiveBlocks(), 0u);
  // Declared after the pool, so the pointer is gone before the pool even if the test ends early.
  ComponentPtr kept = pool.Make<Plain>();
  EXPECT_EQ(pool.LiveBlocks(), 1u);
  kept.reset();
  EXPECT_EQ(pool.LiveBlocks(), 0u);
}

TEST(ComponentPool, ADetachedTreeThatOutlivesItsWorldFreesItsComponentsAfterIt) {
  int destroyed = 0;
  std::unique_ptr<SceneNode> tree;
  {
    World world;
    tree = world.CreateDetached("Loose");
    tree->AddComponent<Sized<16>>(destroyed);
    tree->CreateChild("Child").AddComponent<Sized<16>>(destroyed);
    world.CreateNode("InScene").AddComponent<Sized<16>>(destroyed);
  }
  // Only the component under InScene is counted here; the two in the detached tree follow at the
  // reset, making 3.
  EXPECT_EQ(destroyed, 1) << "the world took only its own scene with it";
  tree.reset();  // the pool the components came from is still there for them
  EXPECT_EQ(destroyed, 3);
}
