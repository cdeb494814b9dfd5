/*
 * Latches a checker's success event for polling; the handler stays connected after the first
 * success, so later ones just set the latch again.
 */
#include "logic/DrawSwipeCondition.h"

namespace Vexalo {

void DrawSwipeCondition::OnEnable() {
  _subscription.Disconnect();
  if (SwipeDrawCheckerBase* checker = Read(SwipeChecker).Get())
    _subscription = checker->OnSuccess.Add(this, &DrawSwipeCondition::Succeeded);
}

void DrawSwipeCondition::OnDisable() { _subscription.Disconnect(); }

void DrawSwipeCondition::Succeeded() { _triggered = true; }

bool DrawSwipeCondition::OnCheck() { return _triggered; }

}  // namespace Vexalo
