// SettingSwitchButton: the shared part of the settings panel's switches (sound, vibration). OnClick
// flips the stored switch (0 → 1, anything else → 0); the `_off` node's visibility follows the
// switch, refreshed before the first frame and after each click. Each switch says which preference
// it flips and when its `_off` node shows.
#pragma once

#include "persistence/PrefsNumber.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

namespace Vexalo {

class SettingSwitchButton : public Engine::Component {
 public:
  void OnClick() {
    auto& setting = Setting();
    setting.SetValue(setting.Value() == 0 ? 1 : 0);
    Refresh();
  }
  void SetOff(Engine::Ref<Engine::SceneNode> off) { _off = off; }

 protected:
  /// The preference this switch flips.
  virtual Modules::Saves::PrefsInt& Setting() const = 0;
  /// Whether the `_off` node shows for this stored value.
  virtual bool ShowsOffNode(std::int32_t value) const = 0;

  void Start() override { Refresh(); }

 private:
  friend struct SoundTypes;  // registers the editor-set fields with the content registry
  void Refresh() {
    if (_off) _off->SetActive(ShowsOffNode(Setting().Value()));
  }
  Engine::Ref<Engine::SceneNode> _off;
};

}  // namespace Vexalo
