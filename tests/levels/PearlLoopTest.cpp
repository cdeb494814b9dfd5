// The pearl loop: chains grown along neighbours by one drag, what closes a loop and what does not,
// the lines fixed between pearls and removed on an early release, and the line's placement.
#include "levels/Line.h"
#include "levels/LoopCondition.h"
#include "levels/Pearl.h"
#include "levels/PearlDragHandler.h"
#include "tests/levels/LevelsFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace LevelsTesting {
namespace {

using nlohmann::json;
using Vexalo::Line;
using Vexalo::Pearl;
using Vexalo::PearlDragHandler;

// The Body is turned by 90 degrees and pivots on its left edge, so its own x axis points up from
// the root. An unrotated line therefore points straight up, and the first number of sizeDelta is
// its length, the second (12) its thickness.
const char* const LineFile = R"({"root": {"name": "Line",
  "components": [{"type": "Line", "_rectTransform": "", "_line": "Body"}],
  "children": [{"name": "Body", "rect": {"pivot": [0, 0.5], "rotation": 90, "sizeDelta": [0, 12]}}]}})";

// Pearls under Full at the given places, each with its neighbours by name; the drag handler on the
// first one ("P0"), the lines under "Lines".
class Necklace {
 public:
  // The list of pearls must not be empty, because front() picks the handler's pearl, and each name
  // needs an entry in `neighbors`, since at() throws without one. A pearl may name a neighbour
  // whose node is only created later in the loop, so level.Play() has to stay last.
  Necklace(const std::vector<std::pair<std::string, Vector2>>& pearls,
           const std::map<std::string, std::vector<std::string>>& neighbors, float dropRange = 60) {
    level.Library.SetFileText("line.json", LineFile);
    level.Node("Lines", {0, 0}, {0, 0});
    for (const auto& [name, at] : pearls) {
      json list = json::array();
      // The order of the names is kept, as it decides which of two pearls in range is connected.
      for (const std::string& n : neighbors.at(name)) list.push_back("Canvas/Full/" + n);
      Engine::SceneNode& node = level.Picture(name, at, {80, 80});
      Pearls[name] = &level.Add<Pearl>(
          node, {{"_rectTransform", "Canvas/Full/" + name}, {"_neighbors", list}, {"_dropRange", dropRange}});
    }
    Handler = &level.Add<PearlDragHandler>(*level.Full->Find(pearls.front().first),
                                           {{"_fullScreen", "Canvas/Full"},
                                            {"_linePrefab", "line.json"},
                                            {"_lineRoot", "Canvas/Full/Lines"},
                                            {"_pearl", "Canvas/Full/" + pearls.front().first}});
    level.Play();
  }

  /// One drag through the named pearls (first past the drag threshold), released at the last.
  void DragThrough(const std::vector<std::string>& names) {
    std::vector<Vector2> path;
    for (const std::string& name : names) path.push_back(ScreenAt(Pearls.at(name)->AnchoredPosition()));
    // The extra point goes in second place, 15 pixels right and up of the press, so that the drag
    // has begun before the finger jumps to the next pearl. P0, P1, P0 thus becomes P0, P0 + (15,
    // 15), P1, P0.
    path.insert(path.begin() + 1, path.front() + Vector2{15, 15});
    level.Driver.Drag(path);
    level.World.Frames(1);  // the destruction of removed lines
  }
  // The start pearl is listed twice once the loop is closed, at the front and at the back.
  std::vector<std::string> Chain() const {
    std::vector<std::string> names;
    for (const auto& pearl : Handler->Chain()) names.push_back(pearl->Node().Name());
    return names;
  }
  // Counts the nodes under "Lines", so a line still following the finger would be included, while
  // Handler->Lines() holds the fixed ones.
  std::size_t LinesDrawn() const { return level.Full->Find("Lines")->ChildCount(); }

  // Declared first and so destroyed last: the pointers below refer to components that live in this
  // level.
  LevelsLevel level;
  std::map<std::string, Pearl*> Pearls;
  PearlDragHandler* Handler = nullptr;
};

// Four pearls on a square, each the neighbour of the two beside it.
Necklace Square() {
  // The sides are 400 long and the default range is 60, so one finger position is never near two
  // pearls. Returning the temporary directly builds the Necklace in the caller's variable, without
  // a copy or move.
  return Necklace({{"P0", {-200, -200}}, {"P1", {200, -200}}, {"P2", {200, 200}}, {"P3", {-200, 200}}},
                  {{"P0", {"P1", "P3"}}, {"P1", {"P0", "P2"}}, {"P2", {"P1", "P3"}}, {"P3", {"P2", "P0"}}});
}

