// Texture: a CPU-side RGBA8 picture that raw images show and that game code reads and writes pixel
// by pixel (scratch-off surfaces, drawings). Shared between its users through std::shared_ptr.
//
// Pixel (0, 0) is the bottom-left corner; rows are stored bottom row first, each row left to right,
// so Pixels()[y * Width() + x] is pixel (x, y). The renderer flips rows when it uploads.
//
// Dirty region: the texture remembers the smallest rectangle that holds every pixel changed since the
// renderer last took it (TakeDirtyRegion), so an upload copies only what changed. A new texture is
// wholly dirty: it has never been uploaded. Writes that leave a pixel as it was do not dirty it.
#pragma once

#include "platform/ui/Color32.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Texture {
 public:
  /// Largest accepted width or height.
  static constexpr int MaxDimension = 8192;

  /// A rectangle of pixels: columns [X, X + Width), rows [Y, Y + Height). Empty when either extent
  /// is 0.
  struct Region {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    constexpr bool Empty() const { return Width <= 0 || Height <= 0; }
    constexpr bool operator==(const Region&) const = default;
    /// The smallest region holding both (an empty region adds nothing).
    Region Union(const Region& other) const;
    constexpr bool Contains(int x, int y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
  };

  /// A width × height texture with every pixel `fill`. A size outside [0, MaxDimension] logs an
  /// error and gives a 0 × 0 texture (so damaged content cannot ask for a huge allocation).
  Texture(int width, int height, Color32 fill = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// Shorthand for make_shared.
  static std::shared_ptr<Texture> Create(int width, int height, Color32 fill = {});
  /// A texture holding a copy of `pixels` (bottom row first). Logs an error and returns null when the
  /// size is invalid or the pixel count is not width × height.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const Color32> pixels);

  /// A name for logs and the content checker; empty unless set.
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  int Width() const { return _width; }
  int Height() const { return _height; }
  Region Bounds() const { return {0, 0, _width, _height}; }

  // ---- Reading ----
  /// The pixel at (x, y); transparent black outside the texture.
  Color32 GetPixel(int x, int y) const;
  /// Every pixel, bottom row first.
  std::span<const Color32> Pixels() const { return _pixels; }
  /// Row y (empty outside the texture).
  std::span<const Color32> Row(int y) const;

  // ---- Writing (each marks what it changes as dirty) ----
  /// Sets one pixel; does nothing outside the texture; dirties it only if its value changes.
  void SetPixel(int x, int y, Color32 color);
  /// Sets every pixel.
  void Fill(Color32 color);
  /// Copies every pixel of `source`, which must have the same size (else it logs an error and
  /// changes nothing). The whole texture becomes dirty.
  bool CopyPixelsFrom(const Texture& source);
  /// Writable access to `region` (clipped to the texture) as rows: the callback receives each row's
  /// span of the region, bottom row first, with its y. The clipped region is marked dirty, whether
  /// or not the callback changes it.
  template <typename F>
  void EditRegion(Region region, F&& editRow);
  /// Writable access to every pixel; marks the whole texture dirty.
  std::span<Color32> EditPixels();
  /// Adds `region` (clipped to the texture) to the dirty region, after writing through EditPixels or
  /// to mark a part for upload again.
  void MarkDirty(const Region& region);

  // ---- Upload tracking ----
  /// The union of everything changed since the last TakeDirtyRegion; empty when nothing changed.
  const Region& DirtyRegion() const { return _dirty; }
  bool IsDirty() const { return !_dirty.Empty(); }
  /// Returns the dirty region and clears it; the renderer calls it when it uploads.
  Region TakeDirtyRegion();

 private:
  Region Clip(const Region& region) const;
  std::size_t IndexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
  }

  std::string _name;
  int _width = 0;
  int _height = 0;
  std::vector<Color32> _pixels;
  Region _dirty;
};

template <typename F>
void Texture::EditRegion(Region region, F&& editRow) {
  const Region clipped = Clip(region);
  if (clipped.Empty()) return;
  MarkDirty(clipped);
  for (int y = clipped.Y; y < clipped.Y + clipped.Height; ++y) {
    std::span<Color32> row(_pixels.data() + IndexOf(clipped.X, y), static_cast<std::size_t>(clipped.Width));
    editRow(row, y);
  }
}

}  // namespace Engine
