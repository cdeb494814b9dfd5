// Mask: clips what its node's children draw to the node's area, for reveals and scrolling windows.
//
// A rectangular mask clips to the node's rectangle; a shaped one (Rectangular off) clips to the
// drawn pixels of the graphic on the same node (its sprite's shape and alpha). ShowMaskGraphic says
// whether that graphic is drawn itself or only used as the mask. Data only: the renderer applies it.
#pragma once

#include "platform/scene/Component.h"

namespace Engine {

class Mask : public Component {
 public:
  /// Clip to the node's rectangle (the default) rather than to its graphic's shape.
  bool Rectangular() const { return _rectangular; }
  void SetRectangular(bool on) { _rectangular = on; }

  /// Draw the node's own graphic as well as using it to clip (on by default).
  bool ShowMaskGraphic() const { return _showMaskGraphic; }
  void SetShowMaskGraphic(bool on) { _showMaskGraphic = on; }

 private:
  friend struct UiTypes;  // registers the editor-set fields with the content registry
  bool _rectangular = true;
  bool _showMaskGraphic = true;
};

}  // namespace Engine
