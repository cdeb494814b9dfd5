/*
 * Fills the content registry with the mistake reporters, their marker and the two timed icons.
 * Each chain opens an entry under a type name and ties field names to member pointers. The entries
 * do not refer to one another, and the function keeps no state besides the registry passed in.
 */
#include "logic/LogicTypes.h"

#include "logic/ButtonClickMistake.h"
#include "logic/CheckIconComponent.h"
#include "logic/ClickMistake.h"
#include "logic/DragDropMistake.h"
#include "logic/DragDropMistakeDelayedRelease.h"
#include "logic/DragDropTargetedMistake.h"
#include "logic/MistakeComponent.h"
#include "logic/SwipeDrawMistake.h"
#include "logic/UserMistakeMarker.h"
#include "platform/content/Registry.h"

namespace Vexalo {

// The compiler checks the member pointers but not the strings beside them: renaming a member
// forces an edit of the pointer, while the quoted name stays as it was and still has to match the
// content that uses it.
void RegisterLogicTypes(Engine::Registry& registry) {
  registry.Component<UserMistakeMarker>("UserMistakeMarker")
      .Field("_fullscreenRect", &UserMistakeMarker::_fullscreenRect)
      .Field("_markerRect", &UserMistakeMarker::_markerRect)
      .Field("_canvasGroup", &UserMistakeMarker::_canvasGroup)
      .Field("_fadeTime", &UserMistakeMarker::_fadeTime)
      .Field("_fadeDelay", &UserMistakeMarker::_fadeDelay);
  // The leading :: picks the class from the global namespace; the names without it are found in
  // Vexalo.
  registry.Component<::ClickMistake>("ClickMistake")
      .Field("_mistakeMarker", &::ClickMistake::_mistakeMarker)
      .Field("_precisePosition", &::ClickMistake::_precisePosition)
      .Field("_skipMistakeIfDragged", &::ClickMistake::_skipMistakeIfDragged);
  registry.Component<::ButtonClickMistake>("ButtonClickMistake")
      .Field("_button", &::ButtonClickMistake::_button)
      .Field("_mistakeMarker", &::ButtonClickMistake::_mistakeMarker);
  registry.Component<::DragDropMistake>("DragDropMistake")
      .Field("_dragDropObject", &::DragDropMistake::_dragDropObject)
      .Field("_mistakeMarker", &::DragDropMistake::_mistakeMarker)
      .Field("_autoReturn", &::DragDropMistake::_autoReturn);
  // The marker's field name here, as in SwipeDrawMistake, is _userMistakeMarker, whereas the other
  // reporters use _mistakeMarker.
  registry.Component<::DragDropMistakeDelayedRelease>("DragDropMistakeDelayedRelease")
      .Field("_delayBeforeRelease", &::DragDropMistakeDelayedRelease::_delayBeforeRelease)
      .Field("_userMistakeMarker", &::DragDropMistakeDelayedRelease::_userMistakeMarker);
  registry.Component<::DragDropTargetedMistake>("DragDropTargetedMistake")
      .Field("_dragDropObject", &::DragDropTargetedMistake::_dragDropObject)
      .Field("_mistakeTarget", &::DragDropTargetedMistake::_mistakeTarget)
      .Field("_mistakeMarker", &::DragDropTargetedMistake::_mistakeMarker)
      .Field("_autoReturn", &::DragDropTargetedMistake::_autoReturn)
      .Field("_checkProperDrop", &::DragDropTargetedMistake::_checkProperDrop);
  registry.Component<::SwipeDrawMistake>("SwipeDrawMistake")
      .Field("_userMistakeMarker", &::SwipeDrawMistake::_userMistakeMarker);
  // _pause is declared in the base TimedIcon, so both icon entries use the same base member
  // pointer.
  registry.Component<MistakeComponent>("MistakeComponent").Field("_pause", &TimedIcon::_pause);
  registry.Component<CheckIconComponent>("CheckIconComponent").Field("_pause", &TimedIcon::_pause);
}

}  // namespace Vexalo
