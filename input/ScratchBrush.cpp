#include "input/ScratchBrush.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace ImageDrawer {
namespace {

constexpr std::uint8_t Opaque = 255;

/// A range of columns or rows [First, Last], empty when First > Last.
struct Span {
  int First = 0;
  int Last = -1;
};

// The indices i in [0, count) whose coordinate start + size × i can lie within `radius` of `centre`.
// The range is widened by the rounding the float coordinates can carry, so it never leaves out a
// covered pixel; whatever the geometry (zero, negative or non-finite sizes, huge coordinates) that
// cannot be bounded falls back to the whole range, where the exact test still decides.
Span CoveredIndices(float centre, float radius, float start, float size, int count) {
  const Span all{0, count - 1};
  const double slack =
      (std::fabs(double(start)) + std::fabs(double(size)) * count + std::fabs(double(centre)) + double(radius)) * 8.0 *
          FLT_EPSILON +
      std::fabs(double(size));
  const double reach = double(radius) + slack;
  if (!(std::fabs(double(size)) > 0.0) || !std::isfinite(reach) || !std::isfinite(double(start)) ||
      !std::isfinite(double(centre)))
    return all;
  double a = (double(centre) - reach - double(start)) / double(size);
  double b = (double(centre) + reach - double(start)) / double(size);
  if (a > b) std::swap(a, b);
  if (!std::isfinite(a) || !std::isfinite(b)) return all;
  if (b < 0.0 || a > double(count - 1)) return {};
  return {static_cast<int>(std::max(0.0, std::floor(a))), static_cast<int>(std::min(double(count - 1), std::ceil(b)))};
}

// Whether every pixel of `pixels` is fully transparent: the alpha bytes are tested four pixels at a
// time, as two 64-bit words OR-ed together.
bool AlreadyClear(std::span<const Engine::Color32> pixels) {
  // The alpha byte's place in a pixel's 32 bits, by copy (the browser build's library has no
  // std::bit_cast); the compiler folds it to a constant.
  const Engine::Color32 alphaOnly{0, 0, 0, Opaque};
  std::uint32_t alpha32 = 0;
  static_assert(sizeof alphaOnly == sizeof alpha32);
  std::memcpy(&alpha32, &alphaOnly, sizeof alpha32);
  const std::uint64_t alpha64 = std::uint64_t{alpha32} << 32 | alpha32;
  const std::size_t count = pixels.size();
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    std::uint64_t words[2];
    std::memcpy(words, pixels.data() + i, sizeof words);
    if (((words[0] | words[1]) & alpha64) != 0) return false;
  }
  for (; i < count; ++i)
    if (pixels[i].a != 0) return false;
  return true;
}

}  // namespace

float ClearFraction(std::int64_t clear, const Engine::Texture& texture) {
  const double total = double(texture.Width()) * double(texture.Height());
  return total > 0.0 ? static_cast<float>(double(clear) / total) : 0.0f;
}

float EraseByFullScan(Engine::Texture& texture, const PixelGrid& grid, Engine::Vector2 point, float radius) {
  std::int64_t clear = 0;
  const std::span<Engine::Color32> pixels = texture.EditPixels();
  const int width = texture.Width();
  for (int row = 0; row < texture.Height(); ++row) {
    for (int column = 0; column < width; ++column) {
      Engine::Color32& pixel =
          pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)];
      const std::uint8_t alpha = pixel.a;
      if (grid.Covers(point, radius, column, row)) pixel.a = 0;
      if (alpha < Opaque) ++clear;
    }
  }
  return ClearFraction(clear, texture);
}

void ScratchBrush::Recount(const Engine::Texture& texture) {
  _clear = std::count_if(texture.Pixels().begin(), texture.Pixels().end(),
                         [](const Engine::Color32& pixel) { return pixel.a < Opaque; });
}

