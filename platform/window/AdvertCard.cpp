#include "platform/window/AdvertCard.h"

#include "platform/services/Localization.h"

#include <algorithm>
#include <cmath>

namespace Engine::AdvertCard {

namespace {

// The game's colours: the loading screen's navy, its white panels and dark blue text, the blue and
// green of its buttons.
constexpr Color Backdrop{0x2B / 255.0f, 0x3A / 255.0f, 0x67 / 255.0f, 1.0f};
constexpr Color PanelColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color Ink{0x1D / 255.0f, 0x2B / 255.0f, 0x53 / 255.0f, 1.0f};
constexpr Color Soft{0x33 / 255.0f, 0x40 / 255.0f, 0x5F / 255.0f, 1.0f};
constexpr Color Blue{0x3B / 255.0f, 0x7B / 255.0f, 0xF2 / 255.0f, 1.0f};
constexpr Color Track{0xD8 / 255.0f, 0xE0 / 255.0f, 0xF0 / 255.0f, 1.0f};
constexpr Color Green{0x3B / 255.0f, 0xAA / 255.0f, 0x5C / 255.0f, 1.0f};
constexpr Color Disabled{0xB8 / 255.0f, 0xC0 / 255.0f, 0xD0 / 255.0f, 1.0f};

// A rectangle of `width` × `height` units of `unit` pixels, centred across `panel`, its top `top`
// units below the panel's top.
PixelRect Row(const PixelRect& panel, float unit, float top, float width, float height) {
  const int w = static_cast<int>(std::lround(width * unit));
  const int h = static_cast<int>(std::lround(height * unit));
  return {panel.X + (panel.Width - w) / 2, panel.Y + static_cast<int>(std::lround(top * unit)), w, h};
}

Vector2 Centre(const PixelRect& rect) {
  return {static_cast<float>(rect.X) + static_cast<float>(rect.Width) * 0.5f,
          static_cast<float>(rect.Y) + static_cast<float>(rect.Height) * 0.5f};
}

// One line centred in `rect`, made smaller when it would be wider than the rectangle (a long
// translation shrinks instead of running over the panel's edge).
void DrawFitted(Renderer& renderer, const std::string& text, int pixelSize, const PixelRect& rect, Color color) {
  if (text.empty()) return;
  const int width = renderer.TextWidth(text, pixelSize);
  if (width > rect.Width && width > 0) pixelSize = std::max(1, pixelSize * rect.Width / width);
  renderer.DrawText(text, pixelSize, Centre(rect), color);
}

}  // namespace

Layout LayOut(Vector2Int size) {
  // The panel is 9 × 10 units; a unit is as large as both the width (with a margin of half a unit
  // each side) and the height (with one unit above and below) allow.
  const float w = static_cast<float>(std::max(size.x, 1));
  const float h = static_cast<float>(std::max(size.y, 1));
  const float unit = std::max(1.0f, std::min(w / 10.0f, h / 12.0f));
  Layout layout;
  const int panelWidth = static_cast<int>(std::lround(9.0f * unit));
  const int panelHeight = static_cast<int>(std::lround(10.0f * unit));
  layout.Panel = {(size.x - panelWidth) / 2, (size.y - panelHeight) / 2, panelWidth, panelHeight};
  layout.Title = Row(layout.Panel, unit, 0.7f, 8.0f, 1.2f);
  layout.EndsIn = Row(layout.Panel, unit, 2.4f, 8.0f, 0.8f);
  layout.Countdown = Row(layout.Panel, unit, 3.3f, 8.0f, 1.8f);
  layout.Bar = Row(layout.Panel, unit, 5.5f, 7.0f, 0.4f);
  layout.Reward = Row(layout.Panel, unit, 6.3f, 8.0f, 0.8f);
  layout.Close = Row(layout.Panel, unit, 7.6f, 4.6f, 1.6f);
  layout.TitleSize = static_cast<int>(std::lround(0.75f * unit));
  layout.LineSize = static_cast<int>(std::lround(0.45f * unit));
  layout.CountdownSize = static_cast<int>(std::lround(1.4f * unit));
  layout.Corner = static_cast<int>(std::lround(0.5f * unit));
  return layout;
}

Texts TextsFor(const AdvertView& advert, const Localization* localization) {
  auto text = [localization](const char* key) {
    return localization ? localization->Translate(key) : std::string(key);
  };
  const bool rewarded = advert.Kind == AdvertKind::RewardedVideo;
  Texts texts;
  texts.Title = text(rewarded ? Keys::RewardedTitle : Keys::Title);
  if (advert.SecondsLeft > 0.0) {
    texts.EndsIn = text(Keys::EndsIn);
    texts.Countdown = std::to_string(static_cast<int>(std::ceil(advert.SecondsLeft)));
  }
  if (rewarded && advert.Watched) texts.Reward = text(Keys::RewardGranted);
  texts.Close = text(Keys::Close);
  texts.Progress =
      advert.Length > 0.0 ? static_cast<float>(std::clamp(1.0 - advert.SecondsLeft / advert.Length, 0.0, 1.0)) : 1.0f;
  texts.CanClose = advert.CanClose;
  return texts;
}

void Draw(Renderer& renderer, Vector2Int size, const AdvertView& advert, const Localization* localization) {
  const Layout layout = LayOut(size);
  const Texts texts = TextsFor(advert, localization);
  renderer.FillRect({0, 0, size.x, size.y}, Backdrop);
  renderer.FillRoundedRect(layout.Panel, layout.Corner * 2, PanelColor);
  DrawFitted(renderer, texts.Title, layout.TitleSize, layout.Title, Ink);
  DrawFitted(renderer, texts.EndsIn, layout.LineSize, layout.EndsIn, Soft);
  DrawFitted(renderer, texts.Countdown, layout.CountdownSize, layout.Countdown, Blue);
  const int barRadius = layout.Bar.Height / 2;
  renderer.FillRoundedRect(layout.Bar, barRadius, Track);
  const int filled = static_cast<int>(std::lround(static_cast<float>(layout.Bar.Width) * texts.Progress));
  if (filled > 0)
    renderer.FillRoundedRect({layout.Bar.X, layout.Bar.Y, std::max(filled, layout.Bar.Height), layout.Bar.Height},
                             barRadius, Blue);
  DrawFitted(renderer, texts.Reward, layout.LineSize, layout.Reward, Green);
  renderer.FillRoundedRect(layout.Close, layout.Corner, texts.CanClose ? Blue : Disabled);
  DrawFitted(renderer, texts.Close, layout.TitleSize, layout.Close, Color::White());
}

}  // namespace Engine::AdvertCard
