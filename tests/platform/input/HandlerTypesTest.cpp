// HandlerTypes: the handler interfaces of a component's dynamic type, remembered per type, so a type
// derived from another is told apart from its base and from its siblings whichever is asked first.
#include "platform/input/HandlerTypes.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/Button.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::TestWorld;

class Plain : public Component {};

class Dragged : public Component, public IBeginDragHandler, public IDragHandler {
 public:
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent&) override {}
};

// Derived from a drag handler, it also takes clicks and drops.
class DraggedAndClicked : public Dragged, public IPointerClickHandler, public IDropHandler {
 public:
  void OnPointerClick(const PointerEvent&) override {}
  void OnDrop(const PointerEvent&) override {}
};

class Pressed : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerUp(const PointerEvent&) override {}
};

struct Expected {
  const char* Name;
  bool Down, Up, Click, BeginDrag, Drag, Drop, Button;
};

void ExpectKinds(const HandlerTypes& types, const Component& component, const Expected& expected) {
  SCOPED_TRACE(expected.Name);
  EXPECT_EQ(types.Implements<IPointerDownHandler>(component), expected.Down);
  EXPECT_EQ(types.Implements<IPointerUpHandler>(component), expected.Up);
  EXPECT_EQ(types.Implements<IPointerClickHandler>(component), expected.Click);
  EXPECT_EQ(types.Implements<IBeginDragHandler>(component), expected.BeginDrag);
  EXPECT_EQ(types.Implements<IDragHandler>(component), expected.Drag);
  EXPECT_EQ(types.Implements<IDropHandler>(component), expected.Drop);
  EXPECT_FALSE(types.Implements<IEndDragHandler>(component));
  EXPECT_FALSE(types.Implements<IPointerEnterHandler>(component));
  EXPECT_EQ(types.IsButton(component), expected.Button);
}

TEST(HandlerTypesTest, EachDynamicTypeKeepsItsOwnInterfacesWhicheverIsAskedFirst) {
  TestWorld world;
  SceneNode& node = world.CreateNode("Node");
  const Component* components[] = {
      &node.AddComponent<Plain>(),   &node.AddComponent<Dragged>(), &node.AddComponent<DraggedAndClicked>(),
      &node.AddComponent<Pressed>(), &node.AddComponent<Button>(),
  };
  const Expected expected[] = {
      {"plain", false, false, false, false, false, false, false},
      {"dragged", false, false, false, true, true, false, false},
      {"dragged and clicked", false, false, true, true, true, true, false},
      {"pressed", true, true, false, false, false, false, false},
      {"a button takes clicks", false, false, true, false, false, false, true},
  };
  // Asked in order, then in reverse with a fresh memory, then again once all are remembered.
  HandlerTypes forwards;
  for (std::size_t i = 0; i < std::size(components); ++i) ExpectKinds(forwards, *components[i], expected[i]);
  HandlerTypes backwards;
  for (std::size_t i = std::size(components); i-- > 0;) ExpectKinds(backwards, *components[i], expected[i]);
  for (std::size_t i = 0; i < std::size(components); ++i) ExpectKinds(backwards, *components[i], expected[i]);
}

}  // namespace
}  // namespace Engine
