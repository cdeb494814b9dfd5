// The hold, drag and rub scripts: the chase, the cage, the giraffe, the strawberry, the bunny, the
// looking glass and the bulb.
#include "input/HorizontalSwipeObject.h"
#include "input/PersistentSwipe.h"
#include "input/RubArea.h"
#include "levels/BanditCar.h"
#include "levels/BulbRubPosition.h"
#include "levels/CageBar.h"
#include "levels/FakeLookingGlass.h"
#include "levels/GiraffeHeadDrag.h"
#include "levels/Level40Strawberry.h"
#include "levels/Level58Bunny.h"
#include "logic/UserMistakeMarker.h"
#include "platform/graph/GraphOwner.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/levels/LevelScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace LevelsTesting {
namespace {

using nlohmann::json;

/// Counts the calls of a content-wired event.
class Counter : public Engine::Component {
 public:
  void Hit() { ++Count; }
  int Count = 0;
};

/// A level's mistake marker at "Canvas/Full/Marker" that fades in 0.1 s after 0.1 s fully shown.
Vexalo::UserMistakeMarker& AddMarker(LevelScene& scene) {
  Engine::SceneNode& layer = scene.Node("Marker", {0, 0}, {1080, 1920});
  scene.Node("Cross", {0, 0}, {100, 100}, &layer);
  auto& group = scene.Add<Engine::CanvasGroup>(layer);
  group.SetAlpha(0.0f);
  group.SetBlocksRaycasts(false);
  return scene.Add<Vexalo::UserMistakeMarker>(layer, {{"_fullscreenRect", "Canvas/Full"},
                                                      {"_markerRect", "Canvas/Full/Marker/Cross"},
                                                      {"_canvasGroup", "Canvas/Full/Marker"},
                                                      {"_fadeDelay", 0.1},
                                                      {"_fadeTime", 0.1}});
}
float MarkerAlpha(const LevelScene& scene) {
  return scene.Full->Find("Marker")->GetComponent<Engine::CanvasGroup>()->Alpha();
}
Vector2 MarkerAt(const LevelScene& scene) { return LevelScene::Where(*scene.Full->Find("Marker/Cross")); }

// The police car slides on a track from x -400 to 400 and starts at -200; the bandit starts 200
// ahead of it, at 0, and has escaped past 300.
class Chase : public ::testing::Test {
 protected:
  /// `returns`: the police car goes back to its start when a drag ends (as in the level).
  void Build(bool returns) {
    AddMarker(scene);
    Engine::SceneNode& police = scene.Picture("Police", {-200, -300}, {100, 100});
    scene.Add<HorizontalSwipeObject>(police, {{"_fullscreenRt", "Canvas/Full"},
                                              {"_rt", "Canvas/Full/Police"},
                                              {"_topPosition", {400, -300}},
                                              {"_bottomPosition", {-400, -300}},
                                              {"_updatePortionOnDrag", true},
                                              {"_returnOnDragEnd", returns}});
    Engine::SceneNode& bandit = scene.Picture("Bandit", {0, 300}, {100, 100});
    car = &scene.Add<BanditCar>(bandit, {{"_policeSwipe", "Canvas/Full/Police"},
                                         {"_banditRt", "Canvas/Full/Bandit"},
                                         {"_policeRt", "Canvas/Full/Police"},
                                         {"_resetPosition", 300},
                                         {"_mistake", "Canvas/Full/Marker"},
                                         {"_returnTiming", 1.0}});
    scene.Play();
    scene.World.Frames(2);  // the swipe object measures the screen one frame after Start
  }
  float BanditX() const { return LevelScene::Where(*scene.Full->Find("Bandit")).x; }
  float PoliceX() const { return LevelScene::Where(*scene.Full->Find("Police")).x; }
  /// Presses the police car (finger 0) and moves the finger until the car's middle is at x.
  void GrabPolice() { scene.Driver.Press(ScreenAt({PoliceX(), -300})); }
  void MovePoliceTo(float x) {
    scene.Driver.Move(ScreenAt({x, -300}));
    scene.World.Frames(1);
  }
  void ReleasePolice() {
    scene.Driver.Release();
    scene.World.Frames(1);
  }

