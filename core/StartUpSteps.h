// The start-up steps the loading sequence plays (besides the consent step of the device services):
//   OpenPanel             opens _panelId on the panel stack, waits one frame;
//   SetActiveObject       sets every node of _objects active or inactive (_setActive), waits one frame;
//   StartGameFromLoading  starts the game: on the first launch of the installation it stores the
//                         vibration default (on when the device's API level is above 25) and the
//                         starting coins (GameSettings::InitCoins) and raises OnPlayLevel, straight
//                         into the first level; on every later launch it raises OnMainMenu. When the
//                         first level does not load (the loading panel is still on top), it logs
//                         that and raises OnMainMenu too, so the player is never left on the
//                         loading panel. Then it waits one frame. It belongs last in the list.
// Steps are plain objects of the scene file: {"type": "OpenPanel", "_panelId": "MainMenu"}.
#pragma once

#include "core/ISequence.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneNode.h"
#include "ui/PanelId.h"

#include <vector>

namespace Vexalo {

class OpenPanel final : public ISequence {
 public:
  OpenPanel() = default;
  explicit OpenPanel(Modules::UI::PanelId panelId) : _panelId(panelId) {}
  void Init() override {}
  Engine::Routine Do() override;

 private:
  friend struct CoreTypes;  // registers the editor-set fields with the content registry
  Modules::UI::PanelId _panelId = Modules::UI::PanelId::Loading;
};

class SetActiveObject final : public ISequence {
 public:
  SetActiveObject() = default;
  SetActiveObject(std::vector<Engine::Ref<Engine::SceneNode>> objects, bool setActive)
      : _objects(std::move(objects)), _setActive(setActive) {}
  void Init() override {}
  Engine::Routine Do() override;

 private:
  friend struct CoreTypes;
  std::vector<Engine::Ref<Engine::SceneNode>> _objects;
  bool _setActive = false;
};

class StartGameFromLoading final : public ISequence {
 public:
  /// Above this device API level the first launch turns vibration on.
  static constexpr int VibrationApiLevel = 25;

  void Init() override {}
  Engine::Routine Do() override;
};

}  // namespace Vexalo
