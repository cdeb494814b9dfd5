// Sprite: a named picture that images, text labels and particle effects draw. A shared, immutable
// asset (hold it as std::shared_ptr<const Sprite>); the renderer turns it into a texture once.
//
// A sprite's picture comes from one of three sources:
// - Emoji: a sequence of Unicode code points drawn from the colour emoji font (one glyph, possibly
//   with modifiers or joiners), for pictures the game has no artwork for;
// - File: a PNG file, named by a path relative to the content folder;
// - Shape: a flat colour in a simple shape.
// Every sprite also has a natural size in pixels, which layouts use to size an element after it.
#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Vector.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

enum class SpriteSource { Emoji, File, Shape };

/// The outline of a shape sprite. Each fills the sprite's rectangle: the ellipse touches its four
/// edges, the triangle points up with its base on the bottom edge, the diamond touches the middle of
/// each edge.
enum class SpriteShape { Rectangle, RoundedRectangle, Ellipse, Triangle, Diamond };

class Sprite {
 public:
  /// Longest accepted emoji sequence, in code points (flags and family emoji stay well below it).
  static constexpr std::size_t MaxEmojiLength = 16;
  /// Largest accepted natural size, in pixels, on either axis.
  static constexpr float MaxSize = 16384.0f;

  /// An emoji sprite. Returns null and logs an error when the sequence is empty, longer than
  /// MaxEmojiLength, or holds something that is not a Unicode scalar value, or the size is invalid.
  static std::shared_ptr<const Sprite> FromEmoji(std::string name, std::u32string codePoints, Vector2 size);
  /// A PNG sprite. `path` is relative to the content folder and uses '/' between names. Returns null
  /// and logs an error when the path is empty, absolute, has a backslash, or has an empty, "." or ".."
  /// component (so content can never name a file outside its folder), or the size is invalid.
  static std::shared_ptr<const Sprite> FromFile(std::string name, std::string path, Vector2 size);
  /// A flat-colour shape. `cornerRadius` (pixels) is used by RoundedRectangle only and is clamped to
  /// [0, half the shorter side]. Returns null and logs an error when the size is invalid.
  static std::shared_ptr<const Sprite> FromShape(std::string name, Color color, SpriteShape shape, Vector2 size,
                                                 float cornerRadius = 0.0f);

  /// True when `path` is acceptable to FromFile.
  static bool IsSafeContentPath(std::string_view path);

  /// The asset's name (content references it by name; analytics report it).
  const std::string& Name() const { return _name; }
  SpriteSource Source() const { return _source; }
  /// Natural size in pixels (width, height); both positive.
  Vector2 Size() const { return _size; }

  /// The emoji's code points; empty unless Source() is Emoji.
  const std::u32string& EmojiCodePoints() const { return _emoji; }
  /// The PNG path relative to the content folder; empty unless Source() is File.
  const std::string& FilePath() const { return _filePath; }
  /// The shape and its colour; meaningful when Source() is Shape.
  SpriteShape Shape() const { return _shape; }
  const Color& ShapeColor() const { return _shapeColor; }
  float CornerRadius() const { return _cornerRadius; }

 private:
  Sprite() = default;
  static bool CheckSize(const std::string& name, Vector2 size);

  std::string _name;
  SpriteSource _source = SpriteSource::Shape;
  Vector2 _size;
  std::u32string _emoji;
  std::string _filePath;
  SpriteShape _shape = SpriteShape::Rectangle;
  Color _shapeColor = Color::White();
  float _cornerRadius = 0.0f;
};

}  // namespace Engine
