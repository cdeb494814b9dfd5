#include "levels/LevelsTypes.h"

#include "input/DragDropObject.h"
#include "levels/Animal.h"
#include "levels/AnimalPlace.h"
#include "levels/Bulk.h"
#include "levels/BulkTarget.h"
#include "levels/ChangeTextValueButton.h"
#include "levels/CloudDisableOnDrop.h"
#include "levels/DifferenceClickArea.h"
#include "levels/DragDropAnimalTarget.h"
#include "levels/SwitchButton.h"
#include "levels/TapToWin.h"
#include "platform/content/Registry.h"
#include "platform/ui/UiTypes.h"

namespace Vexalo {

void RegisterLevelsTypes(Engine::Registry& registry) {
  registry.Component<TapToWin>("TapToWin").Method("OnClick", &TapToWin::OnClick);

  // Drop and tap levels.
  registry.Component<WhoWhere_78::Animal>("Animal");
  registry.Component<WhoWhere_78::AnimalPlace>("AnimalPlace")
      .Field("_defaultAnimal", &WhoWhere_78::AnimalPlace::_defaultAnimal)
      .Field("_correctAnimal", &WhoWhere_78::AnimalPlace::_correctAnimal)
      .Field("_animalPlaceTransform", &WhoWhere_78::AnimalPlace::_animalPlaceTransform)
      .Field("_correctObject", &WhoWhere_78::AnimalPlace::_correctObject);
  registry.Component<WhoWhere_78::DragDropAnimalTarget>("DragDropAnimalTarget")
      .Field("_rectTransform", &WhoWhere_78::DragDropAnimalTarget::_rectTransform)
      .Field("_animalPlace", &WhoWhere_78::DragDropAnimalTarget::_animalPlace)
      .Implements<::DragDropTarget>("DragDropTarget");
  registry.Component<::CloudDisableOnDrop>("CloudDisableOnDrop")
      .Field("_dragDropObject", &::CloudDisableOnDrop::_dragDropObject)
      .Field("_rt", &::CloudDisableOnDrop::_rt)
      .Field("_image", &::CloudDisableOnDrop::_image)
      .Field("_sizes", &::CloudDisableOnDrop::_sizes)
      .Field("_spriteBig", &::CloudDisableOnDrop::_spriteBig)
      .Field("_blackboard", &::CloudDisableOnDrop::_blackboard)
      .Field("_sizeKey", &::CloudDisableOnDrop::_sizeKey);
  registry.Component<::Bulk>("Bulk");
  registry.Component<::BulkTarget>("BulkTarget")
      .Field("_bindObjectsToActivate", &::BulkTarget::_bindObjectsToActivate)
      .Field("_bindObjectsToDiactivate", &::BulkTarget::_bindObjectsToDiactivate)
      .Method("Activate", &::BulkTarget::Activate);
  registry.Component<::DifferenceClickArea>("DifferenceClickArea")
      .Field("_activatedObject", &::DifferenceClickArea::_activatedObject)
      .Field("_oppositeArea", &::DifferenceClickArea::_oppositeArea)
      .Method("OnClick", &::DifferenceClickArea::OnClick);
  registry.Component<::ChangeTextValueButton>("ChangeTextValueButton")
      .Field("_label", &::ChangeTextValueButton::_label)
      .Field("_deltaValue", &::ChangeTextValueButton::_deltaValue);
  registry.Component<::SwitchButton>("SwitchButton")
      .Field("_on", &::SwitchButton::_on)
      .Field("_off", &::SwitchButton::_off)
      .Method("OnClick", &::SwitchButton::OnClick);
}

}  // namespace Vexalo
