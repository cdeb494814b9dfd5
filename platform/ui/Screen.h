// Screen: the display the UI is drawn on, in whole pixels, and the scaling rule that turns the
// designers' reference resolution into canvas units.
//
// Screen coordinates are pixels with the origin at the bottom-left corner and y pointing up.
//
// Scaling follows "scale with screen size, match width or height": with w and h the screen's size
// over the reference resolution, the scale factor (pixels per canvas unit) is
//     2 ^ lerp(log2 w, log2 h, MatchWidthOrHeight)
// so 0 keeps the reference width on screen, 1 the reference height, and 0.5 (the default) keeps the
// canvas's area equal to the reference area. The Expand mode takes the smaller of w and h instead, so
// the whole reference resolution always fits on screen and the canvas grows along the other axis: a
// layout made for the reference stays whole on every phone and tablet shape. A root canvas is the screen's size divided
// by that factor: the reference resolution stretched to the screen's aspect.
//
// The world owns the screen (InstallUi adds it). Changing the size or the scaling refits every
// enabled root canvas first; OnResized is raised after that, for pixel size changes.
//
// The play area is the part of the screen the layout is made for. A screen wider than the widest play
// aspect (MaxPlayAspect, width over height; 0, the default, for no limit) keeps a play area of that
// aspect, full height and centred: a landscape window shows a portrait game with margins either side.
// The scale factor and the canvas size come from the play area; a canvas that fills the screen
// (Canvas::FillsScreen, for a backdrop) covers the whole screen at the same scale. Pointer positions
// need no extra mapping: the camera's view is centred on the screen, so a screen point lands on the
// canvas point drawn under it.
#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/Vector.h"
#include "platform/scene/World.h"

#include <vector>

namespace Engine {

class Canvas;

/// How the reference resolution is scaled to the screen.
enum class ScreenMatchMode {
  /// Blend the width and height ratios by MatchWidthOrHeight.
  MatchWidthOrHeight,
  /// The smaller ratio: the reference resolution is always wholly on screen.
  Expand,
};

class Screen final : public WorldSystem {
 public:
  static constexpr Vector2Int DefaultSize{540, 960};
  static constexpr Vector2 DefaultReferenceResolution{1080.0f, 1920.0f};
  static constexpr float DefaultMatchWidthOrHeight = 0.5f;

  /// The size in pixels.
  Vector2Int Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  /// Sets the size in pixels; each dimension is at least 1 (a minimised window reports 0). When the
  /// size changes, refits the root canvases and then raises OnResized.
  void SetSize(Vector2Int size);

  /// The resolution the UI is designed for, in canvas units; each dimension is at least 1.
  Vector2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 resolution);
  /// 0 matches the reference width, 1 its height; clamped to [0, 1] (NaN reads as 0).
  float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match);

  ScreenMatchMode MatchMode() const { return _matchMode; }
  void SetMatchMode(ScreenMatchMode mode);

  /// The widest play area, width over height; 0 (or less, or NaN) for none.
  float MaxPlayAspect() const { return _maxPlayAspect; }
  void SetMaxPlayAspect(float aspect);
  /// The play area's size in pixels: the screen's size, or narrower when the screen is wider than
  /// MaxPlayAspect (at least 1 pixel wide).
  Vector2 PlayAreaSize() const;
  /// The play area's bottom-left corner in screen pixels: (0, 0), or the left margin of a centred
  /// play area narrower than the screen.
  Vector2 PlayAreaOrigin() const;

  /// Pixels per canvas unit (and per world unit: world units are canvas units), from the play area.
  float ScaleFactor() const { return _scaleFactor; }
  /// A root canvas's size in canvas units: the play area's pixel size over the scale factor.
  Vector2 CanvasSize() const;
  /// The whole screen in canvas units: the size of a canvas that fills the screen.
  Vector2 FullCanvasSize() const;

  /// Raised after the pixel size changed and the root canvases were refitted.
  Event<> OnResized;

 private:
  friend class Canvas;
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  void RefitCanvases();
  /// The scale factor from the current size and scaling settings; kept in _scaleFactor, as pointer
  /// raycasts ask for it once per target.
  float ComputeScaleFactor() const;

  Vector2Int _size = DefaultSize;
  Vector2 _referenceResolution = DefaultReferenceResolution;
  float _matchWidthOrHeight = DefaultMatchWidthOrHeight;
  float _maxPlayAspect = 0.0f;
  ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
  float _scaleFactor = ComputeScaleFactor();  // after the members it is computed from
  std::vector<Ref<Canvas>> _canvases;         // enabled canvases, in the order they were enabled
};

}  // namespace Engine
