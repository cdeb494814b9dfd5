// VibrationButton: the settings panel's vibration switch. OnClick flips the stored switch (0 → 1,
// anything else → 0). Unlike SoundButton, its `_off` node is visible exactly while vibration is ON
// (that button's artwork draws the "on" state on the node); refreshed before the first frame and
// after each click.
#pragma once

#include "persistence/Saves.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

namespace Vexalo {

class VibrationButton final : public Engine::Component {
 public:
  void OnClick() {
    auto& setting = Saves::VibrationSetting();
    setting.SetValue(setting.Value() == 0 ? 1 : 0);
    Refresh();
  }
  void SetOff(Engine::Ref<Engine::SceneNode> off) { _off = off; }

 protected:
  void Start() override { Refresh(); }

 private:
  friend struct SoundTypes;  // registers the editor-set fields with the content registry
  void Refresh() {
    if (_off) _off->SetActive(Saves::VibrationSetting().Value() == 1);
  }
  Engine::Ref<Engine::SceneNode> _off;
};

}  // namespace Vexalo
