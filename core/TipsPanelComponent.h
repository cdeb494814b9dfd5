// TipsPanelComponent: the tips pop-up (PanelId::Tips). It lists every tip of the level, one row per
// tip laid out `_tipStep` units below the previous one, the revealed ones with their text and the
// others covered, and offers a rewarded video for one more tip while a covered one remains.
//
// Data (from the game screen): the level's hints (std::vector<Engine::LocalizedText>) and the index
// of the last tip to reveal (std::int32_t; -1 reveals none). Without a hints list it logs
// "Tips doesn't exist" and shows nothing.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/ui/UiRect.h"
#include "ui/PanelInterfaces.h"

#include <memory>
#include <string_view>

namespace Vexalo {

class TipsPanelComponent final : public Engine::Component, public Modules::UI::IDataConsumer {
 public:
  /// A row's number: the translation key, its "{0}" the tip's number from 1, and the English text
  /// for a world without tables.
  static constexpr std::string_view TipNumberKey = "tip_number";
  static constexpr std::string_view TipNumberText = "Tip #{0}:";

  /// Grows the frame for the tips beyond the first, builds the rows and shows the watch button
  /// while a covered tip remains.
  void SetData(const Modules::UI::IDataProvider& data) override;

  /// Bound to the watch button: asks for a rewarded video (placement Tips). Its reward step raises
  /// OnTipFree (the game screen reveals one more tip) and closes this pop-up if it is still open.
  void TipFree();
  /// Bound to the OK button: destroys the pop-up's node.
  void Close();

  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::UiRect> frame, Engine::Ref<Engine::SceneNode> tipsContainer,
                 std::shared_ptr<const Engine::Template> tip, Engine::Ref<Engine::SceneNode> watchButton,
                 Engine::Ref<Engine::SceneNode> okButton, float tipStep = 150.0f) {
    _rectTransform = frame;
    _tipsContainer = tipsContainer;
    _tip = std::move(tip);
    _watchButton = watchButton;
    _okButton = okButton;
    _tipStep = tipStep;
  }

 private:
  friend struct GameScreenTypes;  // registers the editor-set fields with the content registry
  Engine::Ref<Engine::UiRect> _rectTransform;
  Engine::Ref<Engine::SceneNode> _tipsContainer;
  std::shared_ptr<const Engine::Template> _tip;
  float _tipStep = 150.0f;
  Engine::Ref<Engine::SceneNode> _watchButton;
  Engine::Ref<Engine::SceneNode> _okButton;
};

}  // namespace Vexalo
