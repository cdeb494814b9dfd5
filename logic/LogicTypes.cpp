/*
 * Binds the user-mistake components and their editor-set fields to the names that content uses for
 * them.
 */
#include "logic/LogicTypes.h"

#include "logic/ClickMistake.h"
#include "logic/UserMistakeMarker.h"
#include "platform/content/Registry.h"

namespace Vexalo {

void RegisterLogicTypes(Engine::Registry& registry) {
  registry.Component<UserMistakeMarker>("UserMistakeMarker")
      .Field("_fullscreenRect", &UserMistakeMarker::_fullscreenRect)
      .Field("_markerRect", &UserMistakeMarker::_markerRect)
      .Field("_canvasGroup", &UserMistakeMarker::_canvasGroup)
      .Field("_fadeTime", &UserMistakeMarker::_fadeTime)
      .Field("_fadeDelay", &UserMistakeMarker::_fadeDelay);
  // ClickMistake lives in the global namespace, hence the leading ::. The underscores are part of
  // the field names, so content has to spell them too.
  registry.Component<::ClickMistake>("ClickMistake")
      .Field("_mistakeMarker", &::ClickMistake::_mistakeMarker)
      .Field("_precisePosition", &::ClickMistake::_precisePosition)
      .Field("_skipMistakeIfDragged", &::ClickMistake::_skipMistakeIfDragged);
}

}  // namespace Vexalo