  LevelScene scene;
  BanditCar* car = nullptr;
};

TEST_F(Chase, TheBanditKeepsItsDistanceButNeverFallsBehindItsStart) {
  Build(false);
  GrabPolice();
  MovePoliceTo(-100);
  EXPECT_FLOAT_EQ(BanditX(), 100);
  ReleasePolice();
  GrabPolice();
  MovePoliceTo(-400);
  EXPECT_FLOAT_EQ(BanditX(), 100) << "never backs up while the police car is dragged";
  ReleasePolice();
  EXPECT_FLOAT_EQ(PoliceX(), -400);
  EXPECT_FLOAT_EQ(BanditX(), 0) << "back with the police car, but not behind its start";
}

TEST_F(Chase, AFingerOnTheBanditHoldsItWhileThePoliceCatchesUp) {
  Build(false);
  scene.Driver.Press(ScreenAt({0, 300}), 1);
  EXPECT_TRUE(car->Holding());
  GrabPolice();
  MovePoliceTo(-50);
  EXPECT_FLOAT_EQ(BanditX(), 0) << "the gap closes";
  ReleasePolice();
  EXPECT_FLOAT_EQ(BanditX(), 0);
  // Let go of the bandit while the police car stands: it jumps ahead of the police car again.
  scene.Driver.Release(1);
  scene.World.Frames(1);
  EXPECT_FALSE(car->Holding());
  EXPECT_FLOAT_EQ(BanditX(), 150);
}

TEST_F(Chase, AnEscapeShowsTheMarkerOnceAndRestartsTheChase) {
  Build(true);
  GrabPolice();
  MovePoliceTo(150);  // the bandit reaches 350, past 300
  scene.World.Frames(1);
  EXPECT_TRUE(car->Reseting());
  EXPECT_TRUE(Near(MarkerAt(scene), {0, 0}));
  EXPECT_FLOAT_EQ(MarkerAlpha(scene), 1.0f);
  EXPECT_FALSE(scene.Full->Find("Police")->GetComponent<HorizontalSwipeObject>()->Enabled());
  // The bandit stays past the line for the whole pause; shown once, the marker has faded by 0.5 s.
  scene.World.RunFor(0.5);
  EXPECT_TRUE(car->Reseting());
  EXPECT_GT(BanditX(), 300);
  EXPECT_FLOAT_EQ(MarkerAlpha(scene), 0.0f) << "shown once, not once per frame";
  scene.World.RunFor(0.6);
  EXPECT_FALSE(car->Reseting());
  EXPECT_TRUE(scene.Full->Find("Police")->GetComponent<HorizontalSwipeObject>()->Enabled());
  EXPECT_FLOAT_EQ(PoliceX(), -200) << "the police car was sent back";
  EXPECT_FLOAT_EQ(BanditX(), 0);
  ReleasePolice();
}

// Two bars one above the other, each slid by 100 units of finger travel from 0 to 1, bent past 0.5.
struct CageScene {
  void Build(float part1, float part2) {
    for (auto [name, part] : {std::pair{"Bar1", part1}, std::pair{"Bar2", part2}}) {
      Engine::SceneNode& bar = scene.Picture(name, {0, name == std::string("Bar1") ? 200.0f : -200.0f}, {200, 100});
      scene.Node("Straight", {0, 0}, {10, 10}, &bar);
      scene.Node("Bent", {0, 0}, {10, 10}, &bar).SetActive(false);
      scene.Add<PersistentSwipe>(bar, {{"_fullscreen", "Canvas/Full"},
                                       {"_rt", std::string("Canvas/Full/") + name},
                                       {"_startDistancePart", part},
                                       {"_maxDistance", 100}});
    }
    cage = &scene.Add<CageBar>(*scene.Full, {{"_bar1", "Canvas/Full/Bar1"},
                                             {"_bar2", "Canvas/Full/Bar2"},
                                             {"_bar1Straight", "Canvas/Full/Bar1/Straight"},
                                             {"_bar1Bent", "Canvas/Full/Bar1/Bent"},
                                             {"_bar2Straight", "Canvas/Full/Bar2/Straight"},
                                             {"_bar2Bent", "Canvas/Full/Bar2/Bent"},
                                             {"_bendPart", 0.5}});
    scene.Play();
  }
  PersistentSwipe& Bar(int n) const {
    return *scene.Full->Find("Bar" + std::to_string(n))->GetComponent<PersistentSwipe>();
  }
  bool Bent(int n) const {
    const Engine::SceneNode& bar = *scene.Full->Find("Bar" + std::to_string(n));
    EXPECT_NE(bar.Find("Bent")->ActiveSelf(), bar.Find("Straight")->ActiveSelf()) << "one look at a time";
    return bar.Find("Bent")->ActiveSelf();
  }

