/*
 * Decides the button's visibility at enable time; a later change of the stored level shows at the
 * next enable.
 */
#include "map/EnableLocationButton.h"

#include "persistence/Saves.h"

namespace Vexalo {

void EnableLocationButton::OnEnable() {
  if (Engine::SceneNode* button = _button.Get())
    button->SetActive(Saves::LevelComplete().Value() >= LevelsBeforeButton);
}

}  // namespace Vexalo
