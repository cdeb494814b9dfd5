/*
 * Cuts a label into measured pieces, packs them into lines and searches for the largest pixel size
 * whose lines fit the rectangle. FitText converts canvas units to font pixels through the density;
 * everything below it works in font pixels. Each candidate size is a complete LayOutText pass that
 * measures the pieces again, since widths and wrapping both depend on the size. Nothing is kept
 * between calls.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/TextLabel.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Splits a label into words, spaces, line breaks and sprites, measured in font pixels.
std::vector<TextPiece> Pieces(const TextLabel& label, TextMeasurer& measurer, int pixelSize, float lineHeight) {
  std::vector<TextPiece> pieces;
  for (const TextRun& run : label.Runs()) {
    if (run.Type == TextRun::Kind::Sprite) {
      auto sprite = label.ResolveSprite(run);
      if (sprite == nullptr) continue;
      // At a line height of 40, a 64 × 32 sprite is 80 wide. Sprite sizes are positive, so the
      // division is sound.
      pieces.push_back({TextPiece::Kind::Sprite, {}, sprite, lineHeight * sprite->Size().x / sprite->Size().y});
      continue;
    }
    const std::string& text = run.Text;
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '\n') {
        pieces.push_back({TextPiece::Kind::Break, {}, nullptr, 0});
        ++i;
        continue;
      }
      // The piece grows while characters stay of this kind, so it takes at least one and the loop
      // advances. Cutting only at ASCII characters keeps multi-byte UTF-8 sequences whole.
      const bool space = text[i] == ' ' || text[i] == '\t';
      std::size_t end = i;
      while (end < text.size() && text[end] != '\n' && ((text[end] == ' ' || text[end] == '\t') == space)) ++end;
      TextPiece piece{space ? TextPiece::Kind::Space : TextPiece::Kind::Word, text.substr(i, end - i), nullptr, 0};
      piece.Width = measurer.TextWidth(piece.Text, pixelSize);
      pieces.push_back(std::move(piece));
      i = end;
    }
  }
  return pieces;
}

}  // namespace

float TextLayout::Width() const {
  float widest = 0.0f;
  for (const TextLine& line : Lines) widest = std::max(widest, line.Width);
  return widest;
}

TextLayout LayOutText(const TextLabel& label, TextMeasurer& measurer, int pixelSize, float widthLimit) {
  TextLayout layout;
  layout.PixelSize = pixelSize;
  layout.LineHeight = measurer.LineHeight(pixelSize);
  if (!(layout.LineHeight > 0.0f)) return layout;

  // Greedy line breaking at spaces; a word wider than the line stands alone on it.
  std::vector<TextLine>& lines = layout.Lines;
  // There is a current line from the start, so lines.back() is valid and an empty text still
  // measures one line high.
  lines.emplace_back();
  auto trimEnd = [&] {
    TextLine& line = lines.back();
    while (!line.Pieces.empty() && line.Pieces.back().Type == TextPiece::Kind::Space) {
      line.Width -= line.Pieces.back().Width;
      line.Pieces.pop_back();
    }
  };
  for (TextPiece& piece : Pieces(label, measurer, pixelSize, layout.LineHeight)) {
    if (piece.Type == TextPiece::Kind::Break) {
      lines.emplace_back();
      continue;
    }
    // Spaces never wrap, so they may overrun the limit until the next word wraps and trims them.
    // With a limit of 100, a word of 60, a space of 10 and a word of 50 reach 120: the first line
    // is cut back to 60 and the second word starts a new one.
    const bool wraps = label.WordWrap() && piece.Type != TextPiece::Kind::Space && !lines.back().Pieces.empty() &&
                       lines.back().Width + piece.Width > widthLimit + 0.5f;
    if (wraps) {
      trimEnd();
      lines.emplace_back();
    }
    if (piece.Type == TextPiece::Kind::Space && lines.back().Pieces.empty() && lines.size() > 1 && wraps) continue;
    lines.back().Width += piece.Width;
    lines.back().Pieces.push_back(std::move(piece));
  }
  return layout;
}

namespace {

int PixelSizeOf(float size, float density) {
  const float pixels = size * density;
  if (!(pixels > 0.0f)) return 0;
  // Capping before rounding keeps a huge or infinite size within int range; anything under half a
  // pixel rounds to 0, which FitText answers with no lines.
  return static_cast<int>(std::lround(std::min(pixels, static_cast<float>(MaxTextPixelSize))));
}

}  // namespace

TextLayout FitText(const TextLabel& label, TextMeasurer& measurer, float density, float width, float height) {
  const int full = PixelSizeOf(label.FontSize(), density);
  if (full < 1) return {};
  const float widthLimit = width * density;
  const float heightLimit = height * density;
  TextLayout layout = LayOutText(label, measurer, full, widthLimit);
  if (!label.BestFit() || layout.Lines.empty()) return layout;
  auto fits = [&](const TextLayout& candidate) {
    // The width slack matches the one used for wrapping, so a line that wrapping accepted is not
    // rejected here.
    return candidate.Width() <= widthLimit + 0.5f && candidate.Height() <= heightLimit + 0.5f;
  };
  if (fits(layout)) return layout;
  // A minimum of 0 becomes 1 pixel, and one above the font size becomes the font size, so best fit
  // never enlarges text.
  const int smallest = std::clamp(PixelSizeOf(label.MinFontSize(), density), 1, full);
  // The largest size in [smallest, full) that fits; `smallest` when none does.
  TextLayout best = LayOutText(label, measurer, smallest, widthLimit);
  if (!fits(best)) return best;
  // `best` is always the layout at `low`. From 10 and 40, when sizes up to 29 fit, the middles are
  // 25, 32, 28, 30 and 29, and the search ends at 29. It relies on smaller sizes fitting whenever
  // a larger one does.
  int low = smallest, high = full;  // fits at low, not at high
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    TextLayout candidate = LayOutText(label, measurer, middle, widthLimit);
    if (fits(candidate)) {
      low = middle;
      best = std::move(candidate);
    } else {
      high = middle;
    }
  }
  return best;
}

}  // namespace Engine
