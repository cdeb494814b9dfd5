// LocalizationObjectPositionUpdater: moves a UI element by an offset chosen by the current language
// (for texts whose length differs between translations). The offset of the language current before
// the first frame is added to the anchored position once; a later language change does not move the
// element again, and a language without an entry leaves it where it is.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

#include <map>
#include <string>

namespace Vexalo {

class LocalizationObjectPositionUpdater final : public Engine::Component {
 public:
  /// Sets the editor fields from code (scenes built by code and tests); call before the first frame.
  void Configure(std::map<std::string, Engine::Vector2> offsetsByLanguage) {
    _offsetsByLanguage = std::move(offsetsByLanguage);
  }

 protected:
  /// Finds the node's own UiRect.
  void OnEnable() override;
  /// Adds the current language's offset, if it has one.
  void Start() override;

 private:
  friend struct DeviceTypes;  // registers the editor-set fields with the content registry
  std::map<std::string, Engine::Vector2> _offsetsByLanguage;
  Engine::Ref<Engine::UiRect> _rectTransform;
};

}  // namespace Vexalo