  LevelScene scene;
  CageBar* cage = nullptr;
};
class Cage : public ::testing::Test, public CageScene {};

struct BarCase {
  float Part1;
  float Part2;
  bool Bent1;
  bool Bent2;
};
// Strictly past _bendPart: a bar exactly at it is straight.
constexpr BarCase BarCases[] = {
    {0.2f, 0.2f, false, false}, {0.5f, 0.9f, false, true}, {0.51f, 0.5f, true, false}, {0.9f, 0.6f, true, true}};

TEST(CageBars, EachBarShowsItsLookAndBothBentOpenTheCage) {
  for (const BarCase& c : BarCases) {
    SCOPED_TRACE(testing::Message() << c.Part1 << " / " << c.Part2);
    CageScene probe;
    probe.Build(c.Part1, c.Part2);
    probe.Bar(2).OnDragged.Raise(c.Part2);
    EXPECT_EQ(probe.Bent(1), c.Bent1);
    EXPECT_EQ(probe.Bent(2), c.Bent2);
    EXPECT_EQ(probe.cage->Complete(), c.Bent1 && c.Bent2);
  }
}

TEST_F(Cage, AnOpenCageStopsWatchingAndKeepsItsLooks) {
  Build(0.6f, 0.7f);
  EXPECT_FALSE(cage->Complete()) << "nothing is judged before a bar is dragged";
  Bar(1).OnDragged.Raise(0.6f);
  ASSERT_TRUE(cage->Complete());
  EXPECT_TRUE(Bar(1).OnDragged.Empty());
  EXPECT_TRUE(Bar(2).OnDragged.Empty());
  Bar(1).ReturnToDefault();
  EXPECT_TRUE(Bent(1));
  EXPECT_TRUE(Bent(2));
}

TEST_F(Cage, BarsSlidByTheFingerBendAndStraightenUntilBothAreBent) {
  Build(0.4f, 0.4f);
  // The travel counts from where the drag begins, past the drag threshold.
  const auto slide = [this](float y, float by) {
    const float lead = by > 0 ? -30.0f : 30.0f;
    scene.Driver.Drag({ScreenAt({0, y}), ScreenAt({lead, y}), ScreenAt({lead + by, y})});
  };
  slide(200, 30);  // bar 1 to 0.7
  EXPECT_TRUE(Bent(1));
  EXPECT_FALSE(Bent(2));
  slide(200, -40);  // and back to 0.3
  EXPECT_FALSE(Bent(1));
  slide(-200, 20);  // bar 2 to 0.6
  EXPECT_FALSE(cage->Complete());
  slide(200, 30);
  EXPECT_TRUE(cage->Complete());
  slide(-200, -50);  // the cage is open: sliding a bar back changes no look
  EXPECT_TRUE(Bent(2));
}

// The head moves from (0, -300) at rest to (100, 300) at the top; the mask is 900 high at the top.
// The default 540 × 960 screen shows the 1080 × 1920 full-screen rectangle.
TEST(GiraffeHead, TheHeadFollowsTheFingerAlongItsLineAndTheMaskGrowsWithIt) {
  LevelScene scene;
  Engine::SceneNode& head = scene.Picture("Head", {0, -300});
  scene.Node("Mask", {0, -500}, {200, 300});
  scene.Add<Engine::GraphOwner>(
      head,
      {{"_graph", {{"variables", {{"Stretch", {{"type", "float"}, {"value", -1}}}}}, {"states", json::array()}}}});
  auto& giraffe = scene.Add<GiraffeHeadDrag>(head, {{"_fullscreenRt", "Canvas/Full"},
                                                    {"_head", "Canvas/Full/Head"},
                                                    {"_bodyMask", "Canvas/Full/Mask"},
                                                    {"_topPosition", {100, 300}},
                                                    {"_bottomPosition", {0, -300}},
                                                    {"_topMaskHeight", 900},
                                                    {"_blackboard", "Canvas/Full/Head"},
                                                    {"_headVariableKey", "Stretch"}});
  scene.Play();
  scene.World.Frames(1);
  struct Step {
    float PointerY;  // screen pixels
    Vector2 Head;
    float Mask;
  };
  // 480 px is the middle of the screen (y 0); 960 and 0 lie beyond the ends of the line.
  for (const Step& step :
       {Step{480, {50, 0}, 600}, Step{960, {100, 300}, 900}, Step{0, {0, -300}, 300}, Step{555, {75, 150}, 750}}) {
    SCOPED_TRACE(step.PointerY);
    Engine::PointerEvent event;
    event.Position = {123, step.PointerY};
    giraffe.OnDrag(event);
    EXPECT_TRUE(Near(LevelScene::Where(head), step.Head));
    EXPECT_NEAR(Engine::UiRect::Of(*scene.Full->Find("Mask")).Size().y, step.Mask, 1e-2f);
    EXPECT_NEAR(Engine::UiRect::Of(*scene.Full->Find("Mask")).Size().x, 200, 1e-4f) << "the width stays";
    giraffe.OnEndDrag(event);
    EXPECT_NEAR(head.GetComponent<Engine::GraphOwner>()->GetParameter<float>("Stretch").value_or(-1),
                (step.Head.y + 300) / 600, 1e-4f);
  }
}

// A strawberry with three sizes that grows a step per second held.
class Strawberry : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.Types.Component<Counter>("Counter").Method("Hit", &Counter::Hit);
    Engine::SceneNode& fruit = scene.Picture("Fruit", {0, 0});
    melts = &scene.Add<Counter>(fruit);
    strawberry = &scene.Add<Level40Strawberry>(
        fruit, {{"_timeToMeltStep", 1.0},
                {"_sizes", {1.0, 1.5, 2.0}},
                {"_rt", "Canvas/Full/Fruit"},
                {"_onMelt", {{{"node", "Canvas/Full/Fruit"}, {"type", "Counter"}, {"method", "Hit"}}}}});
    scene.Play();
  }
  float Scale() const { return Engine::UiRect::Of(*scene.Full->Find("Fruit")).LocalScale().x; }
  void Tap() { scene.Driver.TapNode(*scene.Full->Find("Fruit")); }

  LevelScene scene;
  Level40Strawberry* strawberry = nullptr;
  Counter* melts = nullptr;
};

