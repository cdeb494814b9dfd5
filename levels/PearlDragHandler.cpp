/*
 * Builds a chain of dots under one continuous drag. The drag begins at the start pearl, each drag
 * event stretches the loose line _line to the finger, and a neighbour in reach pins that line and
 * starts the next. _pearls holds the dots visited and _lines the pinned lines. Letting go early
 * destroys the lines and clears both lists; reaching the start pearl again sets _completeLoop,
 * after which the drag handlers return at once.
 */
#include "levels/PearlDragHandler.h"

#include "input/FingerPoint.h"
#include "platform/input/PointerEvent.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"

namespace Vexalo {

Engine::Vector2 PearlDragHandler::FingerPointOf(const Engine::PointerEvent& event) const {
  const Engine::World& world = GetWorld();
  const Engine::Vector2Int area = PlayAreaSizeOf(world);
  const Engine::Vector2 local = event.Position - PlayAreaOriginOf(world);
  const Engine::Vector2 size = _fullScreen ? _fullScreen->GetRect().Size() : Engine::Vector2{};
  // Measured from the centre: three quarters across a rectangle 1000 wide gives (0.75 - 0.5) *
  // 1000 = 250. The result is compared with the dots' anchored positions, so those must count from
  // the centre too.
  return {(local.x / static_cast<float>(area.x) - 0.5f) * size.x,
          (local.y / static_cast<float>(area.y) - 0.5f) * size.y};
}

void PearlDragHandler::OnBeginDrag(const Engine::PointerEvent&) {
  if (_completeLoop) return;
  Pearl* start = _pearl.Get();
  if (start == nullptr) {
    Engine::Log::Error("PearlDragHandler has no start pearl");
    return;
  }
  _pearls.push_back(start);
  CreateFollowingLine(*start);
}

void PearlDragHandler::OnDrag(const Engine::PointerEvent& event) {
  // The list is empty when OnBeginDrag found no start pearl, and its last dot may have been
  // destroyed during the drag.
  if (_completeLoop || _pearls.empty() || !_pearls.back()) return;
  Pearl& last = *_pearls.back();
  const Pearl* previous = _pearls.size() > 1 ? _pearls[_pearls.size() - 2].Get() : nullptr;
  const Engine::Vector2 finger = FingerPointOf(event);
  if (Line* line = _line.Get()) line->UpdateTransform(last.AnchoredPosition(), finger);
  // A copy: connecting may not change the list, but a neighbour may die while it is walked.
  const std::vector<Engine::Ref<Pearl>> neighbors = last.Neighbors();
  for (const Engine::Ref<Pearl>& ref : neighbors) {
    Pearl* neighbor = ref.Get();
    // The dot just left is refused, so going from the start to a second dot and straight back
    // cannot close the loop.
    if (neighbor == nullptr || neighbor == previous) continue;
    if (neighbor->IsNear(finger)) {
      Connect(*neighbor);
      return;  // at most one pearl per drag notification
    }
  }
}

void PearlDragHandler::Connect(Pearl& pearl) {
  const Pearl& last = *_pearls.back();
  if (Line* line = _line.Get()) line->UpdateTransform(last.AnchoredPosition(), pearl.AnchoredPosition());
  _pearls.push_back(&pearl);
  _lines.push_back(_line);
  // The pinned line is let go first: if CreateFollowingLine makes no new one, _line stays empty
  // and OnDrag does not move the pinned line.
  _line = nullptr;
  // The start pearl is already the first entry, so connecting to it again closes the loop, and no
  // further line is made.
  if (&pearl == _pearl.Get()) {
    _completeLoop = true;
    return;
  }
  CreateFollowingLine(pearl);
}

void PearlDragHandler::CreateFollowingLine(const Pearl& pearl) {
  if (!_linePrefab || !_lineRoot) {
    Engine::Log::Error("PearlDragHandler has no line template or line root");
    return;
  }
  Engine::SceneNode& node = GetWorld().Instantiate(*_linePrefab, _lineRoot.Get());
  Engine::UiRect& rect = Engine::UiRect::Of(node);
  rect.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  // World positions put the line on the dot even when the two have different parents.
  rect.SetWorldPosition(Engine::UiRect::Of(pearl.Node()).WorldPosition());
  _line = node.GetComponent<Line>();
  if (!_line) Engine::Log::Error("PearlDragHandler's line template has no Line");
}

void PearlDragHandler::DestroyLine(const Engine::Ref<Line>& line) {
  if (Line* target = line.Get()) GetWorld().Destroy(target->Node());
}

void PearlDragHandler::OnEndDrag(const Engine::PointerEvent&) {
  if (_completeLoop) return;
  for (const Engine::Ref<Line>& line : _lines) DestroyLine(line);
  // The loose line is not in _lines until it is pinned, so it is destroyed separately.
  DestroyLine(_line);
  _line = nullptr;
  _lines.clear();
  _pearls.clear();
}

}  // namespace Vexalo
