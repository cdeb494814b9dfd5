#include "levels/DifferenceClickArea.h"

#include "platform/ui/Button.h"

void DifferenceClickArea::OnEnable() {
  if (Engine::SceneNode* mark = _activatedObject.Get()) mark->SetActive(false);
}

void DifferenceClickArea::OnClick() {
  // A disabled button takes no taps, but content or a script may still call this: a found difference
  // stays found once.
  if (_found) return;
  Mark();
  if (DifferenceClickArea* opposite = _oppositeArea.Get()) opposite->Found();
  OnClicked.Raise();
}

void DifferenceClickArea::Found() { Mark(); }

void DifferenceClickArea::Mark() {
  _found = true;
  if (auto* button = GetComponent<Engine::Button>()) button->SetEnabled(false);
  if (Engine::SceneNode* mark = _activatedObject.Get()) mark->SetActive(true);
}
