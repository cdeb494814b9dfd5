// TextLayout: a label's text broken into lines, in font pixels: words, spaces and the sprites of its
// sprite tags (one line tall, as wide as their aspect makes them), broken greedily at spaces when
// word wrap is on (a word wider than the line stands alone on it), and at every '\n'. The renderer
// draws from it; headless code measures with it through a TextMeasurer.
#pragma once

#include "platform/ui/Sprite.h"
#include "platform/ui/TextMeasurer.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class TextLabel;

/// One piece of a laid-out line.
struct TextPiece {
  enum class Kind { Word, Space, Break, Sprite };
  Kind Type = Kind::Word;
  std::string Text;
  std::shared_ptr<const Sprite> Picture;
  float Width = 0.0f;  // font pixels
};

struct TextLine {
  std::vector<TextPiece> Pieces;
  float Width = 0.0f;  // font pixels, without trailing spaces of a wrapped line
};

struct TextLayout {
  int PixelSize = 0;
  float LineHeight = 0.0f;  // font pixels
  std::vector<TextLine> Lines;

  /// The height of all lines, in font pixels.
  float Height() const { return LineHeight * static_cast<float>(Lines.size()); }
  /// The widest line, in font pixels.
  float Width() const;
};

/// Largest pixel size text is laid out at.
inline constexpr int MaxTextPixelSize = 512;

/// Lays `label` out for a rectangle of `width` × `height` canvas units drawn at `density` pixels per
/// unit: at its font size (in pixels, at most MaxTextPixelSize), or, with best fit on and text that
/// does not fit there, at the largest pixel size that fits, not below its minimum font size (then at
/// the minimum, spilling). Text fits when no line is wider than the rectangle and all lines together
/// are no taller than it (half a pixel of slack each way). The size is found by halving the range, so
/// a label is measured at a handful of sizes. No lines when the size rounds below one pixel or the font
/// cannot be measured.
TextLayout FitText(const TextLabel& label, TextMeasurer& measurer, float density, float width, float height);

/// Lays `label` out at `pixelSize`, wrapping (when the label wraps) at `widthLimit` font pixels. No
/// lines when the font cannot be measured at that size.
TextLayout LayOutText(const TextLabel& label, TextMeasurer& measurer, int pixelSize, float widthLimit);

}  // namespace Engine
