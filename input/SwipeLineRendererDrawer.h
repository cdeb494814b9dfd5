// SwipeLineRendererDrawer: records one finger's stroke into the line renderer on its node, so the
// player sees what they draw. It sits on a level element that catches touches: the press starts a
// stroke at the finger, every drag step adds the finger's point (no minimum distance, no limit), and
// the release leaves the line on screen for half a second before it is cleared. OnDrawBegin, OnDraw
// and OnDrawEnded report the stroke to the checkers that judge it (SwipeDrawChecker and others).
//
// Points are the world positions of the pointer's current raycast with z set to Z_POSITION (−10).
// XMin, XMax, YMin and YMax are the bounding box of the current stroke in world units; they and the
// point count are reset at every press, so after a release they describe that stroke until the next
// press. A press does not cancel the pending removal of the previous stroke; only the next release
// replaces it.
//
// A drawer created without a line renderer adds one as an editor would: world-space points aligned to
// the node's own plane, 20 units wide, black.
#pragma once

#include "input/InputTypes.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Vector.h"
#include "platform/ui/LineRenderer.h"

#include <limits>

class SwipeLineRendererDrawer : public Engine::Component,
                                public Engine::IPointerDownHandler,
                                public Engine::IDragHandler,
                                public Engine::IPointerUpHandler {
 public:
  static constexpr float Z_POSITION = -10.0f;
  /// How long a finished stroke stays on screen, in seconds of game time.
  static constexpr double RemoveDelay = 0.5;

  Engine::Event<const Engine::PointerEvent&> OnDrawBegin;
  Engine::Event<const Engine::PointerEvent&> OnDraw;
  Engine::Event<const Engine::PointerEvent&> OnDrawEnded;

  /// The bounding box of the current stroke (world units); the largest finite float and its negative
  /// before the first point.
  float XMin() const { return _xMin; }
  float XMax() const { return _xMax; }
  float YMin() const { return _yMin; }
  float YMax() const { return _yMax; }
  /// Points recorded in the current stroke.
  int CurrentPointIndex() const { return _currentPointIndex; }
  Engine::LineRenderer* GetLineRenderer() const { return _lineRenderer.Get(); }

  void OnPointerDown(const Engine::PointerEvent& eventData) override;
  void OnDrag(const Engine::PointerEvent& eventData) override;
  /// Schedules the removal of the stroke and raises OnDrawEnded.
  void OnPointerUp(const Engine::PointerEvent& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;

  /// Adds a point at the end of the stroke and widens the bounds.
  virtual void SetPoint(Engine::Vector3 worldPosition);

 private:
  Engine::Routine RemoveLine();
  void ResetBounds();

  static constexpr float Largest = std::numeric_limits<float>::max();

  Engine::Ref<Engine::LineRenderer> _lineRenderer;
  int _currentPointIndex = 0;
  Engine::RoutineHandle _removeLineCoroutine;
  float _xMin = Largest;
  float _xMax = -Largest;
  float _yMin = Largest;
  float _yMax = -Largest;
};
