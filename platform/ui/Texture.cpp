/*
 * Stores a grid of pixels together with one bounding rectangle of what has changed in it. Writes
 * widen that rectangle through Union, and MarkDirty clips its argument first, so the rectangle
 * stays inside the texture. TakeDirtyRegion hands it over and starts again from empty. Both ways
 * of building a texture check the size before any pixels are allocated.
 */
#include "platform/ui/Texture.h"

#include "platform/scene/Log.h"

#include <algorithm>

namespace Engine {
namespace {

bool ValidSize(int width, int height) {
  return width >= 0 && height >= 0 && width <= Texture::MaxDimension && height <= Texture::MaxDimension;
}

}  // namespace

Texture::Region Texture::Region::Union(const Region& other) const {
  // Without these early returns an empty region at (0, 0) would stretch the result to the origin.
  if (other.Empty()) return *this;
  if (Empty()) return other;
  const int left = std::min(X, other.X);
  const int bottom = std::min(Y, other.Y);
  const int right = std::max(X + Width, other.X + other.Width);
  const int top = std::max(Y + Height, other.Y + other.Height);
  // The result also covers the gap between the two: {0, 0, 2, 2} and {5, 1, 1, 1} give {0, 0, 6,
  // 2}.
  return {left, bottom, right - left, top - bottom};
}

Texture::Texture(int width, int height, Color32 fill) {
  if (!ValidSize(width, height)) {
    Log::Error("Texture size {} x {} is outside 0 .. {}; using an empty texture", width, height, MaxDimension);
    // The fields keep their defaults, so the size is 0 x 0, matching the empty pixel vector, and
    // nothing is dirty.
    return;
  }
  _width = width;
  _height = height;
  _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
  _dirty = Bounds();
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color32 fill) {
  return std::make_shared<Texture>(width, height, fill);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const Color32> pixels) {
  if (!ValidSize(width, height)) {
    Log::Error("Texture size {} x {} is outside 0 .. {}", width, height, MaxDimension);
    return nullptr;
  }
  const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // The counts must match exactly: std::copy below does no bounds check, and a longer span would
  // write past the end of the vector.
  if (pixels.size() != expected) {
    Log::Error("Texture {} x {} needs {} pixels, got {}", width, height, expected, pixels.size());
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(width, height);
  // No dirty marking is needed here, since the constructor has already marked the whole texture.
  std::copy(pixels.begin(), pixels.end(), texture->_pixels.begin());
  return texture;
}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
  return _pixels[IndexOf(x, y)];
}

std::span<const Color32> Texture::Row(int y) const {
  if (y < 0 || y >= _height) return {};
  return std::span<const Color32>(_pixels).subspan(IndexOf(0, y), static_cast<std::size_t>(_width));
}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  Color32& pixel = _pixels[IndexOf(x, y)];
  if (pixel == color) return;
  pixel = color;
  // The bounds test above makes clipping unnecessary, so this skips MarkDirty.
  _dirty = _dirty.Union({x, y, 1, 1});
}

void Texture::Fill(Color32 color) {
  std::fill(_pixels.begin(), _pixels.end(), color);
  MarkDirty(Bounds());
}

bool Texture::CopyPixelsFrom(const Texture& source) {
  // Copying a texture onto itself succeeds without dirtying it, as no pixel changes.
  if (&source == this) return true;
  if (source._width != _width || source._height != _height) {
    Log::Error("Texture \"{}\" ({} x {}) can't copy the pixels of \"{}\" ({} x {}): sizes differ", _name, _width,
               _height, source._name, source._width, source._height);
    return false;
  }
  _pixels = source._pixels;
  MarkDirty(Bounds());
  return true;
}

std::span<Color32> Texture::EditPixels() {
  // Marked before the caller writes, because nothing reports writes through the span. If the dirty
  // region is taken while the span is still in use, later writes need their own MarkDirty.
  MarkDirty(Bounds());
  return _pixels;
}

Texture::Region Texture::Clip(const Region& region) const {
  if (region.Empty()) return {};
  // 64-bit arithmetic so that huge regions from callers cannot overflow.
  const long long left = std::max<long long>(region.X, 0);
  const long long bottom = std::max<long long>(region.Y, 0);
  const long long right = std::min<long long>(static_cast<long long>(region.X) + region.Width, _width);
  const long long top = std::min<long long>(static_cast<long long>(region.Y) + region.Height, _height);
  // On a texture 10 wide, X = -3 with Width 5 gives left 0 and right 2, so 2 columns remain. X =
  // 12 with Width 3 gives left 12 and right 10, which is empty.
  if (right <= left || top <= bottom) return {};
  return {static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(right - left),
          static_cast<int>(top - bottom)};
}

void Texture::MarkDirty(const Region& region) { _dirty = _dirty.Union(Clip(region)); }

Texture::Region Texture::TakeDirtyRegion() {
  // Copied by value, since the reset below also changes what a reference from DirtyRegion shows.
  const Region taken = _dirty;
  _dirty = {};
  return taken;
}

}  // namespace Engine
