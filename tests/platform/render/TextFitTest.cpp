// Best fit measured without a window: the font cache measures the real UI font headless.
#include "platform/render/FontCache.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

constexpr const char* LongSpanish = "Toca la estrella para continuar con el siguiente nivel del juego";

// Sizes are in canvas units and become pixels when multiplied by Density, so a case can be
// repeated at another density by changing that field alone.
struct FitCase {
  const char* Name;
  const char* Text;
  float FontSize;
  float MinFontSize;
  bool BestFit;
  bool WordWrap;
  float Width, Height;  // the rectangle, canvas units
  float Density;        // pixels per unit
  // FullSize checks only the size, so it also covers text that spills. LargestThatFits wants a
  // reduced size that fits while one pixel more does not. Minimum wants the lower bound with the
  // text still too big.
  enum class Expect { FullSize, LargestThatFits, Minimum } Outcome;
};

// Layout and limits are both in pixels, with half a pixel of slack on each axis: a limit of 120
// accepts 120.5.
bool Fits(const TextLayout& layout, float width, float height) {
  return layout.Width() <= width + 0.5f && layout.Height() <= height + 0.5f;
}

class TextFit : public ::testing::TestWithParam<FitCase> {
 protected:
  FontCache fonts;
};

TEST_P(TextFit, LaysOutAtTheExpectedSize) {
  const FitCase& c = GetParam();
  TextLabel label;
  label.SetText(c.Text);
  label.SetFontSize(c.FontSize);
  label.SetMinFontSize(c.MinFontSize);
  label.SetBestFit(c.BestFit);
  label.SetWordWrap(c.WordWrap);
  const TextLayout layout = FitText(label, fonts, c.Density, c.Width, c.Height);
  ASSERT_FALSE(layout.Lines.empty());
  const float width = c.Width * c.Density, height = c.Height * c.Density;
  // Adding 0.5 before the cast rounds to the nearest whole pixel; 36 units at density 2 give 72.
  const int full = static_cast<int>(c.FontSize * c.Density + 0.5f);
  switch (c.Outcome) {
    case FitCase::Expect::FullSize:
      EXPECT_EQ(layout.PixelSize, full);
      break;
    case FitCase::Expect::LargestThatFits: {
      EXPECT_LT(layout.PixelSize, full);
      EXPECT_TRUE(Fits(layout, width, height)) << layout.Width() << " x " << layout.Height();
      // Shows that the chosen size is maximal: the same label at the same wrap width must overflow
      // when it is one pixel larger.
      const TextLayout larger = LayOutText(label, fonts, layout.PixelSize + 1, width);
      EXPECT_FALSE(Fits(larger, width, height)) << "size " << layout.PixelSize + 1 << " fits too";
      break;
    }
    case FitCase::Expect::Minimum:
      EXPECT_EQ(layout.PixelSize, static_cast<int>(c.MinFontSize * c.Density + 0.5f));
      // The text must still overflow here, or the minimum would not be what stopped the shrinking.
      EXPECT_FALSE(Fits(layout, width, height));
      break;
  }
}

using E = FitCase::Expect;
// Name becomes part of the gtest test name, so it must be unique in this list and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Labels, TextFit,
    ::testing::Values(
        FitCase{"ShortTextKeepsItsSize", "Jugar", 36, 10, true, true, 300, 60, 1, E::FullSize},
        FitCase{"LongSpanishInANarrowRectShrinks", LongSpanish, 36, 10, true, true, 120, 90, 1, E::LargestThatFits},
        FitCase{"AtTwicePixelDensityToo", LongSpanish, 36, 10, true, true, 120, 90, 2, E::LargestThatFits},
        FitCase{"OneLongLineWithoutWrapShrinksToItsWidth", LongSpanish, 36, 4, true, false, 300, 60, 1,
                E::LargestThatFits},
        FitCase{"AWordWiderThanTheRectShrinks", "Configuración", 48, 10, true, true, 100, 200, 1, E::LargestThatFits},
        FitCase{"OffSpillsAtFullSize", LongSpanish, 36, 10, false, true, 120, 90, 1, E::FullSize},
        FitCase{"NeverBelowTheMinimum", LongSpanish, 36, 20, true, true, 60, 30, 1, E::Minimum}),
    [](const ::testing::TestParamInfo<FitCase>& param) { return std::string(param.param.Name); });

TEST(FontCacheMeasuring, WiderTextAndLargerSizesMeasureLarger) {
  FontCache fonts;
  EXPECT_GT(fonts.TextWidth("siguiente", 20), fonts.TextWidth("sig", 20));
  EXPECT_GT(fonts.TextWidth("siguiente", 40), fonts.TextWidth("siguiente", 20));
  EXPECT_GT(fonts.LineHeight(40), fonts.LineHeight(20));
  RendererFonts missing;
  // A font path that cannot be opened gives a line height of zero, and FitText then returns no
  // lines even for text that is not empty.
  missing.Ui = "/nonexistent/font.ttf";
  FontCache none(missing);
  EXPECT_EQ(none.LineHeight(20), 0.0f);
  TextLabel label;
  label.SetText("hola");
  EXPECT_TRUE(FitText(label, none, 1, 100, 100).Lines.empty());
}

}  // namespace
