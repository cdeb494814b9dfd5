// The shell game: hiding the ball under the nearest cup, the shuffle's swaps and their arcs, the
// player's pick in the graph variables, the reveal and the mistake.
#include "levels/Ball.h"
#include "levels/CupItem.h"
#include "levels/CupMixer.h"
#include "logic/UserMistakeMarker.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/levels/LevelsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace LevelsTesting {
namespace {

using Level46::CupItem;
using Level46::CupMixer;
using nlohmann::json;

// Cups on a table under Full, each with a picture that slides and a holder for the ball; a ball on
// the table; a marker layer; the mixer on the table.
class CupTable {
 public:
  // Builds the whole scene and starts it, so a test gets a running level. Cup i stands at
  // places[i]; count and duration go to the mixer as the number of swaps in a shuffle and the
  // seconds each one takes. Passing false for variables leaves both graph variables undeclared.
  explicit CupTable(const std::vector<Vector2>& places, Vector2 ballAt = {0, 0}, int count = 0, float duration = 0.5f,
                    bool variables = true) {
    Engine::SceneNode& table = level.Node("Table", {0, 0}, {1000, 1000});
    json cups = json::array();
    for (std::size_t i = 0; i < places.size(); ++i) {
      const std::string name = "Cup" + std::to_string(i);
      Engine::SceneNode& cup = level.Node(name, places[i], {200, 200}, &table);
      level.Node("Holder", {0, 0}, {100, 100}, &cup);
      level.Picture("Image", {0, 0}, {200, 200}, &cup);
      cup.AddComponent<Engine::Button>();
      const std::string path = "Canvas/Full/Table/" + name;
      // The curve climbs from 0 to 1 at half time and falls back to 0, so a moving cup is 100
      // units off its straight line halfway and back on it at the end.
      Cups.push_back(&level.Add<CupItem>(cup, {{"_offsetAnimationCurve", {{0, 0}, {0.5, 1}, {1, 0}}},
                                               {"_maxOffset", 100},
                                               {"_imageTransform", path + "/Image"},
                                               {"_button", path},
                                               {"_ballTransform", path + "/Holder"}}));
      cups.push_back(path);
    }
    // The ball is made after the cups, so it is the table's last child: three cups hold sibling
    // indices 0 to 2 and the ball 3. The arc test counts on this order.
    BallNode = &level.Picture("Ball", ballAt, {80, 80}, &table);
    BallNode->AddComponent<Level46::Ball>();
    Engine::SceneNode& layer = level.Node("Marker", {0, 0}, {0, 0}, level.CanvasNode);
    Engine::UiRect::Of(layer).SetAnchors({0, 0}, {1, 1});
    auto& group = layer.AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0);
    Cross = &level.Node("Cross", {0, 0}, {80, 80}, &layer);
    level.Add<Vexalo::UserMistakeMarker>(layer, {{"_markerRect", "Canvas/Marker/Cross"},
                                                 {"_canvasGroup", "Canvas/Marker"},
                                                 {"_fullscreenRect", "Canvas/Full"},
                                                 {"_fadeDelay", 0.5},
                                                 {"_fadeTime", 0.5}});
    if (variables) {
      level.Declare(CupMixer::IsSelectedVariable, "bool");
      level.Declare(CupMixer::IsGuessedVariable, "bool");
    }
    Mixer = &level.Add<CupMixer>(table, {{"_blackboard", {{"node", ""}, {"type", "GraphOwner"}}},
                                         {"_cupItems", cups},
                                         {"_duration", duration},
                                         {"_count", count},
                                         {"_ballTransform", "Canvas/Full/Table/Ball"},
                                         {"_userMistakeMarker", "Canvas/Marker"}});
    level.Play();
  }

  // Reads the cups in creation order, not in the mixer's order, which HideBall changes. Index i
  // therefore means the same cup in two calls, and lists taken before and after a shuffle can be
  // compared.
  std::vector<Vector2> Places() const {
    std::vector<Vector2> at;
    for (const CupItem* cup : Cups) at.push_back(cup->AnchoredPosition());
    return at;
  }
  bool Variable(const char* name) const { return level.Owner->GetParameter<bool>(name).value_or(false); }
  // Looks at the ball's parent in the scene rather than asking the mixer, so it checks WinCup
  // independently. Null means that the ball lies under no cup, as before hiding or after the
  // reveal.
  CupItem* HoldingCup() const {
    for (CupItem* cup : Cups)
      if (BallNode->Parent() == cup->BallTransform()) return cup;
    return nullptr;
  }
  // The ball goes under the cup only once the closing move has ended, so a test that needs a
  // holder has to let this time pass before it shuffles or taps.
  void HideAndSettle() {
    Mixer->HideBall();
    level.World.RunFor(0.6);
  }

