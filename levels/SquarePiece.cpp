/*
 * Runs the snap search after a drop. Dropped offers the drop to the pieces in turn, TryConnect
 * picks a slot for a group root, and ConnectAt hangs that root, with any pieces below it, under
 * the slot's root. Groups exist only as parent links in the scene, so GroupRoot works out
 * membership from the hierarchy each time.
 */
#include "levels/SquarePiece.h"

#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

namespace {
constexpr std::size_t PiecesInASquare = 4;
}  // namespace

Engine::SceneNode& SquarePiece::GroupRoot(Engine::SceneNode& node) {
  // A slot directly under a piece climbs to that piece and on to its group's root; a node whose
  // parent has no SquarePiece is its own root.
  Engine::SceneNode* root = &node;
  while (root->Parent() != nullptr && root->Parent()->GetComponent<SquarePiece>() != nullptr) root = root->Parent();
  return *root;
}

void SquarePiece::OnEnable() {
  if (DragDropObject* object = _dragDrop.Get()) Subscribe(object->DroppedOnTarget, &SquarePiece::Dropped);
}

void SquarePiece::Dropped(DragDropObject&, DragDropTarget&) {
  // The pieces on active nodes, found afresh: a piece may have joined a group since the last drop.
  const std::vector<SquarePiece*> pieces = GetWorld().Root().GetComponentsInChildren<SquarePiece>();
  std::vector<Engine::Ref<SquarePiece>> refs(pieces.begin(), pieces.end());
  for (const Engine::Ref<SquarePiece>& piece : refs)
    if (piece && piece->TryConnect(*this)) return;
}

bool SquarePiece::TryConnect(SquarePiece& dropped) {
  // ConnectAt uses _dragDrop without a test, so a null one has to stop here.
  if (!IsGroupRoot() || !_dragDrop) return false;
  for (const Engine::Ref<DragDropTarget>& ref : {_properTarget1, _properTarget2}) {
    DragDropTarget* slot = ref.Get();
    if (slot == nullptr) continue;
    if (&GroupRoot(slot->Node()) == &Node()) continue;  // a slot of its own group
    if (slot->CheckInRange(Engine::UiRect::Of(Node()).WorldPosition().XY(), _dragDrop->DropRange())) {
      ConnectAt(*slot, dropped);
      return true;
    }
  }
  return false;
}

void SquarePiece::ConnectAt(DragDropTarget& slot, SquarePiece& dropped) {
  Engine::SceneNode& root = GroupRoot(slot.Node());
  Engine::Log::Info("Connecting " + Node().Name() + " to root " + root.Name() + ", (target " + slot.Node().Name() +
                    ")");
  Engine::UiRect& rect = Engine::UiRect::Of(Node());
  rect.SetParent(&root, Engine::ParentMode::KeepWorldPosition);
  _dragDrop->SetEnabled(false);
  rect.SetWorldPosition(Engine::UiRect::Of(slot.Node()).WorldPosition());
  slot.Node().SetActive(false);
  // Two groups of two reach 2 + 2 = 4 and complete in one step.
  if (root.GetComponentsInChildren<SquarePiece>().size() == PiecesInASquare) dropped._onComplete.Invoke();
}

}  // namespace Vexalo
