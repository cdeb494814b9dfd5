/*
 * Hides the button at each enable and lets OnFound reveal it; further finds only activate the same
 * node again.
 */
#include "levels/AppleFoundHandler.h"

namespace Level07 {

void AppleFoundHandler::OnEnable() {
  _targetSearchPoint = GetComponent<ImageDrawer::TargetSearchPoint>();
  if (Engine::Button* button = _button.Get()) button->Node().SetActive(false);
  if (ImageDrawer::TargetSearchPoint* point = _targetSearchPoint.Get())
    Subscribe(point->OnFound, &AppleFoundHandler::Found);
}

void AppleFoundHandler::Found() {
  if (Engine::Button* button = _button.Get()) button->Node().SetActive(true);
}

}  // namespace Level07
