// TextLayoutCache: each drawn label's layout (FitText), kept from frame to frame while nothing it
// depends on changes (text, sizes, wrapping, best fit, sprite list, the rectangle and the density),
// so that a still label is measured once rather than every frame. Layouts of labels that were not
// drawn in the last frame are dropped.
#pragma once

#include "platform/ui/TextLabel.h"
#include "platform/ui/TextLayout.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class TextLayoutCache {
 public:
  /// Drops the layouts not used since the last call.
  void BeginFrame();
  /// `label` laid out for a width × height rectangle at `density` pixels per unit.
  const TextLayout& Layout(const TextLabel& label, TextMeasurer& measurer, float density, float width, float height);

 private:
  struct Inputs {
    std::string Text;
    float FontSize = 0, MinFontSize = 0, Density = 0, Width = 0, Height = 0;
    bool RichText = false, WordWrap = false, BestFit = false;
    std::vector<std::shared_ptr<const Sprite>> Sprites;
    bool operator==(const Inputs&) const = default;
  };
  struct Entry {
    Inputs From;
    TextLayout Layout;
    std::int64_t LastUsed = 0;
  };
  std::map<const TextLabel*, Entry> _entries;
  std::int64_t _frame = 0;
};

}  // namespace Engine