TEST(PearlDragHandler, ALoopAroundTheNecklaceClosesAndStaysDrawn) {
  Necklace necklace = Square();
  necklace.DragThrough({"P0", "P1", "P2", "P3", "P0"});
  EXPECT_TRUE(necklace.Handler->CompleteLoop());
  // Four sides give four lines but five entries, as P0 both opens and closes the chain.
  EXPECT_EQ(necklace.Chain(), (std::vector<std::string>{"P0", "P1", "P2", "P3", "P0"}));
  EXPECT_EQ(necklace.Handler->Lines().size(), 4u);
  EXPECT_EQ(necklace.LinesDrawn(), 4u);  // no line follows the finger once the loop is closed
  EXPECT_EQ(necklace.Handler->FollowingLine(), nullptr);
  // Later drags are ignored.
  necklace.DragThrough({"P0", "P3"});
  EXPECT_EQ(necklace.LinesDrawn(), 4u);
  EXPECT_EQ(necklace.Chain().size(), 5u);
}

TEST(PearlDragHandler, ReleasingBeforeTheLoopClosesRemovesEveryLine) {
  struct Case {
    const char* what;
    std::vector<std::string> path;
  };
  // The first and third paths do end on P0 again, so coming back to the start is not enough: the
  // loop has to go around. The second visits all four pearls but leaves out the side from P3 to
  // P0.
  const Case cases[] = {
      {"straight back to the start", {"P0", "P1", "P0"}},
      {"one pearl short", {"P0", "P1", "P2", "P3"}},
      {"back and forth along the side", {"P0", "P1", "P2", "P1", "P0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Necklace necklace = Square();
    necklace.DragThrough(c.path);
    EXPECT_FALSE(necklace.Handler->CompleteLoop());
    EXPECT_TRUE(necklace.Chain().empty());
    EXPECT_TRUE(necklace.Handler->Lines().empty());
    EXPECT_EQ(necklace.LinesDrawn(), 0u);
    // The next drag starts from the start pearl again and can close the loop.
    necklace.DragThrough({"P0", "P3", "P2", "P1", "P0"});
    // This drag runs the other way round than the one in the test above, so both directions close
    // the loop.
    EXPECT_TRUE(necklace.Handler->CompleteLoop());
    EXPECT_EQ(necklace.LinesDrawn(), 4u);
  }
}

TEST(PearlDragHandler, OfTwoNeighboursInRangeTheEarlierInTheListConnects) {
  // The pearls keep their places and only the order of P0's list changes, so the result can depend
  // on nothing but that order.
  for (const bool aFirst : {true, false}) {
    SCOPED_TRACE(aFirst);
    const std::vector<std::string> order =
        aFirst ? std::vector<std::string>{"A", "B"} : std::vector<std::string>{"B", "A"};
    Necklace necklace({{"P0", {0, -300}}, {"A", {-30, 0}}, {"B", {30, 0}}},
                      {{"P0", order}, {"A", {"P0"}}, {"B", {"P0"}}});
    // The finger stops halfway between A and B: both are within 60.
    std::vector<Vector2> path = {ScreenAt({0, -300}), ScreenAt({0, -270}), ScreenAt({0, 0})};
    // The steps are sent one by one because the chain has to be read while the finger is down;
    // releasing before the loop is closed would empty it.
    necklace.level.Driver.Press(path[0]);
    necklace.level.Driver.Move(path[1]);
    necklace.level.Driver.Move(path[2]);
    EXPECT_EQ(necklace.Chain(), (std::vector<std::string>{"P0", order.front()}));
    necklace.level.Driver.Release();
  }
}

TEST(PearlDragHandler, TheFollowingLineRunsFromTheLastPearlToTheFinger) {
  Necklace necklace = Square();
  necklace.level.Driver.Press(ScreenAt({-200, -200}));
  necklace.level.Driver.Move(ScreenAt({-200, -100}));
  necklace.level.Driver.Move(ScreenAt({-200, 0}));  // 200 straight up from P0, out of every range
  // An assertion that ends the test, since the next line dereferences the pointer.
  ASSERT_NE(necklace.Handler->FollowingLine(), nullptr);
  const Engine::UiRect& root = Engine::UiRect::Of(necklace.Handler->FollowingLine()->Node());
  EXPECT_TRUE(Near(root.AnchoredPosition(), {-200, -200}));
  EXPECT_NEAR(root.LocalEulerAngles().z, 0.0f, 1e-3f);
  // The Body's width is the distance from P0 at (-200, -200) to the finger at (-200, 0).
  EXPECT_NEAR(Engine::UiRect::Of(*root.Node().Find("Body")).SizeDelta().x, 200.0f, 1e-2f);
  necklace.level.Driver.Release();
}

TEST(Line, UpdateTransformTurnsFromUpCounterClockwiseAndStretchesTheBody) {
  struct Case {
    Vector2 to;
    float degrees;
    float length;
  };
  // Angles grow counter-clockwise from straight up: left is 90 and right is -90. The offset (50,
  // 50) lies halfway between up and right, so -45, with a length of 50 × √2 = 70.7107. An offset
  // of zero must give angle 0 and length 0 and not an undefined direction.
  const Case cases[] = {{{0, 50}, 0, 50},          {{-50, 0}, 90, 50},  {{50, 0}, -90, 50},
                        {{50, 50}, -45, 70.7107f}, {{0, -30}, 180, 30}, {{0, 0}, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.to.x) + ", " + std::to_string(c.to.y));
    LevelsLevel level;
    level.Library.SetFileText("line.json", LineFile);
    Engine::SceneNode& holder = level.Node("Holder", {0, 0}, {0, 0});
    level.Play();
    Engine::SceneNode& node = level.World.Instantiate(*level.Library.GetTemplate("line.json").Value, &holder);
    Line& line = *node.GetComponent<Line>();
    // Both ends are shifted by (10, 20), so the angle and length must come from the difference of
    // the points and not from the end point itself. For the first case the line runs from (10, 20)
    // to (10, 70).
    line.UpdateTransform({10, 20}, Vector2{10, 20} + c.to);
    const Engine::UiRect& rect = Engine::UiRect::Of(node);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{10, 20}));
    // Straight down may come out as 180 or -180, which are the same rotation, so only the size is
    // compared here; the sign is checked below for the other angles.
    EXPECT_NEAR(std::abs(rect.LocalEulerAngles().z), std::abs(c.degrees), 1e-3f);
    if (std::abs(c.degrees) != 180.0f) {
      EXPECT_NEAR(rect.LocalEulerAngles().z, c.degrees, 1e-3f);
    }
    EXPECT_NEAR(Engine::UiRect::Of(*node.Find("Body")).SizeDelta().x, c.length, 1e-3f);
    // Stretching changes the length alone and leaves the thickness from the template.
    EXPECT_EQ(Engine::UiRect::Of(*node.Find("Body")).SizeDelta().y, 12.0f);
  }
}

