// Drawn strokes: what the drawer records and when it clears it, how the checkers judge a stroke
// (strict targets, inclusive area, either direction, points passed by drag steps only), and the
// physics line: made at the release, falling onto a target, seen by the cover check, cleared.
#include "input/CoverLineComponent.h"
#include "input/DrawPhysicsLineController.h"
#include "input/PhysicsTargetObject.h"
#include "input/SwipeDrawChecker.h"
#include "input/SwipeDrawCheckerPoints.h"
#include "input/SwipeLineRendererDrawer.h"
#include "input/SwipePhysicsLineRendererDrawer.h"
#include "platform/graph/GraphOwner.h"
#include "platform/graph/GraphTypes.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Layers.h"
#include "platform/ui/MeshFilter.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/UiTypes.h"
#include "tests/input/InputLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace InputTesting {
namespace {

using nlohmann::json;

std::vector<Vector2> OnScreen(const std::vector<Vector2>& world) {
  std::vector<Vector2> screen;
  for (const Vector2& point : world) screen.push_back(ScreenAt(point));
  return screen;
}

// A full-screen pad to draw on, two targets left and right of the centre (200 × 200 at x = ∓300).
class StrokeTest : public ::testing::Test {
 protected:
  Engine::SceneNode& Pad() { return level.Picture("Pad", {0, 0}, {1080, 1920}); }

  template <typename Checker>
  Checker& Build(json fields, Vector2 size1 = {200, 200}, Vector2 at1 = {-300, 0}) {
    Engine::SceneNode& pad = Pad();
    drawer = &level.Add<SwipeLineRendererDrawer>(pad);
    level.Node("Target1", at1, size1);
    level.Node("Target2", {300, 0}, {200, 200});
    fields["_swipeLineRendererDrawer"] = "Canvas/Full/Pad";
    fields["_target1"] = "Canvas/Full/Target1";
    fields["_target2"] = "Canvas/Full/Target2";
    auto& checker = level.Add<Checker>(pad, fields);
    journal.Listen(checker.OnSuccess, "success");
    journal.Listen(checker.OnMistake, "mistake");
    level.Play();
    return checker;
  }

  // One stroke through world points (a single point is a tap); "success", "mistake" or "".
  std::string Stroke(const std::vector<Vector2>& world) {
    journal.Lines.clear();
    if (world.size() == 1)
      level.Driver.Tap(ScreenAt(world.front()));
    else
      level.Driver.Drag(OnScreen(world));
    return journal.Lines.empty() ? "" : journal.Lines.back();
  }

