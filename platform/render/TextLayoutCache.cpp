/*
 * Layout reuses a label's stored result until one of its inputs differs, and BeginFrame advances
 * the frame count that ages entries out.
 */
#include "platform/render/TextLayoutCache.h"

namespace Engine {

void TextLayoutCache::BeginFrame() {
  ++_frame;
  std::erase_if(_entries, [this](const auto& entry) { return entry.second.LastUsed < _frame - 1; });
}

const TextLayout& TextLayoutCache::Layout(const TextLabel& label, TextMeasurer& measurer, float density, float width,
                                          float height) {
  Inputs inputs{label.Text(), label.FontSize(), label.MinFontSize(), density,         width,
                height,       label.RichText(), label.WordWrap(),    label.BestFit(), label.Sprites()};
  Entry& entry = _entries[&label];
  // LastUsed is 0 in a fresh entry, which forces the first FitText even if the inputs equal the
  // defaults.
  if (entry.LastUsed == 0 || !(entry.From == inputs)) {
    entry.Layout = FitText(label, measurer, density, width, height);
    entry.From = std::move(inputs);
  }
  entry.LastUsed = _frame;
  return entry.Layout;
}

}  // namespace Engine
