// CupMixer: the game master of the shell game. The level's graph calls its operations in the order
// the level prescribes: HideBall closes the cup nearest to the ball over it and puts the ball under
// that cup; Mix shuffles the cups in _count steps of one swap each; ActivateItems lets the player tap
// a cup; the tap writes the graph variables "IsSelected" (true) and "IsGueseed" (whether the tapped
// cup holds the ball); the graph then reveals with OpenWinCup or reports with ShowMistake.
//
// The ball travels as a child of its cup, so the winning cup is found by searching the cups for the
// Ball, never by remembering an index. Every random choice comes from the world's seeded Random, so
// a run with the same seed shuffles the same way.
//
// A shuffle step: pick cup A uniformly from the cups, cup B uniformly from the others; finish the
// moves either may still be making (the previous step's end in about this frame); move A to B's
// place and B to A's place (as A stands after the first step of its move), both over _duration; wait
// _duration seconds of game time.
#pragma once

#include "levels/CupItem.h"
#include "levels/LevelsTypes.h"
#include "logic/UserMistakeMarker.h"
#include "platform/graph/GraphOwner.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/UiRect.h"

#include <vector>

namespace Level46 {

class CupMixer final : public Engine::Component {
 public:
  /// The graph variables a tap writes (the level graphs are authored with these names).
  static constexpr const char* IsSelectedVariable = "IsSelected";
  static constexpr const char* IsGuessedVariable = "IsGueseed";

  /// Closes the cup nearest to the ball; when it is closed the ball sits at (0, 0) under that cup's
  /// BallTransform, inactive. Clears the selection. Logs an error and does nothing without cups.
  void HideBall();
  /// Starts the shuffle (see the file comment); a shuffle still running is replaced.
  void Mix();
  /// Activate / Diactivate every cup.
  void ActivateItems();
  void DiactivateItems();
  /// Shows the ball again, under this node (keeping its world position, drawn behind the cups), and
  /// opens the winning cup.
  void OpenWinCup();
  /// Puts the ball under the selected cup and makes that cup the winning one (nothing without a
  /// selection).
  void ReplaceToWin();
  /// Shows the mistake marker at the selected cup's anchored position (nothing without a selection).
  void ShowMistake();

  /// The cups in their current order (HideBall sorts them nearest to the ball first).
  const std::vector<Engine::Ref<CupItem>>& Cups() const { return _cupItems; }
  /// The cup tapped last (null when none or after HideBall), and the cup found holding the ball.
  CupItem* SelectedItem() const { return _selectedItem.Get(); }
  CupItem* WinCup() const { return _winCup.Get(); }
  /// True while the shuffle runs.
  bool IsMixing() const { return _mix.IsRunning(); }

 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  void ItemClicked(CupItem& cup);
  void PutBallUnder(CupItem& cup);
  CupItem* FindCupWithBall() const;
  void Swap();
  Engine::Routine Shuffle();

  Engine::Ref<Engine::GraphOwner> _blackboard;
  std::vector<Engine::Ref<CupItem>> _cupItems;
  float _duration = 0.5f;
  int _count = 0;
  Engine::Ref<Engine::UiRect> _ballTransform;
  Engine::Ref<Vexalo::UserMistakeMarker> _userMistakeMarker;
  Engine::Ref<CupItem> _selectedItem;
  Engine::Ref<CupItem> _winCup;
  Engine::RoutineHandle _mix;
};

}  // namespace Level46
