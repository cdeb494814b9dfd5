// Canvas: the top of a UI tree, mapped onto the screen through its world camera.
//
// A root canvas (no canvas above it) drives its own UiRect while it is enabled: anchors and pivot at
// the centre, local rotation 0, local scale 1, its pivot on the world origin, and a size of
// Screen::CanvasSize() — the reference resolution stretched to the screen's aspect. It belongs under
// the scene root (or under plain nodes that stay unrotated and unscaled), where that makes its world
// rectangle exactly the canvas size, centred on the origin. It fits when enabled, when it becomes a root canvas, and
// whenever the screen's size or scaling changes; edits to its rectangle last until the next fit. A nested canvas (one
// below another canvas) is laid out like any other rectangle and never fits itself.
//
// A root canvas that fills the screen (FillsScreen) takes the whole screen's size instead of the play
// area's (see Screen): a backdrop drawn below the game's canvas reaches the margins of a landscape
// window.
//
// The world camera is the view the canvas is seen through; without one the canvas behaves as if a
// camera sat at (0, 0, Camera::DefaultZ) over the origin (CameraView::Default).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Camera.h"

namespace Engine {

class Canvas final : public Component {
 public:
  /// The drawing order among canvases: higher is drawn on top.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  /// The camera the canvas is seen through, or null.
  Camera* WorldCamera() const { return _worldCamera.Get(); }
  void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
  /// The view through the world camera, or the default view when there is none.
  CameraView View() const;

  /// True when a root canvas covers the whole screen rather than the play area.
  bool FillsScreen() const { return _fillsScreen; }
  void SetFillsScreen(bool fills);

  /// True when no canvas (enabled or not) sits on a node above this one.
  bool IsRootCanvas() const;
  /// The topmost canvas of this canvas's tree (itself for a root canvas).
  Canvas& RootCanvas();

  /// Fits a root canvas's rectangle to the screen (see the header comment); does nothing for a
  /// nested canvas or when the world has no Screen.
  void FitToScreen();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  friend struct UiTypes;  // registers the editor-set fields with the content registry
  int _sortingOrder = 0;
  bool _fillsScreen = false;
  Ref<Camera> _worldCamera;
};

/// The topmost canvas on `node` or above it (enabled or not), or null when there is none.
Canvas* RootCanvasOf(const SceneNode& node);

}  // namespace Engine
