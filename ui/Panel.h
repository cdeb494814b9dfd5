// Panel: the component that makes a node a panel of the stack. Showing activates its node and hiding
// deactivates it, both at once (no animation, no frame wait).
#pragma once

#include "platform/scene/Component.h"
#include "ui/PanelInterfaces.h"

namespace Modules::UI {

class Panel : public Engine::Component, public IPanel {
 public:
  PanelId Id() const override { return _panelId; }
  void SetId(PanelId id) { _panelId = id; }

  Engine::Routine Show() override;
  Engine::Routine Hide() override;
  Engine::SceneNode& PanelNode() const override { return Node(); }

 private:
  friend struct ScreenTypes;  // registers the editor-set fields with the content registry
  PanelId _panelId = PanelId::Loading;
};

}  // namespace Modules::UI
