// SwipeDrawChecker: judges a stroke that must join two things, in either direction. The stroke is
// right when it starts inside one target and ends inside the other, and, with _correctRect set, its
// whole bounding box stays inside that area. At the release it invokes OnSuccess or OnMistake.
//
// Inside tests use the rectangles' world corners, ignoring rotation. A point is inside a target only
// strictly (a point on the edge is outside); the stroke's box is inside _correctRect inclusively (a
// stroke that touches the edge is inside).
#pragma once

#include "input/SwipeDrawCheckerBase.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

class SwipeDrawChecker : public SwipeDrawCheckerBase {
 public:
  /// Whether (x, y) of `point` lies strictly inside `rect`'s world corners.
  static bool IsStrictlyInside(const Engine::UiRect& rect, Engine::Vector3 point);

 protected:
  /// Notes which target the stroke starts in.
  void SwipeLineRendererDrawerOnDrawBegin(const Engine::PointerEvent& eventData) override;
  /// OnSuccess when CheckConditions holds, else OnMistake.
  void SwipeLineRendererDrawerOnDrawEnded(const Engine::PointerEvent& eventData) override;
  /// The stroke's box inside _correctRect (when set) and CheckPositions; both are evaluated.
  bool CheckConditions(const Engine::PointerEvent& eventData) override;
  /// Started in one target and released inside the other.
  virtual bool CheckPositions(const Engine::PointerEvent& eventData);

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  bool InsideCorrectRect() const;

  Engine::Ref<Engine::UiRect> _target1;
  Engine::Ref<Engine::UiRect> _target2;
  Engine::Ref<Engine::UiRect> _correctRect;
  bool _isFirstHitted = false;
  bool _isSecondHitted = false;
};
