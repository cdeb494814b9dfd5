// Image: a graphic that draws a sprite (or, without one, a plain rectangle in its colour) over its
// node's rectangle, either whole or partly "filled" (a progress bar, a path that draws itself, a
// radial timer).
//
// Fill: with type Filled, only a part of the image is drawn, given by the fill amount in [0, 1] and
// the fill method. Horizontal and vertical fills uncover the image from one edge; radial fills sweep
// around a centre: Radial90 around a corner, Radial180 around the middle of an edge, Radial360
// around the image's centre. The fill origin picks the edge, corner or starting direction; its
// values are those of the enum matching the method (OriginHorizontal ... Origin360). Radial fills
// sweep clockwise or counter-clockwise as seen on screen. IsFilledAt says, for a point of the image,
// whether it is in the drawn part; the renderer and tests share that one definition.
#pragma once

#include "platform/scene/Vector.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <type_traits>

namespace Engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// Fill origins for FillMethod::Horizontal: the edge the fill grows from.
enum class OriginHorizontal { Left, Right };
/// Fill origins for FillMethod::Vertical.
enum class OriginVertical { Bottom, Top };
/// Fill origins for FillMethod::Radial90: the corner the sweep turns around.
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
/// Fill origins for FillMethod::Radial180: the edge whose middle the sweep turns around.
enum class Origin180 { Bottom, Left, Top, Right };
/// Fill origins for FillMethod::Radial360: the direction, from the centre, in which the sweep starts.
enum class Origin360 { Bottom, Right, Top, Left };

class Image : public Graphic {
 public:
  /// The sprite drawn; null draws a plain rectangle in the image's colour.
  const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }

  ImageType Type() const { return _type; }
  void SetType(ImageType type) { _type = type; }

  FillMethod Method() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }

  /// The fill origin as the enum value of the current method (cast it to that enum). A stored value
  /// outside the method's range reads as its last value (the range depends on the method, which may
  /// change after the origin was set).
  int FillOrigin() const;
  void SetFillOrigin(int origin) { _fillOrigin = origin < 0 ? 0 : origin; }
  template <typename OriginEnum>
  requires std::is_enum_v<OriginEnum>
  void SetFillOrigin(OriginEnum origin) { SetFillOrigin(static_cast<int>(origin)); }

  /// Radial fills only: sweep clockwise (the default) or counter-clockwise.
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

  /// The drawn part, in [0, 1]: 0 draws nothing, 1 draws the whole image. Set values are clamped to
  /// [0, 1]; NaN is taken as 0. Only used when the type is Filled.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);

  /// Keep the sprite's aspect ratio inside the rectangle (letterboxed, centred) instead of stretching.
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool on) { _preserveAspect = on; }

  /// Whether the point `uv` of the image (0..1 on each axis, (0, 0) at the bottom-left corner) is in
  /// the drawn part. Always true for Simple images; for Filled ones, false for every point at amount
  /// 0 and true for every point at amount 1. Radial sweeps are measured in these normalised
  /// coordinates, so a Radial360 fill of 0.25 covers exactly a quarter of any rectangle.
  bool IsFilledAt(Vector2 uv) const;

 private:
  friend struct UiTypes;  // registers the editor-set fields with the content registry
  std::shared_ptr<const Sprite> _sprite;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  float _fillAmount = 1.0f;
  bool _preserveAspect = false;
};

}  // namespace Engine
