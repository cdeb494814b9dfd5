/*
 * Stores a reference to the place that last took the animal.
 */
#include "levels/Animal.h"

#include "levels/AnimalPlace.h"

namespace WhoWhere_78 {

void Animal::SetPlace(AnimalPlace& place) { _currentPlace = Engine::Ref<AnimalPlace>(&place); }

}  // namespace WhoWhere_78