  // Declared first, so it is destroyed last: the raw pointers below refer to nodes and components
  // of this level and own nothing.
  LevelsLevel level;
  std::vector<CupItem*> Cups;
  Engine::SceneNode* BallNode = nullptr;
  Engine::SceneNode* Cross = nullptr;
  CupMixer* Mixer = nullptr;
};

const std::vector<Vector2> ThreePlaces = {{-300, 0}, {0, 0}, {300, 0}};

TEST(CupMixer, HideBallClosesTheNearestCupAndPutsTheBallUnderIt) {
  struct Case {
    Vector2 ball;
    std::size_t nearest;
  };
  // The ball lies off the cups' middles in each case: (-280, 40) is about 45 units from the cup at
  // -300 and about 283 from the middle one, and (420, 0) is 120 beyond the last cup.
  for (const Case c : {Case{{-280, 40}, 0}, Case{{10, -60}, 1}, Case{{420, 0}, 2}}) {
    SCOPED_TRACE(c.nearest);
    CupTable table(ThreePlaces, c.ball);
    Engine::UiRect& image = *Engine::UiRect::Find(*table.Cups[c.nearest]->Node().Find("Image"));
    image.SetAnchoredPosition({0, 200});  // open: the ball shows
    table.Mixer->HideBall();
    // The chosen cup is at the front of the mixer's list before any frame runs. In the second and
    // third case this takes a reordering, as those cups were wired in at index 1 and 2.
    EXPECT_EQ(table.Mixer->Cups().front().Get(), table.Cups[c.nearest]);
    table.level.World.RunFor(0.25);
    EXPECT_TRUE(table.BallNode->ActiveSelf()) << "the ball stays until the cup is down";
    EXPECT_GT(image.AnchoredPosition().y, 0.0f);
    table.level.World.RunFor(0.35);
    EXPECT_TRUE(Near(image.AnchoredPosition(), {0, 0}));
    EXPECT_EQ(table.HoldingCup(), table.Cups[c.nearest]);
    EXPECT_FALSE(table.BallNode->ActiveSelf());
    // The ball now hangs on the holder, so zero means centred in it: its offset from the cup, such
    // as 20 across and 40 up, is gone.
    EXPECT_TRUE(Near(Engine::UiRect::Of(*table.BallNode).AnchoredPosition(), {0, 0}));
  }
}

TEST(CupMixer, HideBallWithoutCupsLogsAndChangesNothing) {
  Engine::LogCapture log;
  CupTable table({}, {0, 0});
  table.Mixer->HideBall();
  table.level.World.RunFor(0.6);
  EXPECT_TRUE(table.BallNode->ActiveSelf());
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(CupMixer, MixWithCountZeroEndsAtOnceAndMovesNoCup) {
  CupTable table(ThreePlaces, {0, 0}, 0);
  table.Mixer->Mix();
  EXPECT_FALSE(table.Mixer->IsMixing());
  table.level.World.RunFor(1.0);
  EXPECT_EQ(table.Places(), ThreePlaces);
}

// Each step swaps exactly one pair: once a one-step shuffle has come to rest, two cups have traded
// places and the rest stand still; with two cups it is always the same two.
TEST(CupMixer, EveryStepSwapsExactlyOnePair) {
  for (const std::vector<Vector2>& places : {std::vector<Vector2>{{-200, 0}, {200, 0}}, ThreePlaces}) {
    SCOPED_TRACE(places.size());
    CupTable table(places, {0, 0}, 1, 0.25f);
    for (int step = 0; step < 12; ++step) {
      const std::vector<Vector2> before = table.Places();
      table.Mixer->Mix();
      table.level.World.RunFor(0.4);
      EXPECT_FALSE(table.Mixer->IsMixing());
      const std::vector<Vector2> after = table.Places();
      std::vector<std::size_t> moved;
      for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i]) moved.push_back(i);
      ASSERT_EQ(moved.size(), 2u);
      EXPECT_EQ(after[moved[0]], before[moved[1]]);
      EXPECT_EQ(after[moved[1]], before[moved[0]]);
    }
  }
}

