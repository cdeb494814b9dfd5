/*
 * Opens fonts on demand through SDL_ttf and keeps the handles until the destructor closes them, so
 * callers must not close what they are given. Measuring uses the same UiFont lookup as any other
 * caller, so each pixel size is opened once for all of them. The constructor starts the libraries
 * before a font can be asked for.
 */
#include "platform/render/FontCache.h"

#include "platform/scene/Log.h"

#include <SDL_image.h>

namespace Engine {

void InitRenderLibraries() {
  // A static local is initialised once even when threads race here; a failed start is not tried
  // again either.
  static const bool done = [] {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) Log::Error("render: the font library did not start: {}", TTF_GetError());
    // IMG_Init returns a mask of formats, so the PNG bit itself is tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
      Log::Error("render: the PNG library did not start: {}", IMG_GetError());
    return true;
  }();
  (void)done;
}

FontCache::FontCache(RendererFonts fonts) : _fonts(std::move(fonts)) { InitRenderLibraries(); }

FontCache::~FontCache() {
  for (auto& [size, font] : _uiFonts)
    if (font != nullptr) TTF_CloseFont(font);
  if (_emojiFont != nullptr) TTF_CloseFont(_emojiFont);
}

void FontCache::ReportOnce(const std::string& message) {
  // The message is the key. It holds no pixel size, so failures at 20 and 32 pixels with the same
  // SDL error give one log line.
  if (_reported.insert(message).second) Log::Error("render: {}", message);
}

TTF_Font* FontCache::UiFont(int pixelSize) {
  auto found = _uiFonts.find(pixelSize);
  if (found != _uiFonts.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(_fonts.Ui.string().c_str(), pixelSize);
  if (font == nullptr)
    ReportOnce("the UI font " + _fonts.Ui.string() + " cannot be opened (" + TTF_GetError() + "); text is not drawn");
  // A null is stored too, so a font that failed at this size is not reopened on each request.
  _uiFonts.emplace(pixelSize, font);
  return font;
}

TTF_Font* FontCache::EmojiFont() {
  if (!_emojiFontTried) {
    // Set before the attempt, since a null pointer alone cannot tell a failed open from one not
    // yet tried.
    _emojiFontTried = true;
    _emojiFont = TTF_OpenFont(_fonts.Emoji.string().c_str(), RendererFonts::EmojiPointSize);
    if (_emojiFont == nullptr)
      ReportOnce("the emoji font " + _fonts.Emoji.string() + " cannot be opened (" + TTF_GetError() +
                 "); emoji are drawn as placeholders");
  }
  return _emojiFont;
}

float FontCache::TextWidth(const std::string& utf8, int pixelSize) {
  TTF_Font* font = UiFont(pixelSize);
  int w = 0, h = 0;
  if (font == nullptr || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0.0f;
  return static_cast<float>(w);
}

float FontCache::LineHeight(int pixelSize) {
  TTF_Font* font = UiFont(pixelSize);
  return font == nullptr ? 0.0f : static_cast<float>(TTF_FontLineSkip(font));
}

}  // namespace Engine