  InputLevel level;
  SwipeLineRendererDrawer* drawer = nullptr;
  Journal journal;
};

TEST_F(StrokeTest, DrawerRecordsEveryPointAtItsDepthWithTheStrokesBoundsAndClearsHalfASecondAfterTheRelease) {
  Build<SwipeDrawChecker>({});
  level.Driver.Drag(OnScreen({{-300, 0}, {-100, 50}, {100, -60}, {300, 0}}));
  Engine::LineRenderer* line = drawer->GetLineRenderer();
  ASSERT_NE(line, nullptr);  // added on creation, as the editor would
  EXPECT_EQ(line->StartWidth(), 20.0f);
  EXPECT_EQ(line->Alignment(), Engine::LineAlignment::TransformZ);
  EXPECT_EQ(line->PositionCount(), drawer->CurrentPointIndex());
  EXPECT_GE(line->PositionCount(), 3);  // the press and the drag steps past the threshold
  EXPECT_TRUE(Near(line->GetPosition(0), {-300, 0, SwipeLineRendererDrawer::Z_POSITION}));
  EXPECT_NEAR(drawer->XMin(), -300, 0.01);
  EXPECT_NEAR(drawer->XMax(), 300, 0.01);
  EXPECT_NEAR(drawer->YMin(), -60, 0.01);
  EXPECT_NEAR(drawer->YMax(), 50, 0.01);

  level.World.RunFor(0.3);
  // A press does not cancel the removal of the last stroke: the new stroke is cleared with it.
  level.Driver.Press(ScreenAt({0, 0}));
  EXPECT_EQ(line->PositionCount(), 1);
  EXPECT_EQ(drawer->XMin(), 0.0f);
  level.World.RunFor(0.25);
  EXPECT_EQ(line->PositionCount(), 0);
  level.Driver.Release();
}

TEST(StrokeOffThePad, TakesNoPointOverNothingAndEndsInNoTarget) {
  // A pad of 600 × 400 at the centre with a target at its middle: a stroke that leaves the pad has
  // no point under it there (the raycast's point reads as the origin, inside the target).
  InputLevel level;
  Engine::SceneNode& pad = level.Picture("Pad", {0, 0}, {600, 400});
  auto& drawer = level.Add<SwipeLineRendererDrawer>(pad);
  level.Node("Middle", {0, 0}, {100, 100});
  level.Node("Left", {-250, 0}, {100, 100});
  auto& checker = level.Add<SwipeDrawChecker>(pad, {{"_swipeLineRendererDrawer", "Canvas/Full/Pad"},
                                                    {"_target1", "Canvas/Full/Left"},
                                                    {"_target2", "Canvas/Full/Middle"}});
  Journal journal;
  journal.Listen(checker.OnSuccess, "success");
  journal.Listen(checker.OnMistake, "mistake");
  level.Play();

  level.Driver.Drag(OnScreen({{-250, 0}, {-250, 150}, {-250, 450}, {250, 450}, {250, 150}}));
  const Engine::LineRenderer* line = drawer.GetLineRenderer();
  ASSERT_NE(line, nullptr);
  for (int i = 0; i < line->PositionCount(); ++i)
    EXPECT_NEAR(std::abs(line->GetPosition(i).x), 250, 0.01) << "every point on the pad, none at the origin: " << i;
  EXPECT_NEAR(drawer.YMax(), 150, 0.01) << "the steps off the pad are not in the bounds";
  EXPECT_EQ(journal.Lines, std::vector<std::string>{"mistake"});

  journal.Lines.clear();
  level.World.RunFor(1.0);
  level.Driver.Drag(OnScreen({{-250, 0}, {-250, 150}, {-250, 450}}));
  EXPECT_EQ(journal.Lines, std::vector<std::string>{"mistake"}) << "released over nothing: not in the middle target";
}

TEST_F(StrokeTest, CheckerJudgesTheEndsStrictlyTheAreaInclusivelyAndEitherDirection) {
  // The area: x −400..400, y −100..100 (inclusive); the targets: x ∓400..∓200, y −100..100 (strict).
  struct Case {
    const char* Name;
    std::vector<Vector2> Path;
    const char* Result;
  };
  const std::vector<Case> cases{
      {"target 1 to target 2", {{-300, 0}, {0, 20}, {300, 0}}, "success"},
      {"target 2 to target 1", {{300, 0}, {0, -20}, {-300, 0}}, "success"},
      {"ends beside target 2", {{-300, 0}, {0, 20}, {150, 0}}, "mistake"},
      {"starts beside target 1", {{-150, 0}, {0, 20}, {300, 0}}, "mistake"},
      {"ends on target 2's left edge", {{-300, 0}, {0, 20}, {200, 0}}, "mistake"},
      {"ends on target 2's top edge", {{-300, 0}, {0, 20}, {300, 100}}, "mistake"},
      {"touches the area's top edge", {{-300, 0}, {0, 100}, {300, 0}}, "success"},
      {"touches the area's left edge", {{-300, 0}, {-400, 0}, {300, 0}}, "success"},
      {"leaves the area", {{-300, 0}, {0, 104}, {300, 0}}, "mistake"},
      {"stays in target 1", {{-300, 0}, {-250, 30}, {-260, 0}}, "mistake"},
  };
  level.Node("Area", {0, 0}, {800, 200});
  Build<SwipeDrawChecker>({{"_correctRect", "Canvas/Full/Area"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Stroke(c.Path), c.Result);
  }
}

TEST_F(StrokeTest, TapSucceedsOnlyWhereTheTargetsOverlap) {
  // Target 1 widened to reach into target 2: x −400..400 against 200..400.
  Build<SwipeDrawChecker>({}, {800, 200}, {0, 0});
  EXPECT_EQ(Stroke({{300, 0}}), "success");   // in both at the start and at the end
  EXPECT_EQ(Stroke({{-300, 0}}), "mistake");  // in target 1 only
  EXPECT_EQ(drawer->CurrentPointIndex(), 1);
}

TEST_F(StrokeTest, PointsArePassedByDragStepsInAnyOrderButNotByThePress) {
  Engine::SceneNode& pad = Pad();
  drawer = &level.Add<SwipeLineRendererDrawer>(pad);
  level.Node("Target1", {-300, 0}, {200, 200});
  level.Node("Target2", {300, 0}, {200, 200});
  level.Node("Top", {0, 150}, {60, 60});
  level.Node("Start", {-300, 0}, {60, 60});  // where every stroke below begins
  // Three checkers on the same drawer: no points (as the plain checker), the top point, the start.
  const std::vector<std::pair<std::string, json>> checkers{
      {"none", json::array()}, {"top", {"Canvas/Full/Top"}}, {"start", {"Canvas/Full/Start"}}};
  std::vector<SwipeDrawCheckerPoints*> made;
  for (const auto& [name, points] : checkers) {
    auto& checker = level.Add<SwipeDrawCheckerPoints>(pad, {{"_swipeLineRendererDrawer", "Canvas/Full/Pad"},
                                                            {"_target1", "Canvas/Full/Target1"},
                                                            {"_target2", "Canvas/Full/Target2"},
                                                            {"_pointsToPass", points}});
    journal.Listen(checker.OnSuccess, name + " success");
    journal.Listen(checker.OnMistake, name + " mistake");
    made.push_back(&checker);
  }
  level.Play();

  struct Case {
    const char* Name;
    std::vector<Vector2> Path;
    std::vector<std::string> Results;
  };
  const std::vector<Case> cases{
      {"straight across: the start is crossed by the press only",
       {{-300, 0}, {0, 20}, {300, 0}},
       {"none success", "top mistake", "start mistake"}},
      {"over the top point", {{-300, 0}, {0, 150}, {300, 0}}, {"none success", "top success", "start mistake"}},
      {"back through the start, then over the top",
       {{-300, 0}, {-200, 200}, {-300, 0}, {0, 150}, {300, 0}},
       {"none success", "top success", "start success"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    journal.Lines.clear();
    level.Driver.Drag(OnScreen(c.Path));
    EXPECT_EQ(journal.Lines, c.Results);
  }
  EXPECT_TRUE(made[1]->RemainPoints().empty());
}

// A level with a graph owner holding the three flags, a full-screen physics pad with its controller,
// a mistake marker, and a static box "Box" (x −100..100, y −600..−400) that tells "OnCollision".
class PhysicsLineTest : public ::testing::Test {
 protected:
  void Build(const std::vector<std::string>& checkNodes,
             const std::vector<const char*>& flags = {"IsLineCreated", "IsCover", "OnCollision"},
             Engine::Vector2 padPosition = {0, 0}) {
    Engine::RegisterGraphTypes(level->Types);
    Engine::RegisterPhysicsTypes(level->Types);
    Engine::PhysicsWorld::Install(level->World);
    Engine::SceneNode& logic = level->Node("Logic", {0, 0}, {10, 10});
    json variables = json::object();
    for (const char* name : flags) variables[name] = {{"type", "bool"}, {"value", false}};
    owner = &level->Add<Engine::GraphOwner>(logic, {{"_graph", {{"variables", variables}, {"states", json::array()}}}});
    Engine::SceneNode& box = level->Node("Box", {0, -500}, {200, 200});
    box.AddComponent<Engine::BoxCollider2D>().SetSize({200, 200});
    level->Add<PhysicsTargetObject>(box, {{"_blackboard", "Canvas/Full/Logic"}});
    for (const std::string& name : checkNodes) level->Node(name, {name == "Aside" ? 400.0f : 0.0f, 300}, {10, 10});
    Engine::SceneNode& layer = level->Node("MarkerLayer", {200, 300}, {10, 10});
    level->Node("Cross", {-500, -500}, {80, 80});
    marker = &level->Add<Vexalo::UserMistakeMarker>(layer, {{"_markerRect", "Canvas/Full/Cross"}});
    Engine::SceneNode& pad = level->Picture("Pad", padPosition, {1080, 1920});
    drawer = &level->Add<SwipePhysicsLineRendererDrawer>(pad, {{"_lineMaterial", {{"color", "#FF0000"}}}});
    journal.Listen(drawer->OnDrawEnded, "ended");
    json checks = json::array();
    for (const std::string& name : checkNodes) checks.push_back("Canvas/Full/" + name);
    controller = &level->Add<DrawPhysicsLineController>(logic, {{"_blackboard", "Canvas/Full/Logic"},
                                                                {"_swipePhysicsLineRendererDrawer", "Canvas/Full/Pad"},
                                                                {"_userMistakeMarker", "Canvas/Full/MarkerLayer"},
                                                                {"_checkRaycastTransforms", checks}});
    level->Play();
  }
  bool Flag(const char* name) const { return owner->GetParameter<bool>(name).value_or(false); }
  // A flat stroke 300 units wide, centred at x = 0, y = 0.
  void DrawLine() { level->Driver.Drag(OnScreen({{-150, 0}, {-50, 0}, {50, 0}, {150, 0}})); }

  std::unique_ptr<InputLevel> level = std::make_unique<InputLevel>();
  Engine::GraphOwner* owner = nullptr;
  Vexalo::UserMistakeMarker* marker = nullptr;
  SwipePhysicsLineRendererDrawer* drawer = nullptr;
  DrawPhysicsLineController* controller = nullptr;
  Journal journal;
};

TEST_F(PhysicsLineTest, ReleaseMakesAFallingCoverLineAndSwitchesTheDrawerOffUntilClear) {
  Build({"Over"});
  DrawLine();
  Engine::SceneNode* line = controller->LineObject();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Name(), "CoverLine");
  EXPECT_EQ(line->Parent(), level->Full);
  EXPECT_NE(line->GetComponent<CoverLineComponent>(), nullptr);
  ASSERT_NE(line->GetComponent<Engine::Rigidbody2D>(), nullptr);
  EXPECT_EQ(line->GetComponent<Engine::Rigidbody2D>()->BodyType(), Engine::RigidbodyType2D::Dynamic);
  EXPECT_TRUE(Near(Engine::UiRect::Of(*line).WorldPosition().XY(), {0, 0}, 0.5f));  // the stroke's centre
  ASSERT_EQ(line->ChildCount(), 1u);
  Engine::SceneNode& child = line->Child(0);
  EXPECT_EQ(child.Name(), "Child");
  EXPECT_EQ(child.Layer(), Engine::Layers::Ui);
  ASSERT_NE(child.GetComponent<Engine::MeshFilter>(), nullptr);
  EXPECT_FALSE(child.GetComponent<Engine::MeshFilter>()->GetMesh()->Triangles.empty());
  EXPECT_EQ(child.GetComponent<Engine::MeshRenderer>()->GetMaterial().Color, (Engine::Color{1, 0, 0, 1}));
  auto* edge = child.GetComponent<Engine::EdgeCollider2D>();
  ASSERT_NE(edge, nullptr);
  EXPECT_FLOAT_EQ(edge->EdgeRadius(), 0.1f);
  EXPECT_GE(edge->Points().size(), 2u);
  EXPECT_EQ(drawer->GetLineRenderer()->PositionCount(), 0);  // the mesh shows the line now
  EXPECT_EQ(journal.Count("ended"), 0);
  EXPECT_TRUE(Flag("IsLineCreated"));
  EXPECT_FALSE(drawer->Node().ActiveSelf());

  // It falls onto the box: the box hears the collision, and the ray from above meets the line.
  level->World.RunFor(2.0);
  EXPECT_TRUE(Flag("OnCollision"));
  EXPECT_LT(Engine::UiRect::Of(*line).WorldPosition().y, -350.0f);
  controller->CheckRaycast();
  EXPECT_TRUE(Flag("IsCover"));

  controller->Clear();
  EXPECT_TRUE(drawer->Node().ActiveSelf());
  EXPECT_FALSE(Flag("IsLineCreated"));
  EXPECT_EQ(controller->LineObject(), nullptr);
  level->World.RunFor(0.1);
  EXPECT_FALSE(Flag("OnCollision"));  // the line left the box
  EXPECT_EQ(level->Full->GetComponentInChildren<CoverLineComponent>(), nullptr);
  DrawLine();  // drawing works again
  EXPECT_NE(controller->LineObject(), nullptr);
}

// Wherever the drawer's node sits, the falling line's mesh and its edge are drawn and collide where
// the finger went: the flat stroke from x -150 to 150 at y 0, as wide as the line (20).
TEST_F(PhysicsLineTest, TheLineLiesAlongTheStrokeWhereverTheDrawerIs) {
  for (const Engine::Vector2 padPosition : {Engine::Vector2{0, 0}, {200, 100}, {-300, -250}}) {
    SCOPED_TRACE(::testing::Message() << "drawer at " << padPosition.x << ", " << padPosition.y);
    level = std::make_unique<InputLevel>();
    Build({}, {"IsLineCreated", "IsCover", "OnCollision"}, padPosition);
    DrawLine();
    Engine::SceneNode* line = controller->LineObject();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(Near(Engine::UiRect::Of(*line).WorldPosition().XY(), {0, 0}, 0.5f));  // the stroke's centre
    Engine::SceneNode& child = line->Child(0);
    const Engine::Bounds bounds = child.GetComponent<Engine::MeshRenderer>()->WorldBounds();
    EXPECT_TRUE(Near(bounds.Min.XY(), {-150, -10}, 0.5f));
    EXPECT_TRUE(Near(bounds.Max.XY(), {150, 10}, 0.5f));
    const Engine::UiRect& childRect = Engine::UiRect::Of(child);
    const auto& points = child.GetComponent<Engine::EdgeCollider2D>()->Points();
    ASSERT_GE(points.size(), 2u);
    EXPECT_TRUE(Near(childRect.TransformPoint(Engine::Vector3(points.front())).XY(), {-150, 0}, 0.5f));
    EXPECT_TRUE(Near(childRect.TransformPoint(Engine::Vector3(points.back())).XY(), {150, 0}, 0.5f));
  }
}

TEST_F(PhysicsLineTest, CoverCheckNeedsEveryRayToMeetADrawnLine) {
  struct Case {
    const char* Name;
    std::vector<std::string> Checks;
    bool DrawFirst;
    bool Cover;
  };
  const std::vector<Case> cases{
      {"empty list", {}, false, true},
      {"over the line", {"Over"}, true, true},
      {"over the box, no line", {"Over"}, false, false},
      {"one ray beside the line", {"Over", "Aside"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    journal.Kept.clear();
    level = std::make_unique<InputLevel>();
    Build(c.Checks);
    if (c.DrawFirst) DrawLine();
    level->World.RunFor(2.0);
    owner->SetParameter<bool>("IsCover", !c.Cover);
    controller->CheckRaycast();
    EXPECT_EQ(Flag("IsCover"), c.Cover);
  }
}

// Something that clears the line from inside the collision callback that sees it land.
class ClearOnLanding : public Engine::Component, public Engine::ICollisionHandler {
 public:
  DrawPhysicsLineController* Controller = nullptr;
  int Enters = 0;
  void OnCollisionEnter2D(const Engine::Collision2D&) override {
    ++Enters;
    Controller->Clear();
  }
};

TEST_F(PhysicsLineTest, LineClearedInsideACollisionCallbackIsSafe) {
  Build({"Over"});
  auto& clearer = level->Root->Find("Canvas/Full/Box")->AddComponent<ClearOnLanding>();
  clearer.Controller = controller;
  DrawLine();
  level->World.RunFor(2.0);
  EXPECT_EQ(clearer.Enters, 1);
  EXPECT_FALSE(Flag("OnCollision"));  // entered, then exited once the line was gone
  EXPECT_EQ(level->Full->GetComponentInChildren<CoverLineComponent>(), nullptr);
  EXPECT_TRUE(drawer->Node().ActiveInHierarchy());
}

TEST_F(PhysicsLineTest, ShowMistakeShowsTheMarkerAtItsOwnNode) {
  Build({});
  controller->ShowMistake();
  EXPECT_TRUE(Near(InputLevel::At(*level->Root->Find("Canvas/Full/Cross")), {200, 300}));
  EXPECT_EQ(marker->RunningRoutineCount(), 1u);  // the fade runs
}

TEST_F(PhysicsLineTest, FlagMissingFromTheGraphIsLoggedWithTheWritersNode) {
  Engine::LogCapture log;
  Build({}, {"IsCover", "OnCollision"});
  DrawLine();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "\"Level/Canvas/Full/Logic\": the level graph has no bool variable \"IsLineCreated\""))
      << (log.Errors().empty() ? "no error" : log.Errors().front());
  EXPECT_FALSE(drawer->Node().ActiveSelf());  // the rest of the reaction still happens
}

}  // namespace
}  // namespace InputTesting
