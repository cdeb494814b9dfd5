#include "levels/LevelsTypes.h"

#include "input/DragDropObject.h"
#include "levels/Animal.h"
#include "levels/AnimalPlace.h"
#include "levels/BanditCar.h"
#include "levels/BulbRubPosition.h"
#include "levels/Bulk.h"
#include "levels/BulkTarget.h"
#include "levels/CageBar.h"
#include "levels/ChangeTextValueButton.h"
#include "levels/CloudDisableOnDrop.h"
#include "levels/DifferenceClickArea.h"
#include "levels/DragDropAnimalTarget.h"
#include "levels/FakeLookingGlass.h"
#include "levels/GiraffeHeadDrag.h"
#include "levels/Level40Strawberry.h"
#include "levels/Level58Bunny.h"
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

  // Hold, drag and rub levels.
  registry.Component<::BanditCar>("BanditCar")
      .Field("_policeSwipe", &::BanditCar::_policeSwipe)
      .Field("_banditRt", &::BanditCar::_banditRt)
      .Field("_policeRt", &::BanditCar::_policeRt)
      .Field("_resetPosition", &::BanditCar::_resetPosition)
      .Field("_mistake", &::BanditCar::_mistake)
      .Field("_returnTiming", &::BanditCar::_returnTiming);
  registry.Component<::CageBar>("CageBar")
      .Field("_bar1", &::CageBar::_bar1)
      .Field("_bar2", &::CageBar::_bar2)
      .Field("_bar1Straight", &::CageBar::_bar1Straight)
      .Field("_bar1Bent", &::CageBar::_bar1Bent)
      .Field("_bar2Straight", &::CageBar::_bar2Straight)
      .Field("_bar2Bent", &::CageBar::_bar2Bent)
      .Field("_bendPart", &::CageBar::_bendPart);
  registry.Component<::GiraffeHeadDrag>("GiraffeHeadDrag")
      .Field("_fullscreenRt", &::GiraffeHeadDrag::_fullscreenRt)
      .Field("_head", &::GiraffeHeadDrag::_head)
      .Field("_bodyMask", &::GiraffeHeadDrag::_bodyMask)
      .Field("_topPosition", &::GiraffeHeadDrag::_topPosition)
      .Field("_bottomPosition", &::GiraffeHeadDrag::_bottomPosition)
      .Field("_topMaskHeight", &::GiraffeHeadDrag::_topMaskHeight)
      .Field("_blackboard", &::GiraffeHeadDrag::_blackboard)
      .Field("_headVariableKey", &::GiraffeHeadDrag::_headVariableKey);
  registry.Component<::Level40Strawberry>("Level40Strawberry")
      .Field("_timeToMeltStep", &::Level40Strawberry::_timeToMeltStep)
      .Field("_sizes", &::Level40Strawberry::_sizes)
      .Field("_rt", &::Level40Strawberry::_rt)
      .Field("_onMelt", &::Level40Strawberry::_onMelt);
  registry.Component<::Level58Bunny>("Level58Bunny")
      .Field("_progressPanel", &::Level58Bunny::_progressPanel)
      .Field("_fillImage", &::Level58Bunny::_fillImage)
      .Field("_timeToHide", &::Level58Bunny::_timeToHide)
      .Field("_onHide", &::Level58Bunny::_onHide);
  registry.Component<::FakeLookingGlass>("FakeLookingGlass")
      .Field("_lookingGlass", &::FakeLookingGlass::_lookingGlass)
      .Field("_fullscreen", &::FakeLookingGlass::_fullscreen)
      .Field("_mistakeMarker", &::FakeLookingGlass::_mistakeMarker)
      .Field("_mistakePoint", &::FakeLookingGlass::_mistakePoint);
  registry.Component<::BulbRubPosition>("BulbRubPosition")
      .Field("_minPosition", &::BulbRubPosition::_minPosition)
      .Field("_maxPosition", &::BulbRubPosition::_maxPosition)
      .Field("_rt", &::BulbRubPosition::_rt)
      .Field("_rub", &::BulbRubPosition::_rub);
}

}  // namespace Vexalo
