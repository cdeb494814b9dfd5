// CupItem: one cup of the shell game. It slides to a new place in an arc (a cup moving right passes
// behind the others and arcs up, one moving left passes in front and arcs down, for a curve with
// positive values), lifts its picture to open and lowers it to close, and reports taps on its
// button through OnItemClicked. The ball rides under the cup as a child of BallTransform.
//
// A swap move runs once per frame from the frame it starts in: at elapsed time e of the move the
// cup sits at lerp(start, target, e / duration) + (0, curve(e / duration) × _maxOffset × sign), and it
// ends exactly on the target. Open and close slide the picture over half a second (game time).
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Vector.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"

#include <functional>

namespace Level46 {

class CupItem final : public Engine::Component {
 public:
  /// The cup was tapped (its button's click is wired in content to OnClicked).
  Engine::Event<CupItem&> OnItemClicked;

  /// The holder inside the cup under which the ball is placed (null when unset).
  Engine::SceneNode* BallTransform() const { return _ballTransform.Get(); }
  /// The cup's own rectangle (null before the cup is first enabled).
  Engine::UiRect* RectTransform() const { return _rectTransform.Get(); }
  /// The cup's anchored position ((0, 0) before it is first enabled).
  Engine::Vector2 AnchoredPosition() const;
  /// True while a swap move runs.
  bool IsMoving() const { return _move.IsRunning(); }

  /// Raises OnItemClicked with this cup.
  void OnClicked();
  /// Lets the cup take taps (enables its button) or not.
  void Activate();
  void Diactivate();
  /// Slides the picture up to (0, 200) (open) or down to (0, 0) (close); `onComplete`, when given,
  /// runs once the picture is there. A new open or close replaces one that is still running (whose
  /// completion then never runs).
  void Open(std::function<void()> onComplete);
  void Close(std::function<void()> onComplete);
  /// Moves the cup in an arc to `targetAnchoredPosition` over `duration` seconds, first putting it
  /// behind its siblings when it moves right and in front when it moves left. A move still running
  /// is finished first (FinishMove), so the new one starts from where the old one was going.
  void MoveToPosition(Engine::Vector2 targetAnchoredPosition, float duration);
  /// Ends a running move at once on its target (nothing when the cup stands still). A shuffle step
  /// begins in about the frame the previous step's moves end; finishing them first keeps the cups
  /// on their places instead of drifting by the last frame's step each time.
  void FinishMove();

 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  void MoveImage(Engine::Vector2 target, std::function<void()> onComplete);
  Engine::Routine SwapMove(Engine::Vector2 target, float duration);
  Engine::Routine ImageMove(Engine::Vector2 target, std::function<void()> onComplete);

  Engine::AnimationCurve _offsetAnimationCurve;
  float _maxOffset = 0.0f;
  Engine::Ref<Engine::UiRect> _imageTransform;
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::SceneNode> _ballTransform;
  Engine::Ref<Engine::UiRect> _rectTransform;
  Engine::RoutineHandle _move;
  Engine::Vector2 _moveTarget;
  Engine::RoutineHandle _imageMove;
};

}  // namespace Level46
