// AnimalPlace: one place of a "who lives where" level. An animal put in stands on
// _animalPlaceTransform; when it is the place's own animal the place is done: the animal can no
// longer be dragged, _correctObject is shown and OnCorrectAnimalPlaced is raised. When enabled the
// place takes its starting animal, _defaultAnimal, and hides the mark.
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace WhoWhere_78 {

class Animal;

class AnimalPlace : public Engine::Component {
 public:
  /// The place's own animal has been put in.
  Engine::Event<> OnCorrectAnimalPlaced;

  Animal* DefaultAnimal() const { return _defaultAnimal.Get(); }
  Animal* CorrectAnimal() const { return _correctAnimal.Get(); }
  Engine::SceneNode* AnimalPlaceTransform() const { return _animalPlaceTransform.Get(); }
  /// Who stands here now.
  Animal* CurrentAnimal() const { return _currentAnimal.Get(); }

  /// Puts `animal` here: moves it onto the spot and records the place on it. The place's own animal
  /// loses its DragDropObject (at the end of the frame), shows the mark and raises
  /// OnCorrectAnimalPlaced.
  void SetAnimal(Animal& animal);

 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  Engine::Ref<Animal> _defaultAnimal;
  Engine::Ref<Animal> _correctAnimal;
  Engine::Ref<Engine::SceneNode> _animalPlaceTransform;
  Engine::Ref<Engine::SceneNode> _correctObject;
  Engine::Ref<Animal> _currentAnimal;
};

}  // namespace WhoWhere_78
