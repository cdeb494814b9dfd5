// NextLevelLabel: the main menu's line about where the player stands: the next level's number (the
// stored completed-level number plus 1) in the translation of `_key` ("Level {0}"), or the
// translation of `_allPlayedKey` once `_levelManager` has no level left to load. Written each time it
// is enabled, so the menu is right whenever it opens.
#pragma once

#include "core/LevelManager.h"
#include "platform/scene/Component.h"
#include "platform/services/Localization.h"
#include "platform/ui/TextLabel.h"

namespace Vexalo {

class NextLevelLabel final : public Engine::Component {
 public:
  /// Writes the line now.
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }

 private:
  friend struct CoreTypes;  // registers the editor-set fields with the content registry
  Engine::Ref<Engine::TextLabel> _text;
  Engine::Ref<LevelManager> _levelManager;
  Engine::LocalizedText _key;
  Engine::LocalizedText _allPlayedKey;
};

}  // namespace Vexalo
