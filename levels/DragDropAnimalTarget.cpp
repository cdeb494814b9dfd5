#include "levels/DragDropAnimalTarget.h"

#include "input/DragDropObject.h"
#include "levels/Animal.h"
#include "levels/AnimalPlace.h"

namespace WhoWhere_78 {

bool DragDropAnimalTarget::TryDropObject(DragDropObject& dragDropObject) {
  AnimalPlace* place = _animalPlace.Get();
  Animal* animal = dragDropObject.GetComponent<Animal>();
  if (place == nullptr || animal == nullptr) return false;
  if (animal != place->CorrectAnimal() || animal->CurrentPlace() == place) return false;
  if (!DragDropRectTarget::TryDropObject(dragDropObject)) return false;
  Swap(*animal);
  return true;
}

void DragDropAnimalTarget::Swap(Animal& animal) {
  AnimalPlace& place = *_animalPlace;
  Animal* other = place.CurrentAnimal();
  AnimalPlace* from = animal.CurrentPlace();
  if (other != nullptr && from != nullptr) from->SetAnimal(*other);
  place.SetAnimal(animal);
  // The drag objects are looked up after both moves: the place's own animal loses its drag object
  // only at the end of the frame, so both are still there to take their new homes.
  for (Animal* moved : {&animal, other})
    if (moved != nullptr)
      if (auto* drag = moved->GetComponent<DragDropObject>()) drag->ResetDefaultPosition();
}

}  // namespace WhoWhere_78
