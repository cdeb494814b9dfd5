// ReferrerUi: reports to analytics which panel the player came from. Whenever it is enabled (its
// panel shown), it sends the panel stack's current and previous panel names to the analytics adapter.
#pragma once

#include "platform/scene/Component.h"
#include "ui/PanelId.h"

#include <string_view>

namespace Vexalo {

class ReferrerUi final : public Engine::Component {
 public:
  /// The enumerator's name of a panel id ("MainMenu", …); "Unknown" for a value outside the list.
  static std::string_view PanelName(Modules::UI::PanelId id);

 protected:
  void OnEnable() override;
};

}  // namespace Vexalo
