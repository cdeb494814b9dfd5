// TipComponent: one row of the tips pop-up: the tip's number, its text, and the cover laid over a
// tip that has not been revealed yet.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class TipComponent final : public Engine::Component {
 public:
  /// The row's rectangle; may be unset (the tips pop-up then moves the row's own rectangle).
  Engine::UiRect* RectTransform() const { return _rectTransform.Get(); }
  /// The label that reads "Tip #N:"; may be unset.
  Engine::TextLabel* TipNumber() const { return _tipNumber.Get(); }
  /// The label that shows the tip's text; may be unset.
  Engine::TextLabel* TipInfo() const { return _tipInfo.Get(); }

  /// Covers the tip (true) or uncovers it (false): sets the cover node active or inactive.
  void HideTip(bool hide);
  /// Whether the cover node is active (false without one).
  bool IsHidden() const { return _hideTip && _hideTip->ActiveSelf(); }

  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::UiRect> rect, Engine::Ref<Engine::TextLabel> tipNumber,
                 Engine::Ref<Engine::TextLabel> tipInfo, Engine::Ref<Engine::SceneNode> hideTip) {
    _rectTransform = rect;
    _tipNumber = tipNumber;
    _tipInfo = tipInfo;
    _hideTip = hideTip;
  }

 private:
  friend struct GameScreenTypes;  // registers the editor-set fields with the content registry
  Engine::Ref<Engine::UiRect> _rectTransform;
  Engine::Ref<Engine::TextLabel> _tipNumber;
  Engine::Ref<Engine::TextLabel> _tipInfo;
  Engine::Ref<Engine::SceneNode> _hideTip;
};

}  // namespace Vexalo
