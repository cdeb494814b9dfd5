/*
 * Links place and animal in both directions, then finishes the place if the animal is its own.
 */
#include "levels/AnimalPlace.h"

#include "input/DragDropObject.h"
#include "levels/Animal.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRect.h"

namespace WhoWhere_78 {

void AnimalPlace::SetAnimal(Animal& animal) {
  _currentAnimal = Engine::Ref<Animal>(&animal);
  if (Engine::SceneNode* spot = _animalPlaceTransform.Get())
    Engine::UiRect::Of(animal.Node()).SetWorldPosition(Engine::UiRect::Of(*spot).WorldPosition());
  // Recorded before the check below, so a wrong animal also knows its place.
  animal.SetPlace(*this);
  if (&animal != _correctAnimal.Get()) return;
  if (auto* drag = animal.GetComponent<DragDropObject>()) GetWorld().Destroy(*drag);
  if (Engine::SceneNode* mark = _correctObject.Get()) mark->SetActive(true);
  // Raised last, so listeners already find the mark shown.
  OnCorrectAnimalPlaced.Raise();
}

void AnimalPlace::OnEnable() {
  if (Animal* animal = _defaultAnimal.Get()) SetAnimal(*animal);
  if (Engine::SceneNode* mark = _correctObject.Get()) mark->SetActive(false);
}

}  // namespace WhoWhere_78
