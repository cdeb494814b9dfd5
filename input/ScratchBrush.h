// ScratchBrush: the erasing behind the scratch-off picture (DirtImageDrawer). A hard-edged disc of a
// world radius makes every pixel whose lower-left corner lies strictly inside it fully transparent,
// keeping its colour; after each step the caller learns what fraction of the picture was already
// transparent (alpha below 255) before that step erased anything.
//
// ScratchBrush keeps a running count of the transparent pixels and, row by row of the disc's bounding
// box, finds the run of covered pixels from its ends (a few distance tests per row) and skips a run
// already wholly transparent, so a step costs O(r²) in pixels only where there is dirt left, and
// dirties (for upload) only the pixels it changes. EraseByFullScan is the plain form that tests every pixel of the
// texture; both report the same fractions and leave the same pixels, step for step.
#pragma once

#include "platform/scene/Vector.h"
#include "platform/ui/Texture.h"

#include <cstdint>
#include <vector>

namespace ImageDrawer {

/// Where a texture's pixels lie in the world: pixel (c, r) has its lower-left corner at
/// Start + (PixelSizeX × c, PixelSizeY × r).
struct PixelGrid {
  Engine::Vector2 Start;
  float PixelSizeX = -1.0f;
  float PixelSizeY = -1.0f;

  Engine::Vector2 PixelCorner(int column, int row) const {
    return Start + Engine::Vector2{PixelSizeX * static_cast<float>(column), PixelSizeY * static_cast<float>(row)};
  }
  /// Whether the disc of `radius` around `point` covers pixel (column, row).
  bool Covers(Engine::Vector2 point, float radius, int column, int row) const {
    return Engine::Vector2::Distance(point, PixelCorner(column, row)) < radius;
  }
};

/// The fraction `clear` / (width × height), 0 for an empty texture.
float ClearFraction(std::int64_t clear, const Engine::Texture& texture);

/// Erases the disc from every covered pixel by testing each pixel of `texture`; returns the fraction
/// that was transparent before this step. Marks the whole texture for upload.
float EraseByFullScan(Engine::Texture& texture, const PixelGrid& grid, Engine::Vector2 point, float radius);

class ScratchBrush {
 public:
  /// Counts the transparent pixels of `texture`, which the brush then owns the writing of: the count
  /// stays true only while nothing else changes its pixels.
  void Recount(const Engine::Texture& texture);

  /// Erases the disc from the covered pixels of `texture` (the one last recounted); returns the
  /// fraction that was transparent before this step.
  float Erase(Engine::Texture& texture, const PixelGrid& grid, Engine::Vector2 point, float radius);

  std::int64_t ClearPixels() const { return _clear; }

 private:
  /// The covered columns [First, Last] of one row of the step.
  struct RowCover {
    int Row = 0;
    int First = 0;
    int Last = -1;
  };

  std::int64_t _clear = 0;
  // This step's covered rows and each column's squared offset from the point; kept to spare an
  // allocation per step.
  std::vector<RowCover> _rows;
  std::vector<float> _columnDx2;
};

}  // namespace ImageDrawer
