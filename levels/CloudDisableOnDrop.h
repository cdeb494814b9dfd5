// CloudDisableOnDrop: a cloud of a "merge the clouds" level. Dropped on another cloud (its drop
// targets are child nodes of the other clouds), the bigger of the two swallows the smaller; on equal
// sizes the cloud dropped on survives. The survivor grows by the swallowed cloud's size, takes the
// merged cloud's picture _spriteBig at the size factor _sizes gives for its new size (the last entry
// for sizes beyond the list), and reports its size to the int graph variable _sizeKey; the swallowed
// cloud's node is switched off for good. Targets whose parent is not a cloud are ignored.
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/graph/GraphOwner.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRect.h"

#include <memory>
#include <string>
#include <vector>

class DragDropObject;
class DragDropTarget;

class CloudDisableOnDrop : public Engine::Component {
 public:
  /// How many clouds this one is made of (1 until it swallows another).
  int Size() const { return _size; }

 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  void Dropped(DragDropObject& dragObject, DragDropTarget& dragTarget);
  void Grow(int by);

  int _size = 1;
  Engine::Ref<DragDropObject> _dragDropObject;
  Engine::Ref<Engine::UiRect> _rt;
  Engine::Ref<Engine::Image> _image;
  std::vector<float> _sizes;
  std::shared_ptr<const Engine::Sprite> _spriteBig;
  Engine::Ref<Engine::GraphOwner> _blackboard;
  std::string _sizeKey;
};
