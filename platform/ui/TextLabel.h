// TextLabel: a graphic that draws a line or block of UTF-8 text in the UI font, tinted by its colour.
//
// With rich text on (the default), sprite tags inside the text draw a sprite in the flow of the
// text, as tall as a line: `<sprite name="coin">` (also `name=coin` or `name='coin'`) picks a sprite
// of the label's sprite list by its name, `<sprite=0>` (or `<sprite index=0>`) by its position in
// that list. Exactly one of the two must be given. Tag and attribute names are case-insensitive;
// other attributes (`tint=1`, say) and a sheet name (`<sprite="Icons" name="coin">`) are accepted and
// ignored: a label has one sprite list. Anything that is not a well-formed sprite tag (an unknown
// tag, a tag without a closing '>' within MaxTagLength characters, a negative or non-numeric index,
// both or neither of name and index) stays in the text as written. Only sprite tags are taken apart
// here; any other markup is left in the text runs for the renderer. With rich text off the whole
// text is one run.
//
// A label's text as content writes it is meant to be translated: a label that shows translated text
// gets it from a translation key (the game's localised label component) and leaves its own text
// empty. Text that is the same in every language (a "?", a number, a name) is marked so
// (`_translate`: false); the content library notes every other literal text for the translation
// check.
//
// Best fit (on by default): text that would not fit the label's rectangle at its font size (a line
// wider than the rectangle after wrapping, or the lines taller than it) is laid out at the largest
// size that fits, down to MinFontSize; below that it spills as it would without best fit. Text is
// never made larger than FontSize. See TextLayout.h (FitText) for the measuring, which headless code
// can do too. On by default because a label that spills over its neighbours is never what a player
// should see, in any language or window shape; a label that must keep its size turns it off.
//
// The same component with rich text off serves as the plain text label that some levels read numbers
// from.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// A piece of a label's text: plain text, or one sprite named by a tag.
struct TextRun {
  enum class Kind { Text, Sprite };
  Kind Type = Kind::Text;
  /// The text of a Text run (UTF-8, never empty); the tag as written for a Sprite run.
  std::string Text;
  /// Sprite runs: the name from `name=`, or empty when the tag gives an index.
  std::string SpriteName;
  /// Sprite runs: the index from `<sprite=N>` or `index=N`, or -1 when the tag gives a name.
  int SpriteIndex = -1;

  bool operator==(const TextRun&) const = default;
};

class TextLabel : public Graphic {
 public:
  /// Longest sprite tag recognised, in bytes; a '<sprite' with no '>' within it is plain text.
  static constexpr std::size_t MaxTagLength = 128;

  /// The text, UTF-8.
  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }

  /// Font size in canvas units (36 by default); negative and NaN values are taken as 0.
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);

  TextAlignment Alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }

  /// Whether tags in the text are interpreted (on by default).
  bool RichText() const { return _richText; }
  void SetRichText(bool on) { _richText = on; }

  /// Whether long lines wrap at the rectangle's width (on by default).
  bool WordWrap() const { return _wordWrap; }
  /// False for a text that reads the same in every language (content's `_translate`).
  bool Translate() const { return _translate; }
  void SetWordWrap(bool on) { _wordWrap = on; }

  /// Whether text that does not fit the rectangle shrinks until it does (on by default).
  bool BestFit() const { return _bestFit; }
  void SetBestFit(bool on) { _bestFit = on; }

  /// The smallest font size best fit shrinks to, in canvas units (10 by default); negative and NaN
  /// values are taken as 0.
  float MinFontSize() const { return _minFontSize; }
  void SetMinFontSize(float size);

  /// The sprites that sprite tags choose from, by name or by index.
  const std::vector<std::shared_ptr<const Sprite>>& Sprites() const { return _sprites; }
  void SetSprites(std::vector<std::shared_ptr<const Sprite>> sprites) { _sprites = std::move(sprites); }

  /// The text split into text and sprite runs (see the header comment); one text run when rich text
  /// is off; no runs for an empty text.
  std::vector<TextRun> Runs() const;
  /// The sprite a Sprite run names in this label's sprite list, or null when none matches (the
  /// renderer then draws nothing for it). A name matches the first sprite with that name.
  std::shared_ptr<const Sprite> ResolveSprite(const TextRun& run) const;

  /// Splits rich text into runs; adjacent plain text is merged into one run.
  static std::vector<TextRun> ParseRuns(std::string_view text);

 private:
  friend struct UiTypes;  // registers the editor-set fields with the content registry
  std::string _text;
  float _fontSize = 36.0f;
  TextAlignment _alignment = TextAlignment::TopLeft;
  bool _richText = true;
  bool _wordWrap = true;
  bool _translate = true;
  bool _bestFit = true;
  float _minFontSize = 10.0f;
  std::vector<std::shared_ptr<const Sprite>> _sprites;
};

}  // namespace Engine
