// LocalizedLabel: shows the translation of a key in its node's text label (menu titles, button
// captions, messages), and again whenever the language changes. An untranslated key shows the key.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Localization.h"

namespace Modules::UI {

class LocalizedLabel final : public Engine::Component {
 public:
  void SetKey(Engine::LocalizedText key);
  const Engine::LocalizedText& Key() const { return _key; }

 protected:
  void OnEnable() override;

 private:
  friend struct ScreenTypes;  // registers the editor-set fields with the content registry
  void Refresh();

  Engine::LocalizedText _key;
};

}  // namespace Modules::UI
