/*
 * Moves an element either at once inside OnExecute or through a routine that advances one step per
 * frame. The routine ends the action itself on arrival, while OnStop cancels it on interruption.
 */
#include "logic/MoveAnchorPosition.h"

#include "platform/scene/Time.h"

#include <algorithm>

using Engine::Describe;

std::string MoveAnchorPosition::Description() const {
  return Describe("Move {0} to {1}", RectTransform.Display(), MoveTo.Display());
}

void MoveAnchorPosition::OnExecute() {
  Engine::UiRect* rect = Read(RectTransform).Get();
  const Engine::UiRect* destination = Read(MoveTo).Get();
  if (rect == nullptr || destination == nullptr) {
    EndAction(true);
    return;
  }
  if (!Read(Animate)) {
    rect->SetAnchoredPosition(destination->AnchoredPosition());
    EndAction(true);
    return;
  }
  _routine = StartRoutine(MoveRoutine());
}

// Only an interruption stops the routine; otherwise it is finishing by itself. The handle is
// dropped both ways.
void MoveAnchorPosition::OnStop(bool interrupted) {
  if (interrupted && _routine) _routine.Stop();
  _routine = {};
}

Engine::Routine MoveAnchorPosition::MoveRoutine() {
  const Engine::Time& time = Owner()->GetTime();
  Engine::Ref<Engine::UiRect> rect = Read(RectTransform);
  const double startTime = time.GameTime();
  const double endTime = startTime + static_cast<double>(Read(Duration));
  const Engine::Vector2 start = rect->AnchoredPosition();
  const Engine::Vector2 distance = Read(MoveTo)->AnchoredPosition() - start;
  // The element can disappear between frames, so it is tested before each step; the action then
  // still ends with success.
  while (rect) {
    const double now = time.GameTime();
    const float duration = Read(Duration);
    // Duration is read again at each step; one changed to 0 (or less) meanwhile ends the move rather
    // than dividing by it, and one made shorter cannot carry the element past the destination.
    if (now < endTime && duration > 0.0f) {
      // Started at 10 with Duration 2, time 11 gives 0.5. With Duration cut to 0.5, the quotient 2
      // is clamped to 1.
      const float fraction = std::min(1.0f, static_cast<float>((now - startTime) / static_cast<double>(duration)));
      rect->SetAnchoredPosition(start + distance * fraction);
      co_await Engine::NextFrame();
      continue;
    }
    if (const Engine::UiRect* destination = Read(MoveTo).Get())
      rect->SetAnchoredPosition(destination->AnchoredPosition());
    break;
  }
  EndAction(true);
}
