// Square pieces: joining groups by dropping a piece near a slot, a piece never joining its own
// group, the completion of a group of four through the dropped piece's own event; and the wire press.
#include "input/DragDropCircleTarget.h"
#include "input/DragDropObject.h"
#include "input/DragDropRectTarget.h"
#include "levels/SquarePiece.h"
#include "levels/WireConnect.h"
#include "platform/scene/Log.h"
#include "tests/levels/LevelsFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace LevelsTesting {
namespace {

using nlohmann::json;
using Vexalo::SquarePiece;

/// Counts the completion events, by the piece whose event was raised.
class Completions final : public Engine::Component {
 public:
  void FromA() { Lines.push_back("A"); }
  void FromB() { Lines.push_back("B"); }
  void FromC() { Lines.push_back("C"); }
  void FromD() { Lines.push_back("D"); }
  std::vector<std::string> Lines;
};

// Four 200 × 200 pieces that make a square A B / C D. Slots: A/Right (where B fits), A/Down (C),
// B/Down (D), C/Right (D), and B/Left where A would fit to B's left (used by one case only). Each piece drops onto a
// board target that covers the whole screen, so every drop reaches its SquarePiece.
class Board {
 public:
  explicit Board(const std::map<std::string, std::vector<std::string>>& properTargets = DefaultTargets()) {
    level.Types.Component<Completions>("Completions")
        .Method("FromA", &Completions::FromA)
        .Method("FromB", &Completions::FromB)
        .Method("FromC", &Completions::FromC)
        .Method("FromD", &Completions::FromD);
    Counter = &level.Node("Counter", {0, 0}, {0, 0}).AddComponent<Completions>();
    level.Add<DragDropRectTarget>(level.Node("Board", {0, 0}, {1080, 1920}), {{"_rectTransform", "Canvas/Full/Board"}});
    const std::map<std::string, Vector2> places = {
        {"A", {-350, 500}}, {"B", {350, 500}}, {"C", {-350, -500}}, {"D", {350, -500}}};
    const std::map<std::string, std::vector<std::pair<std::string, Vector2>>> slots = {
        {"A", {{"Right", {200, 0}}, {"Down", {0, -200}}}},
        {"B", {{"Down", {0, -200}}, {"Left", {-200, 0}}}},
        {"C", {{"Right", {200, 0}}}},
        {"D", {}}};
    for (const auto& [name, at] : places) {
      Engine::SceneNode& piece = level.Picture(name, at, {200, 200});
      for (const auto& [slot, offset] : slots.at(name))
        level.Add<DragDropCircleTarget>(level.Node(slot, offset, {20, 20}, &piece), {{"_dropRange", 40}});
      level.Add<DragDropObject>(piece, {{"_fullScreenParent", "Canvas/Full"},
                                        {"_rectTransform", "Canvas/Full/" + name},
                                        {"_targets", {"Canvas/Full/Board"}},
                                        {"_disableAutoReturn", true},
                                        {"_dropRange", 10}});
    }
    for (const auto& [name, at] : places) {
      json fields = {
          {"_dragDrop", "Canvas/Full/" + name},
          {"_onComplete", {{{"node", "Canvas/Full/Counter"}, {"type", "Completions"}, {"method", "From" + name}}}}};
      const std::vector<std::string>& targets = properTargets.at(name);
      if (!targets.empty())
        fields["_properTarget1"] = {{"node", "Canvas/Full/" + targets[0]}, {"type", "DragDropTarget"}};
      if (targets.size() > 1)
        fields["_properTarget2"] = {{"node", "Canvas/Full/" + targets[1]}, {"type", "DragDropTarget"}};
      Pieces[name] = &level.Add<SquarePiece>(*level.Full->Find(name), fields);
    }
    level.Play();
  }

  static std::map<std::string, std::vector<std::string>> DefaultTargets() {
    return {{"A", {}}, {"B", {"A/Right"}}, {"C", {"A/Down"}}, {"D", {"B/Down", "C/Right"}}};
  }

  Engine::SceneNode& Piece(const std::string& name) const { return Pieces.at(name)->Node(); }
  Vector2 WorldOf(const std::string& path) const {
    return Engine::UiRect::Of(*level.Full->Find(path)).WorldPosition().XY();
  }
  /// Drags a piece (or the group it carries) by its centre so that it lands at `to` (world units).
  void Drop(const std::string& name, Vector2 to) {
    const Vector2 from = Engine::UiRect::Of(Piece(name)).WorldPosition().XY();
    level.Driver.Drag({ScreenAt(from), ScreenAt(from + Vector2{30, 0}), ScreenAt(to + Vector2{30, 0})});
  }

