/*
 * Animates one cup through two independent routines: _move slides the whole cup, _imageMove lifts
 * or lowers only its picture. Both step by the frame's delta time, interpolate from the position
 * at their start and finish by setting the exact target. OnEnable has to run before a cup can
 * move, since it fills _rectTransform.
 */
#include "levels/CupItem.h"

#include "platform/scene/Time.h"

namespace Level46 {

namespace {
constexpr Engine::Vector2 OpenPosition{0.0f, 200.0f};
constexpr Engine::Vector2 ClosedPosition{0.0f, 0.0f};
constexpr double ImageMoveSeconds = 0.5;

Engine::Vector2 Lerp(Engine::Vector2 from, Engine::Vector2 to, float t) { return from + (to - from) * t; }
}  // namespace

void CupItem::OnEnable() { _rectTransform = &Engine::UiRect::Of(Node()); }

Engine::Vector2 CupItem::AnchoredPosition() const {
  return _rectTransform ? _rectTransform->AnchoredPosition() : Engine::Vector2{};
}

void CupItem::OnClicked() { OnItemClicked.Raise(*this); }

void CupItem::Activate() {
  if (_button) _button->SetEnabled(true);
}

void CupItem::Diactivate() {
  if (_button) _button->SetEnabled(false);
}

void CupItem::Open(std::function<void()> onComplete) { MoveImage(OpenPosition, std::move(onComplete)); }

void CupItem::Close(std::function<void()> onComplete) { MoveImage(ClosedPosition, std::move(onComplete)); }

void CupItem::MoveImage(Engine::Vector2 target, std::function<void()> onComplete) {
  // Without a picture no routine starts and onComplete is never called.
  if (!_imageTransform) return;
  if (_imageMove) StopRoutine(_imageMove);
  _imageMove = StartRoutine(ImageMove(target, std::move(onComplete)));
}

Engine::Routine CupItem::ImageMove(Engine::Vector2 target, std::function<void()> onComplete) {
  const Engine::Vector2 start = _imageTransform->AnchoredPosition();
  double elapsed = 0.0;
  while (elapsed < ImageMoveSeconds) {
    // Checked again after each wait, since the picture may be gone by the next frame.
    if (!_imageTransform) co_return;
    // Half a second maps to 0..1: opening from y 0, at 0.25 s t is 0.5 and the picture is at y
    // 100.
    _imageTransform->SetAnchoredPosition(Lerp(start, target, static_cast<float>(elapsed * 2.0)));
    elapsed += GetTime().DeltaTime();
    co_await Engine::NextFrame();
  }
  if (!_imageTransform) co_return;
  _imageTransform->SetAnchoredPosition(target);
  if (onComplete) onComplete();
}

void CupItem::FinishMove() {
  if (!_move.IsRunning()) return;
  StopRoutine(_move);
  if (_rectTransform) _rectTransform->SetAnchoredPosition(_moveTarget);
}

void CupItem::MoveToPosition(Engine::Vector2 targetAnchoredPosition, float duration) {
  if (!_rectTransform) return;
  // Settling the old move first makes the direction test below and SwapMove's start use its
  // target, not a point on the arc.
  FinishMove();
  if (targetAnchoredPosition.x > _rectTransform->AnchoredPosition().x)
    Node().SetAsFirstSibling();  // passes behind the others
  else
    Node().SetAsLastSibling();  // passes in front
  // Kept so FinishMove can put the cup there after stopping the routine.
  _moveTarget = targetAnchoredPosition;
  _move = StartRoutine(SwapMove(targetAnchoredPosition, duration));
}

Engine::Routine CupItem::SwapMove(Engine::Vector2 target, float duration) {
  const Engine::Vector2 start = _rectTransform->AnchoredPosition();
  const float sign = start.x > target.x ? -1.0f : 1.0f;
  double elapsed = 0.0;
  while (elapsed < static_cast<double>(duration)) {
    // The loop is skipped for a duration of 0, so this never divides by zero.
    const float t = static_cast<float>(elapsed / static_cast<double>(duration));
    const float lift = _offsetAnimationCurve.Evaluate(t) * _maxOffset * sign;
    _rectTransform->SetAnchoredPosition(Lerp(start, target, t) + Engine::Vector2{0.0f, lift});
    elapsed += GetTime().DeltaTime();
    co_await Engine::NextFrame();
  }
  _rectTransform->SetAnchoredPosition(target);
}

}  // namespace Level46
