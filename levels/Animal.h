// Animal: an animal of a "who lives where" level. It sits beside the animal's DragDropObject and
// remembers the place it stands in, so that a place taking it can send the animal it displaces to the
// place it came from.
#pragma once

#include "platform/scene/Component.h"

namespace WhoWhere_78 {

class AnimalPlace;

class Animal : public Engine::Component {
 public:
  /// The place the animal stands in (empty before any place has taken it).
  AnimalPlace* CurrentPlace() const { return _currentPlace.Get(); }
  /// Records the place the animal now stands in.
  void SetPlace(AnimalPlace& place);

 private:
  Engine::Ref<AnimalPlace> _currentPlace;
};

}  // namespace WhoWhere_78
