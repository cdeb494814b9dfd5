// DragDropAnimalTarget: the drop rectangle of one AnimalPlace. It takes only the place's own animal,
// and only from elsewhere; taking it swaps it with the animal standing in the place, which goes to
// the place the dropped animal came from. Both animals' drag objects then count their new spots as
// home, so a later miss sends each back there.
#pragma once

#include "input/DragDropRectTarget.h"
#include "levels/LevelsTypes.h"

namespace WhoWhere_78 {

class Animal;
class AnimalPlace;

class DragDropAnimalTarget : public DragDropRectTarget {
 public:
  /// Refuses (false) an object without an Animal, another place's animal, an animal already in this
  /// place, or one out of range; otherwise raises ObjectDropped, swaps and returns true.
  bool TryDropObject(DragDropObject& dragDropObject) override;

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  void Swap(Animal& animal);

  Engine::Ref<AnimalPlace> _animalPlace;
};

}  // namespace WhoWhere_78
