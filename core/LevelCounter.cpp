/*
 * Writes the number of the level to play into a label, once at start and then at each level-start
 * event.
 */
#include "core/LevelCounter.h"

#include "core/GameEvents.h"
#include "persistence/Saves.h"
#include "platform/scene/World.h"
#include "platform/services/Localization.h"
#include "ui/TextFormat.h"

#include <string>

namespace Vexalo {

void LevelCounter::Start() {
  Refresh();
  if (GameEvents* hub = GameEvents::Instance()) SubscribeUntilDestroyed(hub->OnLevelStart, &LevelCounter::Refresh);
}

// The record passed by the event is ignored; the number comes from the save, so 4 completed levels
// give 5.
void LevelCounter::Refresh(LevelInfoPtr) {
  if (!_text) return;
  const auto* localization = GetWorld().GetSystem<Engine::Localization>();
  _text->SetText(Modules::UI::FillPlaces(Engine::LocalizedText::TextOr(localization, TextKey, EnglishText),
                                         {std::to_string(Saves::LevelComplete().Value() + 1)}));
}

}  // namespace Vexalo
