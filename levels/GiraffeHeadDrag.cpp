/*
 * Maps the finger's height to a point on the head's line and sizes the neck mask by the same
 * fraction. Measure fills in the heights and lengths that OnDrag and Stretch divide by, so both
 * rely on it having run.
 */
#include "levels/GiraffeHeadDrag.h"

#include "input/FingerPoint.h"

#include <algorithm>

void GiraffeHeadDrag::Start() { StartRoutine(Measure()); }

Engine::Routine GiraffeHeadDrag::Measure() {
  co_await Engine::NextFrame();
  if (_fullscreenRt) _heightRt = _fullscreenRt->GetRect().height;
  _heightScreen = static_cast<float>(Vexalo::PlayAreaSizeOf(GetWorld()).y);
  _dragLengthY = _topPosition.y - _bottomPosition.y;
  _dragLengthX = _topPosition.x - _bottomPosition.x;
  // The mask loses as much height as the head comes down: 500 at the top with a rise of 300 leaves
  // 200 at rest.
  _bottomMaskHeight = _topMaskHeight - _dragLengthY;
  _headVariable = _blackboard && _blackboard->GetParameter<float>(_headVariableKey).has_value();
}

void GiraffeHeadDrag::OnDrag(const Engine::PointerEvent& event) {
  if (!_head) return;
  const float pointerY = event.Position.y - Vexalo::PlayAreaOriginOf(GetWorld()).y;
  // The finger's share of the play area, less the head's anchor, is scaled to the full-screen
  // rectangle: 1000 * (0.75 - 0.5) = 250, then clamped to the line.
  const float y =
      std::clamp(_heightRt * (pointerY / _heightScreen - _head->AnchorMin().y), _bottomPosition.y, _topPosition.y);
  const float f = (y - _bottomPosition.y) / _dragLengthY;
  _head->SetAnchoredPosition({_bottomPosition.x + f * _dragLengthX, y});
  if (_bodyMask) _bodyMask->SetSizeWithCurrentAnchors(Engine::Axis::Vertical, _bottomMaskHeight + f * _dragLengthY);
}

float GiraffeHeadDrag::Stretch() const {
  return _head ? (_head->AnchoredPosition().y - _bottomPosition.y) / _dragLengthY : 0.0f;
}

void GiraffeHeadDrag::OnEndDrag(const Engine::PointerEvent& /*event*/) {
  if (_headVariable) _blackboard->SetParameter<float>(_headVariableKey, Stretch());
}