TEST_F(Strawberry, ThreeTapsShowTheOtherTwoSizesAndThenMelt) {
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  Tap();
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  Tap();
  EXPECT_FLOAT_EQ(Scale(), 2.0f);
  EXPECT_FALSE(strawberry->Melted());
  Tap();
  EXPECT_TRUE(strawberry->Melted());
  EXPECT_EQ(melts->Count, 1);
  Tap();
  EXPECT_EQ(melts->Count, 1) << "melts once";
  EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

TEST_F(Strawberry, HoldingGrowsAStepPerFullStepTimeAndTheReleaseAddsNothing) {
  scene.Driver.Press(ScreenAt({0, 0}));
  scene.World.RunFor(0.9);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  scene.World.RunFor(0.2);
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  scene.Driver.Release();
  EXPECT_FLOAT_EQ(Scale(), 1.5f) << "a long press grows nothing at the release";
  // Held long enough, the fruit melts while the finger is still down.
  scene.Driver.Press(ScreenAt({0, 0}));
  scene.World.RunFor(2.2);
  EXPECT_TRUE(strawberry->Melted());
  EXPECT_EQ(melts->Count, 1);
  scene.Driver.Release();
}

TEST(StrawberryWithoutSizes, MeltsAtCreation) {
  LevelScene scene;
  auto& strawberry = scene.Add<Level40Strawberry>(scene.Picture("Fruit", {0, 0}), {{"_rt", "Canvas/Full/Fruit"}});
  scene.Play();
  EXPECT_TRUE(strawberry.Melted());
}

// A bunny hidden after two seconds held.
class Bunny : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.Types.Component<Counter>("Counter").Method("Hit", &Counter::Hit);
    Engine::SceneNode& animal = scene.Picture("Bunny", {0, 0});
    Engine::SceneNode& panel = scene.Node("Progress", {0, 300});
    scene.Add<Engine::CanvasGroup>(panel).SetAlpha(0.0f);
    scene.Add<Engine::Image>(scene.Node("Fill", {0, 0}, {100, 20}, &panel)).SetFillAmount(0.0f);
    hides = &scene.Add<Counter>(animal);
    bunny = &scene.Add<Level58Bunny>(
        animal, {{"_progressPanel", "Canvas/Full/Progress"},
                 {"_fillImage", "Canvas/Full/Progress/Fill"},
                 {"_timeToHide", 2.0},
                 {"_onHide", {{{"node", "Canvas/Full/Bunny"}, {"type", "Counter"}, {"method", "Hit"}}}}});
    scene.Play();
  }
  float Fill() const { return scene.Full->Find("Progress/Fill")->GetComponent<Engine::Image>()->FillAmount(); }
  float Alpha() const { return scene.Full->Find("Progress")->GetComponent<Engine::CanvasGroup>()->Alpha(); }
  void Press() { scene.Driver.Press(ScreenAt({0, 0})); }

  LevelScene scene;
  Level58Bunny* bunny = nullptr;
  Counter* hides = nullptr;
};

