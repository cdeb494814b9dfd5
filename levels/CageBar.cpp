/*
 * Re-evaluates both bars on a drag event of either one, and latches _complete when both are bent
 * at the same moment.
 */
#include "levels/CageBar.h"

void CageBar::OnEnable() {
  // Completion is final, so enabling the node again must not reconnect the bars.
  if (_complete) return;
  if (_bar1) _bar1Dragged = _bar1->OnDragged.Add(this, &CageBar::Dragged);
  if (_bar2) _bar2Dragged = _bar2->OnDragged.Add(this, &CageBar::Dragged);
}

void CageBar::OnDisable() {
  _bar1Dragged.Disconnect();
  _bar2Dragged.Disconnect();
}

bool CageBar::ShowBent(const PersistentSwipe& bar, float bendPart, Engine::SceneNode* straight,
                       Engine::SceneNode* bent) {
  const bool isBent = bar.SwipePart() > bendPart;
  if (bent != nullptr) bent->SetActive(isBent);
  if (straight != nullptr) straight->SetActive(!isBent);
  return isBent;
}

void CageBar::Dragged(float /*swipePart*/) {
  if (_complete || !_bar1 || !_bar2) return;
  // Both calls run before the test, so each bar's look is refreshed even if the other is straight.
  const bool bent1 = ShowBent(*_bar1, _bendPart, _bar1Straight.Get(), _bar1Bent.Get());
  const bool bent2 = ShowBent(*_bar2, _bendPart, _bar2Straight.Get(), _bar2Bent.Get());
  if (!bent1 || !bent2) return;
  _complete = true;
  _bar1Dragged.Disconnect();
  _bar2Dragged.Disconnect();
}
