// Bulk: a drag object whose drop on a target carrying a BulkTarget switches that target's sets of
// objects (BulkTarget.h). It uses the DragDropObject on its own node, looked up when enabled; drops
// on other targets are ignored.
#pragma once

#include "platform/scene/Component.h"

class DragDropObject;
class DragDropTarget;

class Bulk : public Engine::Component {
 protected:
  void OnEnable() override;

 private:
  void Dropped(DragDropObject& dragObject, DragDropTarget& dragTarget);

  Engine::Ref<DragDropObject> _dragDropObject;
};
