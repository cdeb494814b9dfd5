// SwipeObjectBase: a picture the player slides along a straight track between _bottomPosition and
// _topPosition (anchored positions of _rt). The finger drives one coordinate, the swipe's axis (x for
// HorizontalSwipeObject, y for VerticalSwipeObject), clamped to the track; the other follows the line
// between the end points. DragPorition is how far along the track the picture is: 0 at the bottom
// end, 1 at the top end. The finger's position is the full-screen point (input/FingerPoint.h) over
// the size of _fullscreenRt, measured one frame after Start.
//
// The driving coordinate of _topPosition must be greater than _bottomPosition's. A track of length 0
// on the driving axis keeps the picture at the bottom end with portion 0 (an error is logged once).
#pragma once

#include "input/InputTypes.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

#include <optional>

/// The coordinate the finger drives.
enum class SwipeAxis { X, Y };

class SwipeObjectBase : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
 public:
  /// The position along the track (0 bottom, 1 top); has a value from creation on. Updated on every
  /// drag step with _updatePortionOnDrag, otherwise at the end of a drag.
  std::optional<float> DragPorition() const { return _dragPorition; }
  /// True while the picture follows the finger.
  bool Dragging() const { return _dragging; }

  /// With _handleHoldAsDrag a press alone moves the picture to the finger.
  void OnPointerDown(const Engine::PointerEvent& event) override;
  /// With _handleHoldAsDrag a release ends the drag.
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;
  /// Ends the drag without a pointer event (level scripts call it): updates the portion, returns the
  /// picture to its start if _returnOnDragEnd, updates the portion again.
  void OnEndDrag();

 protected:
  explicit SwipeObjectBase(SwipeAxis axis) : _axis(axis) {}

  void Awake() override;
  void Start() override;

  /// The portion for the picture's current anchored position.
  float GetDragPortion() const;
  /// Moves the picture for one pointer position.
  void OnDragHandler(const Engine::PointerEvent& event);

  void SetDragPorition(std::optional<float> portion) { _dragPorition = portion; }
  void SetDragging(bool dragging) { _dragging = dragging; }
  void UpdatePortion() { _dragPorition = GetDragPortion(); }

  /// The lower bound for a value below it, otherwise the upper bound for a value above it.
  static float ClampToTrack(float value, float low, float high);

  Engine::Ref<Engine::UiRect> _fullscreenRt;
  Engine::Ref<Engine::UiRect> _rt;
  Engine::Vector2 _topPosition;
  Engine::Vector2 _bottomPosition;
  bool _updatePortionOnDrag = false;
  bool _returnOnDragEnd = false;
  bool _handleHoldAsDrag = false;
  Engine::Vector2 _returnPosition;
  float _widthRt = 0.0f;
  float _heightRt = 0.0f;
  float _dragLengthY = 0.0f;
  float _dragLengthX = 0.0f;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  Engine::Routine MeasureFullscreen();

  /// The driving coordinate of `v` and the following one.
  float Along(Engine::Vector2 v) const { return _axis == SwipeAxis::X ? v.x : v.y; }
  float Across(Engine::Vector2 v) const { return _axis == SwipeAxis::X ? v.y : v.x; }
  /// The vector whose driving coordinate is `along` and following one `across`.
  Engine::Vector2 FromAxes(float along, float across) const {
    return _axis == SwipeAxis::X ? Engine::Vector2{along, across} : Engine::Vector2{across, along};
  }

  SwipeAxis _axis;
  std::optional<float> _dragPorition;
  bool _dragging = false;
};