float ScratchBrush::Erase(Engine::Texture& texture, const PixelGrid& grid, Engine::Vector2 point, float radius) {
  const float fraction = ClearFraction(_clear, texture);
  // A disc of no positive radius covers nothing (the test is strict), nor does one around no point.
  if (!(radius > 0.0f) || std::isnan(point.x) || std::isnan(point.y)) return fraction;
  const Span columns = CoveredIndices(point.x, radius, grid.Start.x, grid.PixelSizeX, texture.Width());
  const Span rows = CoveredIndices(point.y, radius, grid.Start.y, grid.PixelSizeY, texture.Height());
  if (columns.First > columns.Last || rows.First > rows.Last) return fraction;

  // The covering test is sqrt(dx² + dy²) < radius with dx, dy the point's offsets from the pixel's
  // corner, in the float operations of PixelGrid::Covers; a column's dx² is the same on every row,
  // so it is formed once per step. The corners' x are monotonic in the column and every float
  // operation rounds monotonically, so dx² falls to its least value at `nearest` and then rises: on
  // each row the covered pixels are one run around `nearest` (none when `nearest` is not covered),
  // whose ends are found by walking from where the previous row's ended.
  _columnDx2.resize(static_cast<std::size_t>(columns.Last - columns.First + 1));
  for (int column = columns.First; column <= columns.Last; ++column) {
    const float dx = point.x - grid.PixelCorner(column, 0).x;
    _columnDx2[static_cast<std::size_t>(column - columns.First)] = dx * dx;
  }
  const int nearest =
      columns.First + static_cast<int>(std::min_element(_columnDx2.begin(), _columnDx2.end()) - _columnDx2.begin());

  // The first pass also finds what changes, so only that is marked for upload.
  _rows.clear();
  int changedLeft = columns.Last + 1, changedRight = columns.First - 1;
  int changedBottom = rows.Last + 1, changedTop = rows.First - 1;
  int first = nearest, last = nearest;
  for (int row = rows.First; row <= rows.Last; ++row) {
    const float dy = point.y - grid.PixelCorner(0, row).y;
    const float dy2 = dy * dy;
    auto covers = [&](int column) {
      return std::sqrt(_columnDx2[static_cast<std::size_t>(column - columns.First)] + dy2) < radius;
    };
    if (!covers(nearest)) continue;
    // Left of `nearest` the test turns true once and stays true; right of it, false once.
    if (covers(first)) {
      while (first > columns.First && covers(first - 1)) --first;
    } else {
      while (!covers(first)) ++first;
    }
    if (covers(last)) {
      while (last < columns.Last && covers(last + 1)) ++last;
    } else {
      while (!covers(last)) --last;
    }
    const std::span<const Engine::Color32> pixels = texture.Row(row);
    if (AlreadyClear(pixels.subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1))))
      continue;
    int rowLeft = last + 1, rowRight = first - 1;
    for (int column = first; column <= last; ++column) {
      const std::uint8_t alpha = pixels[static_cast<std::size_t>(column)].a;
      if (alpha == 0) continue;
      if (alpha == Opaque) ++_clear;
      rowLeft = std::min(rowLeft, column);
      rowRight = column;
    }
    _rows.push_back({row, rowLeft, rowRight});
    changedLeft = std::min(changedLeft, rowLeft);
    changedRight = std::max(changedRight, rowRight);
    changedBottom = std::min(changedBottom, row);
    changedTop = row;
  }
  if (_rows.empty()) return fraction;
  const Engine::Texture::Region changed{changedLeft, changedBottom, changedRight - changedLeft + 1,
                                        changedTop - changedBottom + 1};
  auto cover = _rows.begin();
  texture.EditRegion(changed, [&](std::span<Engine::Color32> pixels, int row) {
    if (cover == _rows.end() || cover->Row != row) return;
    for (int column = cover->First; column <= cover->Last; ++column)
      pixels[static_cast<std::size_t>(column - changed.X)].a = 0;
    ++cover;
  });
  return fraction;
}

}  // namespace ImageDrawer
