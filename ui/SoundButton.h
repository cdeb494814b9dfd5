// SoundButton: the settings panel's sound switch. OnClick flips the stored switch (0 → 1, anything
// else → 0); the `_off` node is visible exactly while sound is off, refreshed before the first frame
// and after each click.
#pragma once

#include "persistence/Saves.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

namespace Vexalo {

class SoundButton final : public Engine::Component {
 public:
  void OnClick() {
    auto& setting = Saves::SoundSetting();
    setting.SetValue(setting.Value() == 0 ? 1 : 0);
    Refresh();
  }
  void SetOff(Engine::Ref<Engine::SceneNode> off) { _off = off; }

 protected:
  void Start() override { Refresh(); }

 private:
  friend struct SoundTypes;  // registers the editor-set fields with the content registry
  void Refresh() {
    if (_off) _off->SetActive(Saves::SoundSetting().Value() == 0);
  }
  Engine::Ref<Engine::SceneNode> _off;
};

}  // namespace Vexalo
