#include "input/ScratchBrush.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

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

  // Along a row the corner's distance to the point first falls and then rises (the float arithmetic
  // keeps that order), so the covered pixels of a row are one run, found from both ends with the
  // exact test. The first pass also finds what changes, so only that is marked for upload.
  _rows.clear();
  Engine::Texture::Region changed;
  int changedLeft = columns.Last + 1, changedRight = columns.First - 1;
  int changedBottom = rows.Last + 1, changedTop = rows.First - 1;
  for (int row = rows.First; row <= rows.Last; ++row) {
    int first = columns.First;
    while (first <= columns.Last && !grid.Covers(point, radius, first, row)) ++first;
    if (first > columns.Last) continue;
    int last = columns.Last;
    while (!grid.Covers(point, radius, last, row)) --last;
    const std::span<const Engine::Color32> pixels = texture.Row(row);
    int rowLeft = last + 1, rowRight = first - 1;
    for (int column = first; column <= last; ++column) {
      const std::uint8_t alpha = pixels[static_cast<std::size_t>(column)].a;
      if (alpha == 0) continue;
      if (alpha == Opaque) ++_clear;
      rowLeft = std::min(rowLeft, column);
      rowRight = column;
    }
    if (rowLeft > rowRight) continue;
    _rows.push_back({row, rowLeft, rowRight});
    changedLeft = std::min(changedLeft, rowLeft);
    changedRight = std::max(changedRight, rowRight);
    changedBottom = std::min(changedBottom, row);
    changedTop = row;
  }
  if (_rows.empty()) return fraction;
  changed = {changedLeft, changedBottom, changedRight - changedLeft + 1, changedTop - changedBottom + 1};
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
