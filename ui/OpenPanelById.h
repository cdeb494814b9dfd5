// OpenPanelById: a button behaviour that opens the panel with an editor-set id, without data.
#pragma once

#include "platform/scene/Component.h"
#include "ui/PanelId.h"

namespace Modules::UI {

class OpenPanelById final : public Engine::Component {
 public:
  explicit OpenPanelById(PanelId id = PanelId::Loading) : _id(id) {}
  /// Bound to a button's click.
  void OnClick();

 private:
  friend struct ScreenTypes;  // registers the editor-set fields with the content registry
  PanelId _id;
};

}  // namespace Modules::UI
