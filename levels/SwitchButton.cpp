/*
 * Flips two nodes to opposite states; without _on, _off is hidden.
 */
#include "levels/SwitchButton.h"

void SwitchButton::OnClick() {
  const bool wasOn = _on && _on->ActiveSelf();
  if (_on) _on->SetActive(!wasOn);
  if (_off) _off->SetActive(wasOn);
}
