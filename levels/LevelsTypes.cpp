/*
 * Tells the content registry, type by type, which names content may use and which members those
 * names reach. An entry is a chain: Component names the type, then Field and Method tie strings to
 * member pointers. The two graph tasks go through RegisterCondition and RegisterAction instead.
 * The compiler does not compare the strings with the members, so renaming a member in C++ leaves
 * its content name as it was.
 */
#include "levels/LevelsTypes.h"

#include "input/DragDropObject.h"
#include "levels/Animal.h"
#include "levels/AnimalPlace.h"
#include "levels/AppleFallTarget.h"
#include "levels/AppleFoundHandler.h"
#include "levels/ApplesCounter.h"
#include "levels/Ball.h"
#include "levels/BanditCar.h"
#include "levels/BulbRubPosition.h"
#include "levels/Bulk.h"
#include "levels/BulkTarget.h"
#include "levels/CageBar.h"
#include "levels/ChangeTextValueButton.h"
#include "levels/CloudDisableOnDrop.h"
#include "levels/CollectAppleButton.h"
#include "levels/CupItem.h"
#include "levels/CupMixer.h"
#include "levels/DifferenceClickArea.h"
#include "levels/DragDropAnimalTarget.h"
#include "levels/DropAppleTask.h"
#include "levels/FakeLookingGlass.h"
#include "levels/GiraffeHeadDrag.h"
#include "levels/Level40Strawberry.h"
#include "levels/Level58Bunny.h"
#include "levels/Line.h"
#include "levels/LoopCondition.h"
#include "levels/Pearl.h"
#include "levels/PearlDragHandler.h"
#include "levels/SquarePiece.h"
#include "levels/SwitchButton.h"
#include "levels/TapToWin.h"
#include "levels/WireConnect.h"
#include "platform/content/Registry.h"
#include "platform/graph/GraphTypes.h"
#include "platform/ui/UiTypes.h"

