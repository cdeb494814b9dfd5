// FontCache: the fonts the renderer draws with, opened on first use and kept: the UI font at each
// pixel size asked for, and the emoji font at its bitmap size. It measures UI text for layout
// (TextMeasurer) and needs no display, so headless code can measure with it too. A font that cannot
// be opened is logged once; text in it is then neither measured nor drawn.
#pragma once

#include "platform/render/Renderer.h"
#include "platform/ui/TextMeasurer.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>

namespace Engine {

class FontCache : public TextMeasurer {
 public:
  explicit FontCache(RendererFonts fonts = {});
  ~FontCache() override;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  /// The UI font at `pixelSize`, or null when it cannot be opened.
  TTF_Font* UiFont(int pixelSize);
  /// The emoji font, or null when it cannot be opened.
  TTF_Font* EmojiFont();

  float TextWidth(const std::string& utf8, int pixelSize) override;
  float LineHeight(int pixelSize) override;

 private:
  void ReportOnce(const std::string& message);

  RendererFonts _fonts;
  std::map<int, TTF_Font*> _uiFonts;
  TTF_Font* _emojiFont = nullptr;
  bool _emojiFontTried = false;
  std::set<std::string> _reported;
};

/// Starts SDL_ttf and SDL_image, once per process; they stay up.
void InitRenderLibraries();

}  // namespace Engine