TEST_F(Bunny, TheIndicatorFadesInWithTheProgressAndALateReleaseStillLosesIt) {
  Press();
  // The press frame starts the clock; p follows the game time after it.
  const double start = scene.World.GetTime().GameTime();
  scene.World.RunFor(0.2 - (scene.World.GetTime().GameTime() - start));
  const float p = static_cast<float>((scene.World.GetTime().GameTime() - start) / 2.0);
  EXPECT_NEAR(Fill(), p, 0.01f);
  EXPECT_NEAR(Alpha(), std::clamp(p * 10 - 0.5f, 0.0f, 1.0f), 0.1f) << "fading in around p = 0.1";
  scene.World.RunFor(1.6);  // p = 0.9
  EXPECT_GT(Fill(), 0.85f);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  scene.Driver.Release();
  EXPECT_FALSE(bunny->Hidden());
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  // Holding again starts from nothing.
  Press();
  scene.World.RunFor(0.1);
  EXPECT_LT(Fill(), 0.1f);
  scene.World.RunFor(2.0);
  EXPECT_TRUE(bunny->Hidden());
  EXPECT_EQ(hides->Count, 1);
  scene.World.RunFor(0.5);
  scene.Driver.Release();
  EXPECT_EQ(hides->Count, 1) << "hidden once";
  EXPECT_FLOAT_EQ(Fill(), 1.0f) << "a hidden bunny keeps its full indicator";
}

