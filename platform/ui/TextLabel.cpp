#include "platform/ui/TextLabel.h"

#include <cmath>
#include <optional>

namespace Engine {
namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads decimal digits only (at most 9, so the value fits an int).
std::optional<int> ParseIndex(std::string_view digits) {
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Walks the inside of a tag ("sprite name=\"coin\"") token by token.
class TagReader {
 public:
  explicit TagReader(std::string_view inner) : _s(inner) {}

  void SkipSpaces() {
    while (_pos < _s.size() && IsSpace(_s[_pos])) ++_pos;
  }
  bool AtEnd() const { return _pos >= _s.size(); }
  bool Take(char c) {
    if (_pos < _s.size() && _s[_pos] == c) {
      ++_pos;
      return true;
    }
    return false;
  }
  std::string_view Word() {
    const std::size_t begin = _pos;
    while (_pos < _s.size() && !IsSpace(_s[_pos]) && _s[_pos] != '=') ++_pos;
    return _s.substr(begin, _pos - begin);
  }
  // A value: "quoted", 'quoted' or bare up to the next blank. Null when a quote is not closed.
  std::optional<std::string_view> Value() {
    if (_pos < _s.size() && (_s[_pos] == '"' || _s[_pos] == '\'')) {
      const char quote = _s[_pos++];
      const std::size_t end = _s.find(quote, _pos);
      if (end == std::string_view::npos) return std::nullopt;
      const std::string_view value = _s.substr(_pos, end - _pos);
      _pos = end + 1;
      if (_pos < _s.size() && !IsSpace(_s[_pos])) return std::nullopt;
      return value;
    }
    const std::size_t begin = _pos;
    while (_pos < _s.size() && !IsSpace(_s[_pos])) ++_pos;
    return _s.substr(begin, _pos - begin);
  }

 private:
  std::string_view _s;
  std::size_t _pos = 0;
};

// The sprite run of a tag's inside, or null when it is not a well-formed sprite tag.
std::optional<TextRun> ParseSpriteTag(std::string_view inner) {
  TagReader reader(inner);
  if (!EqualsIgnoreCase(reader.Word(), "sprite")) return std::nullopt;
  std::optional<std::string> name;
  std::optional<int> index;
  if (reader.Take('=')) {
    // <sprite=N> names an index; a non-numeric leading value names a sprite sheet, which labels do
    // not have (their one list serves), so it is accepted and ignored.
    const auto value = reader.Value();
    if (!value || value->empty()) return std::nullopt;
    if (const auto number = ParseIndex(*value)) {
      index = number;
    } else if ((value->front() >= '0' && value->front() <= '9') || value->front() == '-' || value->front() == '+') {
      return std::nullopt;  // a number, but not a valid index
    }
  }
  while (true) {
    reader.SkipSpaces();
    if (reader.AtEnd()) break;
    const std::string_view key = reader.Word();
    if (key.empty() || !reader.Take('=')) return std::nullopt;
    const auto value = reader.Value();
    if (!value) return std::nullopt;
    if (EqualsIgnoreCase(key, "name")) {
      if (name || value->empty()) return std::nullopt;
      name = std::string(*value);
    } else if (EqualsIgnoreCase(key, "index")) {
      const auto number = ParseIndex(*value);
      if (index || !number) return std::nullopt;
      index = number;
    }
  }
  if (name.has_value() == index.has_value()) return std::nullopt;  // exactly one of the two
  TextRun run;
  run.Type = TextRun::Kind::Sprite;
  if (name) run.SpriteName = std::move(*name);
  if (index) run.SpriteIndex = *index;
  return run;
}

void AppendText(std::vector<TextRun>& runs, std::string_view text) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().Type == TextRun::Kind::Text) {
    runs.back().Text += text;
    return;
  }
  TextRun run;
  run.Text = std::string(text);
  runs.push_back(std::move(run));
}

}  // namespace

void TextLabel::SetFontSize(float size) { _fontSize = (size > 0.0f && std::isfinite(size)) ? size : 0.0f; }

void TextLabel::SetMinFontSize(float size) { _minFontSize = (size > 0.0f && std::isfinite(size)) ? size : 0.0f; }

std::vector<TextRun> TextLabel::ParseRuns(std::string_view text) {
  std::vector<TextRun> runs;
  std::size_t plainStart = 0;
  std::size_t pos = 0;
  while ((pos = text.find('<', pos)) != std::string_view::npos) {
    // Look for the closing '>' only a bounded distance ahead, so text full of '<' stays linear.
    const std::string_view window = text.substr(pos + 1, MaxTagLength);
    const std::size_t close = window.find_first_of("<>");
    if (close == std::string_view::npos || window[close] == '<') {
      ++pos;
      continue;
    }
    auto run = ParseSpriteTag(window.substr(0, close));
    if (!run) {
      ++pos;
      continue;
    }
    AppendText(runs, text.substr(plainStart, pos - plainStart));
    run->Text = std::string(text.substr(pos, close + 2));
    runs.push_back(std::move(*run));
    pos += close + 2;
    plainStart = pos;
  }
  AppendText(runs, text.substr(plainStart));
  return runs;
}

std::vector<TextRun> TextLabel::Runs() const {
  if (!_richText) {
    std::vector<TextRun> runs;
    AppendText(runs, _text);
    return runs;
  }
  return ParseRuns(_text);
}

std::shared_ptr<const Sprite> TextLabel::ResolveSprite(const TextRun& run) const {
  if (run.Type != TextRun::Kind::Sprite) return nullptr;
  if (run.SpriteIndex >= 0) {
    const auto index = static_cast<std::size_t>(run.SpriteIndex);
    return index < _sprites.size() ? _sprites[index] : nullptr;
  }
  for (const auto& sprite : _sprites)
    if (sprite && sprite->Name() == run.SpriteName) return sprite;
  return nullptr;
}

}  // namespace Engine
