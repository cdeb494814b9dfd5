#include "levels/LevelsTypes.h"

#include "levels/Ball.h"
#include "levels/CupItem.h"
#include "levels/CupMixer.h"
#include "levels/TapToWin.h"
#include "platform/content/Registry.h"
#include "platform/ui/UiTypes.h"

namespace Vexalo {

void RegisterLevelsTypes(Engine::Registry& registry) {
  registry.Component<TapToWin>("TapToWin").Method("OnClick", &TapToWin::OnClick);

  // The shell game.
  using namespace Level46;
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
}

}  // namespace Vexalo