namespace Vexalo {

// A new component needs its header included above, an entry here and, if it registers private
// members, a friend declaration of this function, as Line and Level58Bunny have. Types written
// with a leading :: are looked up from the global namespace rather than from Vexalo.
void RegisterLevelsTypes(Engine::Registry& registry) {
  // One callable method and no field, so this entry gives content nothing to set.
  registry.Component<TapToWin>("TapToWin").Method("OnClick", &TapToWin::OnClick);

  // Drop and tap levels.
  registry.Component<WhoWhere_78::Animal>("Animal");
  registry.Component<WhoWhere_78::AnimalPlace>("AnimalPlace")
      .Field("_defaultAnimal", &WhoWhere_78::AnimalPlace::_defaultAnimal)
      .Field("_correctAnimal", &WhoWhere_78::AnimalPlace::_correctAnimal)
      .Field("_animalPlaceTransform", &WhoWhere_78::AnimalPlace::_animalPlaceTransform)
      .Field("_correctObject", &WhoWhere_78::AnimalPlace::_correctObject);
  // _rectTransform is inherited rather than declared by this class, yet it is listed in this
  // type's own chain along with _animalPlace. Implements records the component under its base type
  // DragDropTarget as well as under its own name.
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
  // Registers the name alone: no field to set and no method to call.
  registry.Component<::Bulk>("Bulk");
  registry.Component<::BulkTarget>("BulkTarget")
      .Field("_bindObjectsToActivate", &::BulkTarget::_bindObjectsToActivate)
      .Field("_bindObjectsToDiactivate", &::BulkTarget::_bindObjectsToDiactivate)
      .Method("Activate", &::BulkTarget::Activate);
  // _oppositeArea has to be set on both areas of a pair, because a tap follows only the tapped
  // area's own reference. Found has no entry here; it is reached through the other area's OnClick.
  registry.Component<::DifferenceClickArea>("DifferenceClickArea")
      .Field("_activatedObject", &::DifferenceClickArea::_activatedObject)
      .Field("_oppositeArea", &::DifferenceClickArea::_oppositeArea)
      .Method("OnClick", &::DifferenceClickArea::OnClick);
  // Fields but no method: content can set this component up, but this entry gives it nothing to
  // call by name.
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
  // Only the two end positions and the mask's top height are set in content. The drag lengths and
  // the mask's height at rest have no entry because Measure derives them, so they cannot disagree
  // with these values.
  registry.Component<::GiraffeHeadDrag>("GiraffeHeadDrag")
      .Field("_fullscreenRt", &::GiraffeHeadDrag::_fullscreenRt)
      .Field("_head", &::GiraffeHeadDrag::_head)
      .Field("_bodyMask", &::GiraffeHeadDrag::_bodyMask)
      .Field("_topPosition", &::GiraffeHeadDrag::_topPosition)
      .Field("_bottomPosition", &::GiraffeHeadDrag::_bottomPosition)
      .Field("_topMaskHeight", &::GiraffeHeadDrag::_topMaskHeight)
      .Field("_blackboard", &::GiraffeHeadDrag::_blackboard)
      .Field("_headVariableKey", &::GiraffeHeadDrag::_headVariableKey);
  // The length and order of _sizes set the course of the level: entry 0 is the starting scale, and
  // with four entries the fourth growth step invokes _onMelt. The current step has no entry, so it
  // starts from the member's own initial value, 0.
  registry.Component<::Level40Strawberry>("Level40Strawberry")
      .Field("_timeToMeltStep", &::Level40Strawberry::_timeToMeltStep)
      .Field("_sizes", &::Level40Strawberry::_sizes)
      .Field("_rt", &::Level40Strawberry::_rt)
      .Field("_onMelt", &::Level40Strawberry::_onMelt);
  // _timeToHide is a divisor in Level58Bunny::Update and must be above zero. It is in seconds of
  // game time: with 2, a hold of one second fills half the image.
  registry.Component<::Level58Bunny>("Level58Bunny")
      .Field("_progressPanel", &::Level58Bunny::_progressPanel)
      .Field("_fillImage", &::Level58Bunny::_fillImage)
      .Field("_timeToHide", &::Level58Bunny::_timeToHide)
      .Field("_onHide", &::Level58Bunny::_onHide);
  // The references work in pairs: the glass is moved only when both _lookingGlass and _fullscreen
  // are set, and the marker is shown only when both _mistakeMarker and _mistakePoint are.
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

  // The shell game.
  using Level46::Ball;
  using Level46::CupItem;
  using Level46::CupMixer;
  // The using-declarations above bring the three Level46 types into this function, so these
  // entries need no qualifier.
  registry.Component<Ball>("Ball");
  registry.Component<CupItem>("CupItem")
      .Field("_offsetAnimationCurve", &CupItem::_offsetAnimationCurve)
      .Field("_maxOffset", &CupItem::_maxOffset)
      .Field("_imageTransform", &CupItem::_imageTransform)
      .Field("_button", &CupItem::_button)
      .Field("_ballTransform", &CupItem::_ballTransform)
      .Method("OnClicked", &CupItem::OnClicked)
      .Method("Activate", &CupItem::Activate)
      .Method("Diactivate", &CupItem::Diactivate);
  // The seven methods are registered one by one; a further step that content should call needs its
  // own Method line. _ballTransform is registered here and on CupItem, as two separate fields.
  registry.Component<CupMixer>("CupMixer")
      .Field("_blackboard", &CupMixer::_blackboard)
      .Field("_cupItems", &CupMixer::_cupItems)
      .Field("_duration", &CupMixer::_duration)
      .Field("_count", &CupMixer::_count)
      .Field("_ballTransform", &CupMixer::_ballTransform)
      .Field("_userMistakeMarker", &CupMixer::_userMistakeMarker)
      .Method("HideBall", &CupMixer::HideBall)
      .Method("Mix", &CupMixer::Mix)
      .Method("ActivateItems", &CupMixer::ActivateItems)
      .Method("DiactivateItems", &CupMixer::DiactivateItems)
      .Method("OpenWinCup", &CupMixer::OpenWinCup)
      .Method("ReplaceToWin", &CupMixer::ReplaceToWin)
      .Method("ShowMistake", &CupMixer::ShowMistake);

  // Connect-the-dots, square pieces and the wire press.
  registry.Component<Pearl>("Pearl")
      .Field("_rectTransform", &Pearl::_rectTransform)
      .Field("_neighbors", &Pearl::_neighbors)
      .Field("_dropRange", &Pearl::_dropRange);
  // Both fields are references to a UiRect, so swapping the two member pointers would still
  // compile. _rectTransform is the root that is moved and turned, _line the body whose width is
  // set.
  registry.Component<Line>("Line").Field("_rectTransform", &Line::_rectTransform).Field("_line", &Line::_line);
  // _pearl is both the dot where a drag starts and the one that closes the loop. Without
  // _linePrefab or _lineRoot no line is made and an error is logged, though dots are still
  // connected.
  registry.Component<PearlDragHandler>("PearlDragHandler")
      .Field("_fullScreen", &PearlDragHandler::_fullScreen)
      .Field("_linePrefab", &PearlDragHandler::_linePrefab)
      .Field("_lineRoot", &PearlDragHandler::_lineRoot)
      .Field("_pearl", &PearlDragHandler::_pearl);
  // Here Pearl is the condition's graph parameter, which refers to a PearlDragHandler, not the
  // Pearl component registered above.
  Engine::RegisterCondition<LoopCondition>(registry, "LoopCondition").Field("Pearl", &LoopCondition::Pearl);
  registry.Component<SquarePiece>("SquarePiece")
      .Field("_dragDrop", &SquarePiece::_dragDrop)
      .Field("_properTarget1", &SquarePiece::_properTarget1)
      .Field("_properTarget2", &SquarePiece::_properTarget2)
      .Field("_onComplete", &SquarePiece::_onComplete);
  registry.Component<WireConnect>("WireConnect")
      .Field("_blackboard", &WireConnect::_blackboard)
      .Field("_wiresVariableKey", &WireConnect::_wiresVariableKey);

  // Apples: falling, collected by a tap, counted in a row; one hidden under a scratch-off picture.
  registry.Component<AppleFallTarget>("AppleFallTarget")
      .Field("_targetPosition", &AppleFallTarget::_targetPosition)
      .Field("_rectTransform", &AppleFallTarget::_rectTransform)
      .Field("_collectButton", &AppleFallTarget::_collectButton)
      .Field("_duration", &AppleFallTarget::_duration);
  registry.Component<CollectAppleButton>("CollectAppleButton")
      .Field("_blackboard", &CollectAppleButton::_blackboard)
      .Field("_applesVarName", &CollectAppleButton::_applesVarName)
      .Field("_counter", &CollectAppleButton::_counter)
      .Field("_rt", &CollectAppleButton::_rt)
      .Field("_rotation", &CollectAppleButton::_rotation)
      .Field("_scale", &CollectAppleButton::_scale)
      .Method("ClickHandler", &CollectAppleButton::ClickHandler);
  registry.Component<ApplesCounter>("ApplesCounter")
      .Field("_apples", &ApplesCounter::_apples)
      .Field("_duration", &ApplesCounter::_duration);
  // The parameter is a public member, so DropAppleTask needs no friend declaration for this entry.
  Engine::RegisterAction<DropAppleTask>(registry, "DropAppleTask").Field("apple", &DropAppleTask::apple);
  registry.Component<Level07::AppleFoundHandler>("AppleFoundHandler")
      .Field("_button", &Level07::AppleFoundHandler::_button);
}

}  // namespace Vexalo
