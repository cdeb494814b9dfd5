#include "levels/LevelsTypes.h"

#include "levels/AppleFallTarget.h"
#include "levels/AppleFoundHandler.h"
#include "levels/ApplesCounter.h"
#include "levels/Ball.h"
#include "levels/CollectAppleButton.h"
#include "levels/CupItem.h"
#include "levels/CupMixer.h"
#include "levels/DropAppleTask.h"
#include "levels/Line.h"
#include "levels/LoopCondition.h"
#include "levels/Pearl.h"
#include "levels/PearlDragHandler.h"
#include "levels/SquarePiece.h"
#include "levels/TapToWin.h"
#include "levels/WireConnect.h"
#include "platform/content/Registry.h"
#include "platform/graph/GraphTypes.h"
#include "platform/ui/UiTypes.h"

namespace Vexalo {

void RegisterLevelsTypes(Engine::Registry& registry) {
  registry.Component<TapToWin>("TapToWin").Method("OnClick", &TapToWin::OnClick);

  // The shell game.
  using Level46::Ball;
  using Level46::CupItem;
  using Level46::CupMixer;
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
  registry.Component<Line>("Line").Field("_rectTransform", &Line::_rectTransform).Field("_line", &Line::_line);
  registry.Component<PearlDragHandler>("PearlDragHandler")
      .Field("_fullScreen", &PearlDragHandler::_fullScreen)
      .Field("_linePrefab", &PearlDragHandler::_linePrefab)
      .Field("_lineRoot", &PearlDragHandler::_lineRoot)
      .Field("_pearl", &PearlDragHandler::_pearl);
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
  Engine::RegisterAction<DropAppleTask>(registry, "DropAppleTask").Field("apple", &DropAppleTask::apple);
  registry.Component<Level07::AppleFoundHandler>("AppleFoundHandler")
      .Field("_button", &Level07::AppleFoundHandler::_button);
}

}  // namespace Vexalo
