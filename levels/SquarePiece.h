// SquarePiece: one of four pieces that snap together into a square. When a piece is dropped (its
// DragDropObject reports a drop on one of its targets; which one does not matter), every piece of the
// scene is tried in turn until one connects: a piece that is still the root of its own group connects
// at the first of its two proper slots that belongs to another group and has the piece's node within
// its range (DragDropTarget::CheckInRange with the piece's world position and the piece's DropRange).
// A connected piece moves onto the slot, becomes a child of that group's root (keeping its place),
// can no longer be dragged, and the slot is taken (deactivated). A group that then holds exactly four
// pieces raises _onComplete of the piece whose drop started the search.
//
// _properTarget1 and _properTarget2 are the slots on other pieces where this piece fits; a slot of
// the piece's own group never takes it. A group's root is the piece that was never attached: it can
// still be dragged and carries its group.
#pragma once

#include "input/DragDropObject.h"
#include "input/DragDropTarget.h"
#include "levels/LevelsTypes.h"
#include "platform/content/ContentEvent.h"
#include "platform/scene/Component.h"

namespace Vexalo {

class SquarePiece final : public Engine::Component {
 public:
  /// The group root of `node`: climbing from it while the parent carries a SquarePiece.
  static Engine::SceneNode& GroupRoot(Engine::SceneNode& node);

  /// True when this piece is the root of its group (it has not been attached to another).
  bool IsGroupRoot() const { return &GroupRoot(Node()) == &Node(); }

 protected:
  void OnEnable() override;

 private:
  friend void RegisterLevelsTypes(Engine::Registry&);

  void Dropped(DragDropObject& object, DragDropTarget& target);
  /// Tries to connect this piece at one of its slots; true when it did.
  bool TryConnect(SquarePiece& dropped);
  void ConnectAt(DragDropTarget& slot, SquarePiece& dropped);

  Engine::Ref<DragDropObject> _dragDrop;
  Engine::Ref<DragDropTarget> _properTarget1;
  Engine::Ref<DragDropTarget> _properTarget2;
  Engine::ContentEvent<> _onComplete;
};

}  // namespace Vexalo