// A step's moves end in the frame the next step begins; a cup taken again then must start from its
// place, not from one frame short of it, or the cups drift off their places step by step.
TEST(CupMixer, AfterAShuffleEveryCupRestsExactlyOnOneOfTheStartPlaces) {
  for (const float duration : {0.45f, 0.3f, 0.5f}) {
    SCOPED_TRACE(duration);
    CupTable table(ThreePlaces, {0, 0}, 12, duration);
    table.Mixer->Mix();
    // The swaps run one after another: at 0.45 s twelve of them take 5.4 s, and the extra half
    // second lets the last one settle.
    table.level.World.RunFor(12 * duration + 0.5);
    ASSERT_FALSE(table.Mixer->IsMixing());
    std::vector<Vector2> rest = table.Places();
    std::sort(rest.begin(), rest.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
    EXPECT_EQ(rest, ThreePlaces);
  }
}

TEST(CupMixer, TheSameSeedShufflesTheSameWay) {
  const auto run = [](std::uint64_t seed) {
    CupTable table(ThreePlaces, {0, 0}, 8, 0.3f);
    // Seeded after the level has started and just before the shuffle, so draws made while building
    // cannot shift the sequence. The eight swaps take 2.4 s of the 3 s run.
    table.level.World.GetRandom().Seed(seed);
    table.Mixer->Mix();
    table.level.World.RunFor(3.0);
    return table.Places();
  };
  const std::vector<Vector2> first = run(42);
  EXPECT_EQ(run(42), first);
  bool anotherSeedDiffers = false;
  // Different seeds can end alike: eight swaps are an even number, which leaves just three of the
  // six orders of three cups reachable. One other seed proves little, so up to nine are tried
  // until one differs.
  for (std::uint64_t seed = 1; seed < 10 && !anotherSeedDiffers; ++seed) anotherSeedDiffers = run(seed) != first;
  EXPECT_TRUE(anotherSeedDiffers);
}

TEST(CupItem, ASwapMoveArcsByDirectionAndLandsExactly) {
  struct Case {
    Vector2 from, to;
    float arcSign;
    int siblingIndex;  // right: behind the others (first); left: in front (last of 3 cups and the ball)
  };
  for (const Case c : {Case{{-300, 0}, {300, 0}, 1.0f, 0}, Case{{300, 0}, {-300, 0}, -1.0f, 3}}) {
    SCOPED_TRACE(c.arcSign);
    CupTable table({c.from, {0, 500}, {0, -500}});
    CupItem& cup = *table.Cups[0];
    cup.MoveToPosition(c.to, 1.0f);
    EXPECT_EQ(cup.Node().SiblingIndex(), c.siblingIndex);
    table.level.World.Frames(29);  // elapsed 0.5 s at the 31st step
    table.level.World.Frames(1);
    // At half time: halfway across, the curve's peak (1) times _maxOffset (100) up or down.
    EXPECT_TRUE(Near(cup.AnchoredPosition(), Vector2{0, 100 * c.arcSign}, 1.0f));
    table.level.World.RunFor(0.6);
    EXPECT_FALSE(cup.IsMoving());
    EXPECT_EQ(cup.AnchoredPosition(), c.to);
  }
}

TEST(CupMixer, ATapWritesIsSelectedAndWhetherItWasTheBallsCup) {
  CupTable table(ThreePlaces, {0, 0}, 5, 0.2f);
  // Hiding must come before the shuffle: the ball has to hang on its cup to travel with it.
  table.HideAndSettle();
  table.Mixer->Mix();
  table.level.World.RunFor(1.5);
  CupItem* holder = table.HoldingCup();
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(table.Variable(CupMixer::IsSelectedVariable));
  // The ball started nearest to Cup1 and stays with that cup object wherever it moves, so the
  // guess goes false, true, false through the loop, which leaves a wrong pick for the tap after
  // it.
  for (CupItem* cup : table.Cups) {
    SCOPED_TRACE(cup->Node().Name());
    cup->OnClicked();
    EXPECT_TRUE(table.Variable(CupMixer::IsSelectedVariable));
    EXPECT_EQ(table.Variable(CupMixer::IsGuessedVariable), cup == holder);
    EXPECT_EQ(table.Mixer->WinCup(), holder);
    EXPECT_EQ(table.Mixer->SelectedItem(), cup);
  }
  // A tap after a wrong one sets the guess back to true, and IsSelected stays set.
  holder->OnClicked();
  EXPECT_TRUE(table.Variable(CupMixer::IsGuessedVariable));
  // Hiding the ball anew clears the mixer's selection but leaves the graph variable alone, so a
  // true IsSelected can go with no selected item.
  table.HideAndSettle();
  EXPECT_EQ(table.Mixer->SelectedItem(), nullptr);
  EXPECT_TRUE(table.Variable(CupMixer::IsSelectedVariable));
}

TEST(CupMixer, ATapOnABlackboardWithoutTheVariablesIsLogged) {
  Engine::LogCapture log;
  CupTable table(ThreePlaces, {0, 0}, 0, 0.5f, false);
  table.Cups[1]->OnClicked();
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(table.Mixer->SelectedItem(), table.Cups[1]);
}

TEST(CupItem, ADeactivatedCupTakesNoTap) {
  CupTable table(ThreePlaces);
  table.Mixer->DiactivateItems();
  table.level.Driver.Tap(ScreenAt({-300, 0}));
  Engine::Button& button = *table.Cups[0]->Node().GetComponent<Engine::Button>();
  EXPECT_FALSE(button.Click());
  table.Mixer->ActivateItems();
  EXPECT_TRUE(button.Click());
}

TEST(CupMixer, OpenWinCupShowsTheBallBehindTheCupsWhereItIsAndLiftsTheCup) {
  CupTable table(ThreePlaces, {290, 10}, 3, 0.2f);
  table.HideAndSettle();
  table.Mixer->Mix();
  table.level.World.RunFor(1.0);
  CupItem* holder = table.HoldingCup();
  ASSERT_NE(holder, nullptr);
  holder->OnClicked();
  // Kept in world space because the reveal moves the ball from the holder to the table, which
  // changes what its anchored position is measured from.
  const Vector3 ballWorld = Engine::UiRect::Of(*table.BallNode).WorldPosition();
  table.Mixer->OpenWinCup();
  EXPECT_TRUE(table.BallNode->ActiveSelf());
  EXPECT_EQ(table.BallNode->Parent(), &table.Mixer->Node());
  EXPECT_EQ(table.BallNode->SiblingIndex(), 0);
  EXPECT_TRUE(Near(Engine::UiRect::Of(*table.BallNode).WorldPosition(), ballWorld));
  table.level.World.RunFor(0.6);
  EXPECT_TRUE(Near(Engine::UiRect::Find(*holder->Node().Find("Image"))->AnchoredPosition(), {0, 200}));
}

TEST(CupMixer, ShowMistakeMarksTheSelectedCupAndNothingWithoutOne) {
  CupTable table(ThreePlaces, {0, 0});
  Engine::UiRect& cross = Engine::UiRect::Of(*table.Cross);
  // A place where no cup stands, so an unchanged value proves that the marker was not moved.
  cross.SetAnchoredPosition({999, 999});
  table.Mixer->ShowMistake();
  EXPECT_EQ(cross.AnchoredPosition(), (Vector2{999, 999}));
  table.Cups[2]->OnClicked();
  table.Mixer->ShowMistake();
  EXPECT_EQ(cross.AnchoredPosition(), ThreePlaces[2]);
}

TEST(CupMixer, ReplaceToWinMovesTheBallUnderThePickedCup) {
  CupTable table(ThreePlaces, {0, 0});
  // With the ball at the middle it goes under Cup1, which makes the tap on Cup0 below a wrong
  // pick.
  table.HideAndSettle();
  table.Cups[0]->OnClicked();
  EXPECT_FALSE(table.Variable(CupMixer::IsGuessedVariable));
  table.Mixer->ReplaceToWin();
  EXPECT_EQ(table.HoldingCup(), table.Cups[0]);
  EXPECT_EQ(table.Mixer->WinCup(), table.Cups[0]);
  // The guess is written by a tap, so the same cup is tapped again, now that it holds the ball.
  table.Cups[0]->OnClicked();
  EXPECT_TRUE(table.Variable(CupMixer::IsGuessedVariable));
}

}  // namespace
}  // namespace LevelsTesting