TEST(LookingGlass, TheGlassFollowsTheFingerAndEveryUseIsAMistake) {
  LevelScene scene;
  AddMarker(scene);
  scene.Node("Glass", {0, 0}).SetActive(false);
  scene.Node("Spot", {200, -400});
  scene.Add<FakeLookingGlass>(scene.Picture("Handle", {-300, 0}), {{"_lookingGlass", "Canvas/Full/Glass"},
                                                                   {"_fullscreen", "Canvas/Full"},
                                                                   {"_mistakeMarker", "Canvas/Full/Marker"},
                                                                   {"_mistakePoint", "Canvas/Full/Spot"}});
  scene.Play();
  Engine::SceneNode& glass = *scene.Full->Find("Glass");
  scene.Driver.Press(ScreenAt({-300, 0}));
  EXPECT_TRUE(glass.ActiveSelf());
  EXPECT_TRUE(Near(LevelScene::Where(glass), {-300, 0}));
  scene.Driver.Move(ScreenAt({-200, 40}));
  scene.Driver.Move(ScreenAt({100, 300}));
  EXPECT_TRUE(Near(LevelScene::Where(glass), {100, 300}));
  EXPECT_FLOAT_EQ(MarkerAlpha(scene), 0.0f);
  scene.Driver.Release();
  EXPECT_FALSE(glass.ActiveSelf());
  EXPECT_FLOAT_EQ(MarkerAlpha(scene), 1.0f);
  EXPECT_TRUE(Near(MarkerAt(scene), {200, -400}));
  // A plain tap is a use too.
  scene.World.RunFor(0.5);
  scene.Driver.TapNode(*scene.Full->Find("Handle"));
  EXPECT_FLOAT_EQ(MarkerAlpha(scene), 1.0f);
}

// The bulb moves from (−200, 0) to (200, 400) as a 400-wide rub area is rubbed; one rub distance
// is 200 units of finger travel.
TEST(Bulb, TheBulbMovesWithTheRubbedPartAndStopsAtItsEnd) {
  LevelScene scene;
  Engine::SceneNode& pad = scene.Picture("Pad", {0, -400}, {400, 200});
  auto& rub =
      scene.Add<RubArea>(pad, {{"_fullscreen", "Canvas/Full"}, {"_rt", "Canvas/Full/Pad"}, {"_rubDistance", 200}});
  Engine::SceneNode& bulb = scene.Node("Bulb", {-200, 0});
  scene.Add<BulbRubPosition>(bulb, {{"_minPosition", {-200, 0}},
                                    {"_maxPosition", {200, 400}},
                                    {"_rt", "Canvas/Full/Bulb"},
                                    {"_rub", "Canvas/Full/Pad"}});
  scene.Play();
  EXPECT_TRUE(Near(LevelScene::Where(bulb), {-200, 0}));
  // Back and forth inside the pad: each pass adds to the rubbed part, which passes 1 on the way.
  for (int pass = 0; pass < 4; ++pass) {
    SCOPED_TRACE(pass);
    const float from = pass % 2 == 0 ? -150.0f : 150.0f;
    scene.Driver.Drag({ScreenAt({from, -400}), ScreenAt({0, -400}), ScreenAt({-from, -400})});
    scene.World.Frames(1);
    const float part = std::clamp(rub.RubPart(), 0.0f, 1.0f);
    EXPECT_TRUE(Near(LevelScene::Where(bulb), Vector2{-200, 0} + Vector2{400, 400} * part));
  }
  ASSERT_GT(rub.RubPart(), 1.0f);
  EXPECT_TRUE(Near(LevelScene::Where(bulb), {200, 400}));
  // With the rub area switched off the bulb stays where it is.
  pad.SetActive(false);
  Engine::UiRect::Of(bulb).SetAnchoredPosition({0, 0});
  scene.World.Frames(2);
  EXPECT_TRUE(Near(LevelScene::Where(bulb), {0, 0}));
}

}  // namespace
}  // namespace LevelsTesting
