// PopUp: what the game screen's pop-ups (tips, skip confirmation, need-more-coins, out-of-coins)
// share. Each is a single panel that destroys its own node when it closes; a pop-up that has begun
// to close ignores further presses.
#pragma once

#include "platform/scene/Component.h"
#include "services/AdPlacement.h"

#include <functional>

namespace Vexalo::PopUp {

/// Asks for a rewarded video; without an advertising adapter nothing happens (as when no video is
/// available).
void ShowRewardedVideo(std::function<void()> reward, AdPlacement placement);

/// Destroys a pop-up's node unless it is already on its way out, leaving the after-image of its
/// transition (if it has one) to fade.
void Close(Engine::Component& popUp);

/// Whether the pop-up has begun to close.
bool Closing(const Engine::Component& popUp);

}  // namespace Vexalo::PopUp
