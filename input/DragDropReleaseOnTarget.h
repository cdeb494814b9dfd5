// DragDropReleaseOnTarget: when its node's DragDropObject is dropped on any target, sends the object
// back to its start: the drop counts (the target and the level logic have been told), the picture
// returns.
#pragma once

#include "input/DropReaction.h"

class DragDropReleaseOnTarget : public DropReaction {
 protected:
  void OnDroppedOnTarget(DragDropObject& dragObject, DragDropTarget& dragTarget) override;
};
