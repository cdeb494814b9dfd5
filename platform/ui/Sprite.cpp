/*
 * Builds sprites through three factories that check their input before they allocate, so a caller
 * gets either a complete sprite or null. CheckSize serves all three and logs its own error, while
 * IsSafeContentPath stays silent and leaves the message to FromFile. Each factory fills the fields
 * of its own source and leaves the others at their defaults.
 */
#include "platform/ui/Sprite.h"

#include "platform/scene/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool Sprite::CheckSize(const std::string& name, Vector2 size) {
  const auto valid = [](float v) { return std::isfinite(v) && v > 0.0f && v <= MaxSize; };
  if (valid(size.x) && valid(size.y)) return true;
  Log::Error("Sprite \"{}\": size {} x {} is not between 0 and {} pixels", name, size.x, size.y, MaxSize);
  return false;
}

bool Sprite::IsSafeContentPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  if (path.find('\0') != std::string_view::npos) return false;
  std::size_t begin = 0;
  // The `<=` allows one more pass after a trailing slash: for "a/" begin becomes 2, the size, and
  // the empty last part is refused. For "a/b" begin ends at 4, past the size of 3, and the loop
  // stops.
  while (begin <= path.size()) {
    const std::size_t end = std::min(path.find('/', begin), path.size());
    const std::string_view part = path.substr(begin, end - begin);
    if (part.empty() || part == "." || part == "..") return false;
    begin = end + 1;
  }
  return true;
}

std::shared_ptr<const Sprite> Sprite::FromEmoji(std::string name, std::u32string codePoints, Vector2 size) {
  if (codePoints.empty() || codePoints.size() > MaxEmojiLength) {
    Log::Error("Sprite \"{}\": an emoji needs 1 to {} code points, not {}", name, MaxEmojiLength, codePoints.size());
    return nullptr;
  }
  for (const char32_t c : codePoints) {
    // Zero is refused along with surrogates (D800 to DFFF) and values past the Unicode range.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || c == 0) {
      Log::Error("Sprite \"{}\": U+{:X} is not a valid code point", name, static_cast<std::uint32_t>(c));
      return nullptr;
    }
  }
  if (!CheckSize(name, size)) return nullptr;
  // std::make_shared can't reach the private constructor, hence the plain new.
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->_name = std::move(name);
  sprite->_source = SpriteSource::Emoji;
  sprite->_size = size;
  sprite->_emoji = std::move(codePoints);
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::FromFile(std::string name, std::string path, Vector2 size) {
  if (!IsSafeContentPath(path)) {
    Log::Error("Sprite \"{}\": \"{}\" is not a path inside the content folder", name, path);
    return nullptr;
  }
  if (!CheckSize(name, size)) return nullptr;
  std::shared_ptr<Sprite> sprite(new Sprite());
  // The strings are moved only now because the error messages above still print them.
  sprite->_name = std::move(name);
  sprite->_source = SpriteSource::File;
  sprite->_size = size;
  sprite->_filePath = std::move(path);
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::FromShape(std::string name, Color color, SpriteShape shape, Vector2 size,
                                                float cornerRadius) {
  if (!CheckSize(name, size)) return nullptr;
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->_name = std::move(name);
  sprite->_source = SpriteSource::Shape;
  sprite->_size = size;
  sprite->_shape = shape;
  sprite->_shapeColor = color;
  if (shape == SpriteShape::RoundedRectangle) {
    // A 100 x 40 sprite has a limit of 20, so a radius of 30 becomes 20. Infinity and NaN become 0
    // instead; std::clamp would let NaN through.
    const float limit = std::min(size.x, size.y) * 0.5f;
    sprite->_cornerRadius = std::isfinite(cornerRadius) ? std::clamp(cornerRadius, 0.0f, limit) : 0.0f;
  }
  return sprite;
}

}  // namespace Engine
