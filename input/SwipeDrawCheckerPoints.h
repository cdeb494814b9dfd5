// SwipeDrawCheckerPoints: a SwipeDrawChecker that also wants the stroke to pass through given points
// (small rectangles), in any order: a drag step strictly inside a point's rectangle passes it. The
// press itself passes nothing, only drag steps do. The stroke is right when it satisfies
// SwipeDrawChecker and no point is left.
#pragma once

#include "input/SwipeDrawChecker.h"

#include <vector>

class SwipeDrawCheckerPoints : public SwipeDrawChecker {
 public:
  /// The points the current stroke has not passed yet.
  const std::vector<Engine::Ref<Engine::UiRect>>& RemainPoints() const { return _remainPoints; }

 protected:
  /// Every point is left to pass again, then the SwipeDrawChecker start.
  void SwipeLineRendererDrawerOnDrawBegin(const Engine::PointerEvent& eventData) override;
  /// Passes the points whose rectangles hold the step's position.
  void SwipeLineRendererDrawerOnDraw(const Engine::PointerEvent& eventData) override;
  bool CheckConditions(const Engine::PointerEvent& eventData) override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  std::vector<Engine::Ref<Engine::UiRect>> _pointsToPass;
  std::vector<Engine::Ref<Engine::UiRect>> _remainPoints;
};
