// Graphic: the base of every component that draws something on a canvas (images, raw images, text
// labels). It holds what all of them share: the colour they are tinted with and whether they catch
// pointer input.
//
// Drawing order is the node's hierarchy order (later siblings on top), so nothing about order is
// stored here. A graphic holds data only; the renderer reads it every frame. A bare Graphic draws
// nothing but still catches pointers: an invisible hit area.
#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace Engine {

class Graphic : public Component {
 public:
  Graphic() = default;
  ~Graphic() override = default;

  /// The tint the graphic is drawn with (multiplied with its sprite or texture); white by default.
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }

  /// A colour added to the drawn pixels after tinting (each channel, then clamped to 1); clear (no
  /// change) by default. Used by glow and flash effects.
  const Color& AdditiveColor() const { return _additiveColor; }
  void SetAdditiveColor(const Color& color) { _additiveColor = color; }

  /// Whether the UI event system may pick this graphic as the target of a pointer; on by default.
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) {
    if (_raycastTarget == on) return;
    _raycastTarget = on;
    MarkStructureChanged();  // the event system keeps its raycast targets
  }

 private:
  friend struct UiTypes;  // registers the editor-set fields with the content registry
  Color _color = Color::White();
  Color _additiveColor = Color::Clear();
  bool _raycastTarget = true;
};

}  // namespace Engine
