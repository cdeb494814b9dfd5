/*
 * Turns a button click into a marker on that button; both references are read again at click time,
 * and either being null shows nothing.
 */
#include "logic/ButtonClickMistake.h"

void ButtonClickMistake::OnEnable() {
  if (Engine::Button* button = _button.Get()) Subscribe(button->OnClick, &ButtonClickMistake::Clicked);
}

void ButtonClickMistake::Clicked() {
  Vexalo::UserMistakeMarker* marker = _mistakeMarker.Get();
  Engine::Button* button = _button.Get();
  if (marker != nullptr && button != nullptr) marker->ShowMarker(button->Node(), {});
}
