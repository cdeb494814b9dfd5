/*
 * Chooses between two translated lines by comparing the save with the level list.
 */
#include "core/NextLevelLabel.h"

#include "persistence/Saves.h"
#include "platform/scene/World.h"
#include "ui/TextFormat.h"

#include <string>

namespace Vexalo {

void NextLevelLabel::Refresh() {
  if (!_text) return;
  const Engine::Localization* localization = GetWorld().GetSystem<Engine::Localization>();
  const std::int32_t completed = Saves::LevelComplete().Value();
  // With 10 levels, 9 completed gives number 10 and 10 completed means all are played. A negative
  // number is ruled out before the cast would turn it huge.
  const bool allPlayed =
      _levelManager && completed >= 0 && static_cast<std::size_t>(completed) >= _levelManager->Levels().size();
  if (allPlayed)
    _text->SetText(_allPlayedKey.Text(localization));
  else
    _text->SetText(Modules::UI::FillPlaces(_key.Text(localization), {std::to_string(completed + 1)}));
}

}  // namespace Vexalo
