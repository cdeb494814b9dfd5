// TextMeasurer: measures text in the UI font at a pixel size, so that a label's text can be laid out
// (broken into lines, fitted to its rectangle) with or without a window. The renderer's font cache
// (platform/render/FontCache.h) implements it with the real font; it needs no display.
#pragma once

#include <string>

namespace Engine {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  /// The advance width in pixels of one run of UTF-8 text without line breaks at `pixelSize`; 0 when
  /// it cannot be measured.
  virtual float TextWidth(const std::string& utf8, int pixelSize) = 0;
  /// The distance between two lines' baselines in pixels at `pixelSize`; 0 when the font cannot be
  /// opened (then no text is laid out).
  virtual float LineHeight(int pixelSize) = 0;
};

}  // namespace Engine
