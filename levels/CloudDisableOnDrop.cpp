/*
 * Merges two clouds on a drop: the target's parent node leads to the other cloud, the sizes pick
 * the survivor, and Grow updates its size, picture and graph variable.
 */
#include "levels/CloudDisableOnDrop.h"

#include "input/DragDropObject.h"
#include "input/DragDropTarget.h"

#include <algorithm>

void CloudDisableOnDrop::OnEnable() {
  if (DragDropObject* drag = _dragDropObject.Get()) Subscribe(drag->DroppedOnTarget, &CloudDisableOnDrop::Dropped);
}

void CloudDisableOnDrop::Dropped(DragDropObject& /*dragObject*/, DragDropTarget& dragTarget) {
  Engine::SceneNode* parent = dragTarget.Node().Parent();
  CloudDisableOnDrop* other = parent != nullptr ? parent->GetComponent<CloudDisableOnDrop>() : nullptr;
  // A cloud's own drop target must not count, or the cloud would swallow itself.
  if (other == nullptr || other == this) return;
  if (other->_size < _size) {
    Grow(other->_size);
    other->Node().SetActive(false);
  } else {
    other->Grow(_size);
    Node().SetActive(false);
  }
}

void CloudDisableOnDrop::Grow(int by) {
  _size += by;
  if (_image) _image->SetSprite(_spriteBig);
  if (_rt && _spriteBig) {
    // Without factors the merged picture keeps its own size.
    const int last = static_cast<int>(_sizes.size()) - 1;
    // Size n uses entry n − 1: with two factors, size 2 takes index 1, and size 5 is clamped to
    // index 1 as well.
    const float factor = last < 0 ? 1.0f : _sizes[static_cast<std::size_t>(std::clamp(_size - 1, 0, last))];
    const Engine::Vector2 size = _spriteBig->Size() * factor;
    _rt->SetSizeWithCurrentAnchors(Engine::Axis::Horizontal, size.x);
    _rt->SetSizeWithCurrentAnchors(Engine::Axis::Vertical, size.y);
  }
  if (_blackboard) _blackboard->SetParameter<int>(_sizeKey, _size);
}