  LevelsLevel level;
  Completions* Counter = nullptr;
  std::map<std::string, SquarePiece*> Pieces;
};

TEST(SquarePiece, APieceDroppedNearAFreeSlotJoinsThatGroupOnTheSlot) {
  Engine::LogCapture log;
  Board board;
  const Vector2 slot = board.WorldOf("A/Right");
  board.Drop("B", slot + Vector2{25, -20});  // within the slot's 40 plus the piece's 10
  EXPECT_EQ(board.Piece("B").Parent(), &board.Piece("A"));
  EXPECT_TRUE(Near(Engine::UiRect::Of(board.Piece("B")).WorldPosition().XY(), slot));
  EXPECT_FALSE(board.level.Full->Find("A/Right")->ActiveSelf());
  EXPECT_FALSE(board.Piece("B").GetComponent<DragDropObject>()->Enabled());
  EXPECT_FALSE(board.Pieces.at("B")->IsGroupRoot());
  EXPECT_EQ(log.Infos(), (std::vector<std::string>{"Connecting B to root A, (target Right)"}));
}

TEST(SquarePiece, APieceDroppedOutOfRangeStaysFree) {
  Board board;
  board.Drop("B", board.WorldOf("A/Right") + Vector2{51, 0});  // just past the slot's 40 plus the piece's 10
  EXPECT_EQ(board.Piece("B").Parent(), board.level.Full);
  EXPECT_TRUE(board.level.Full->Find("A/Right")->ActiveSelf());
}

// A joins B at B/Left, so B's slot A/Right now lies in B's own group, right on B: dropping B anywhere
// must not make B a child of its own group.
TEST(SquarePiece, APieceNearASlotOfItsOwnGroupDoesNotJoinIt) {
  Board board({{"A", {"B/Left"}}, {"B", {"A/Right"}}, {"C", {}}, {"D", {}}});
  board.Drop("A", board.WorldOf("B/Left"));
  ASSERT_EQ(board.Piece("A").Parent(), &board.Piece("B"));
  ASSERT_TRUE(Near(board.WorldOf("B/A/Right"), board.WorldOf("B")));
  board.Drop("B", {0, 0});
  EXPECT_EQ(board.Piece("B").Parent(), board.level.Full);
  EXPECT_TRUE(board.level.Full->Find("B/A/Right")->ActiveSelf());
  EXPECT_TRUE(board.Pieces.at("B")->IsGroupRoot());
  EXPECT_TRUE(Near(board.WorldOf("B"), {0, 0}));
}

TEST(SquarePiece, ThreePiecesDoNotCompleteAndTheFourthRaisesItsOwnEventOnce) {
  Board board;
  board.Drop("B", board.WorldOf("A/Right"));
  board.Drop("C", board.WorldOf("A/Down"));
  EXPECT_TRUE(board.Counter->Lines.empty());
  EXPECT_EQ(board.Piece("C").Parent(), &board.Piece("A"));
  board.Drop("D", board.WorldOf("A/C/Right"));
  EXPECT_EQ(board.Counter->Lines, (std::vector<std::string>{"D"}));
  EXPECT_EQ(board.Piece("D").Parent(), &board.Piece("A"));
  // The square moves as one: dragging a joined piece carries the root.
  board.Drop("A", {0, 0});
  EXPECT_EQ(board.Counter->Lines.size(), 1u);
  EXPECT_TRUE(Near(board.WorldOf("A/D"), {200, -200}));
}

TEST(SquarePiece, TwoGroupsOfTwoJoinIntoFour) {
  // D fits at C/Right; then the group C+D joins A+B when C is dropped on A/Down.
  Board board;
  board.Drop("B", board.WorldOf("A/Right"));
  board.Drop("D", board.WorldOf("C/Right"));
  EXPECT_EQ(board.Piece("D").Parent(), &board.Piece("C"));
  EXPECT_TRUE(board.Counter->Lines.empty());
  board.Drop("C", board.WorldOf("A/Down"));
  EXPECT_EQ(board.Piece("C").Parent(), &board.Piece("A"));
  EXPECT_EQ(board.Counter->Lines, (std::vector<std::string>{"C"}));
}

TEST(WireConnect, PressingTheWireSetsTheVariableUntilTheFingerLifts) {
  for (const bool declared : {true, false}) {
    SCOPED_TRACE(declared);
    Engine::LogCapture log;
    LevelsLevel level;
    if (declared) level.Declare("WireHeld", "bool");
    level.Add<Vexalo::WireConnect>(
        level.Picture("Wire", {0, 0}, {300, 100}),
        {{"_blackboard", {{"node", ""}, {"type", "GraphOwner"}}}, {"_wiresVariableKey", "WireHeld"}});
    level.Play();
    level.World.Frames(1);
    EXPECT_EQ(log.Errors().size(), declared ? 0u : 1u);
    level.Driver.Press(ScreenAt({0, 0}));
    level.World.Frames(10);
    EXPECT_EQ(level.Owner->GetParameter<bool>("WireHeld"), declared ? std::optional<bool>(true) : std::nullopt);
    level.Driver.Release();
    EXPECT_EQ(level.Owner->GetParameter<bool>("WireHeld"), declared ? std::optional<bool>(false) : std::nullopt);
  }
}

}  // namespace
}  // namespace LevelsTesting
