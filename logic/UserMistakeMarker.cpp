/*
 * Places and fades the mistake marker. The ShowMarker overloads differ only in how they position
 * the picture: each stops the running fade, moves the marker, then has Restart launch the Fade
 * routine and keep its handle in _fade for the next call to stop. Without a marker rect or canvas
 * group the sound, vibration, timing and callback still go ahead.
 */
#include "logic/UserMistakeMarker.h"

#include "input/FingerPoint.h"
#include "platform/scene/World.h"
#include "ui/SoundSystem.h"
#include "ui/VibrationSystem.h"

namespace Vexalo {

void UserMistakeMarker::Start() { FullscreenSize(); }

Engine::Vector2 UserMistakeMarker::FullscreenSize() {
  // Taken once, before the first frame (or at the first pointer mistake, if that comes earlier).
  if (!_fullscreenTaken) {
    // Set before the lookup, so a lookup that finds nothing is not repeated and the default size
    // is returned from then on.
    _fullscreenTaken = true;
    if (!_fullscreenRect && Node().Parent() != nullptr) _fullscreenRect = Engine::UiRect::Find(*Node().Parent());
    if (_fullscreenRect) _fullscreen = _fullscreenRect->GetRect().Size();
  }
  return _fullscreen;
}

void UserMistakeMarker::ShowMarker(Engine::SceneNode& target, std::function<void()> callback) {
  StopRoutine(_fade);
  if (_markerRect) _markerRect->SetWorldPosition(Engine::UiRect::Of(target).WorldPosition());
  Restart(std::move(callback));
}

void UserMistakeMarker::ShowMarker(Engine::Vector2 anchoredPosition) {
  StopRoutine(_fade);
  if (_markerRect) _markerRect->SetAnchoredPosition(anchoredPosition);
  Restart({});
}

void UserMistakeMarker::ShowMarker(const Engine::PointerEvent& eventData, std::function<void()> callback) {
  StopRoutine(_fade);
  if (_markerRect) _markerRect->SetAnchoredPosition(FingerPoint(eventData.Position, *_markerRect, FullscreenSize()));
  Restart(std::move(callback));
}

void UserMistakeMarker::Restart(std::function<void()> callback) { _fade = StartRoutine(Fade(std::move(callback))); }

void UserMistakeMarker::PlayMistakeFeedback() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySound(SoundEvent::Mistake);
  if (VibrationSystem* vibration = VibrationSystem::Instance()) vibration->PlayVibration(SoundEvent::Mistake);
}

Engine::Routine UserMistakeMarker::Fade(std::function<void()> callback) {
  PlayMistakeFeedback();
  if (_canvasGroup) {
    _canvasGroup->SetBlocksRaycasts(true);
    _canvasGroup->SetAlpha(1.0f);
  }
  co_await Engine::WaitSeconds(_fadeDelay);

  if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
  // Blocking is already off here, so IsBlocking() is false by the time the callback runs.
  if (callback) callback();
  const double endTime = GetTime().GameTime() + _fadeTime;
  while (true) {
    const double now = GetTime().GameTime();
    if (now < endTime) {
      // With _fadeTime 0.5 and 0.2 seconds left, alpha is 0.4. A _fadeTime of 0 never gets here,
      // because now is not below endTime, so nothing is divided by zero.
      if (_canvasGroup) _canvasGroup->SetAlpha(static_cast<float>((endTime - now) / _fadeTime));
      co_await Engine::NextFrame();
    } else {
      if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
      co_return;
    }
  }
}

}  // namespace Vexalo