// With the pearl at (100, 0) and a range of 50, (150, 0) is exactly 50 away, and so is (130, 40),
// by the 30-40-50 triangle. A distance measured per axis would not tell the second from a nearer
// point; 150.01 is just outside.
TEST(Pearl, IsNearCountsTheBorder) {
  LevelsLevel level;
  Pearl& pearl = level.Add<Pearl>(level.Node("P", {100, 0}), {{"_rectTransform", "Canvas/Full/P"}, {"_dropRange", 50}});
  level.Play();
  EXPECT_TRUE(pearl.IsNear({150, 0}));
  EXPECT_TRUE(pearl.IsNear({130, 40}));
  EXPECT_FALSE(pearl.IsNear({150.01f, 0}));
}

TEST(LoopCondition, HoldsOnceTheHandlersLoopIsClosed) {
  Necklace necklace = Square();
  Vexalo::LoopCondition condition;
  condition.Pearl = Engine::Ref<PearlDragHandler>(necklace.Handler);
  ASSERT_EQ(condition.Init(), "");
  condition.Enable();
  EXPECT_FALSE(condition.Check());
  necklace.DragThrough({"P0", "P1", "P2", "P3", "P0"});
  EXPECT_TRUE(condition.Check());
  // A condition whose handler was never set can still be initialised and enabled; it simply does
  // not hold.
  Vexalo::LoopCondition unset;
  ASSERT_EQ(unset.Init(), "");
  unset.Enable();
  EXPECT_FALSE(unset.Check());
}

}  // namespace
}  // namespace LevelsTesting
