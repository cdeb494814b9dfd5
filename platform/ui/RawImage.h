// RawImage: a graphic that shows a CPU texture (Texture) over its node's rectangle, tinted by its
// colour. Several raw images may show the same texture; whoever writes its pixels sees them on
// screen after the renderer's next upload.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Texture.h"

#include <memory>

namespace Engine {

class RawImage : public Graphic {
 public:
  /// The part of the texture shown, in texture coordinates (0..1, origin at the bottom-left).
  struct UvRect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 1.0f;
    float Height = 1.0f;
    constexpr bool operator==(const UvRect&) const = default;
  };

  /// The texture shown; null draws a plain rectangle in the colour.
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

  /// The whole texture (0, 0, 1, 1) by default; other values crop, tile or flip it.
  const UvRect& Uv() const { return _uvRect; }
  void SetUvRect(const UvRect& rect) { _uvRect = rect; }

 private:
  friend struct UiTypes;

  std::shared_ptr<Texture> _texture;
  UvRect _uvRect;
};

}  // namespace Engine
