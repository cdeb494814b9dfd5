/*
 * Folds the pixel size and the scaling settings into one cached scale factor and refits the
 * registered canvases to it. Each setter ignores an unchanged value; otherwise it stores it,
 * recomputes _scaleFactor and only then refits, so canvases never meet a stale factor. The canvas
 * sizes divide by that cache, so a new setting that affects scaling must recompute it too.
 */
#include "platform/ui/Screen.h"

#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Screen::SetSize(Vector2Int size) {
  size = {std::max(size.x, 1), std::max(size.y, 1)};
  // Compared after clamping, so a window reporting 0 × 0 repeatedly stays at 1 × 1 and raises
  // OnResized at most once.
  if (size == _size) return;
  _size = size;
  _scaleFactor = ComputeScaleFactor();
  RefitCanvases();
  OnResized.Raise();
}

void Screen::SetReferenceResolution(Vector2 resolution) {
  // `!(v >= 1)` also catches NaN.
  resolution = {!(resolution.x >= 1.0f) ? 1.0f : resolution.x, !(resolution.y >= 1.0f) ? 1.0f : resolution.y};
  if (resolution == _referenceResolution) return;
  _referenceResolution = resolution;
  _scaleFactor = ComputeScaleFactor();
  RefitCanvases();
}

void Screen::SetMatchWidthOrHeight(float match) {
  match = !(match >= 0.0f) ? 0.0f : std::min(match, 1.0f);
  if (match == _matchWidthOrHeight) return;
  _matchWidthOrHeight = match;
  _scaleFactor = ComputeScaleFactor();
  RefitCanvases();
}

void Screen::SetMatchMode(ScreenMatchMode mode) {
  if (mode == _matchMode) return;
  _matchMode = mode;
  _scaleFactor = ComputeScaleFactor();
  RefitCanvases();
}

void Screen::SetMaxPlayAspect(float aspect) {
  // NaN has to become 0 here: it never equals itself, so the test below would refit on every call.
  aspect = !(aspect > 0.0f) ? 0.0f : aspect;
  if (aspect == _maxPlayAspect) return;
  _maxPlayAspect = aspect;
  _scaleFactor = ComputeScaleFactor();
  RefitCanvases();
}

Vector2 Screen::PlayAreaSize() const {
  const Vector2 size{static_cast<float>(_size.x), static_cast<float>(_size.y)};
  // A 1920 × 1080 screen with a limit of 0.5625 gives 607.5, rounded to 608 pixels wide, and a
  // left margin of 656.
  if (_maxPlayAspect <= 0.0f || size.x <= size.y * _maxPlayAspect) return size;
  return {std::max(1.0f, std::round(size.y * _maxPlayAspect)), size.y};
}

Vector2 Screen::PlayAreaOrigin() const { return {(static_cast<float>(_size.x) - PlayAreaSize().x) / 2.0f, 0.0f}; }

float Screen::ComputeScaleFactor() const {
  const Vector2 area = PlayAreaSize();
  // For a 1080 × 960 area and a 1080 × 1920 reference the logs are 0 and -1: Expand gives 0.5, an
  // even blend 2^-0.5, about 0.707.
  const double logWidth = std::log2(static_cast<double>(area.x) / _referenceResolution.x);
  const double logHeight = std::log2(static_cast<double>(area.y) / _referenceResolution.y);
  if (_matchMode == ScreenMatchMode::Expand) return static_cast<float>(std::exp2(std::min(logWidth, logHeight)));
  const double weighted = logWidth + (logHeight - logWidth) * _matchWidthOrHeight;
  return static_cast<float>(std::exp2(weighted));
}

Vector2 Screen::CanvasSize() const {
  const float scale = ScaleFactor();
  const Vector2 area = PlayAreaSize();
  return {area.x / scale, area.y / scale};
}

Vector2 Screen::FullCanvasSize() const {
  const float scale = ScaleFactor();
  return {static_cast<float>(_size.x) / scale, static_cast<float>(_size.y) / scale};
}

void Screen::Register(Canvas& canvas) {
  std::erase_if(_canvases, [](const Ref<Canvas>& c) { return !c; });
  for (const Ref<Canvas>& c : _canvases)
    if (c == &canvas) return;
  _canvases.emplace_back(&canvas);
}

void Screen::Unregister(Canvas& canvas) {
  std::erase_if(_canvases, [&canvas](const Ref<Canvas>& c) { return !c || c == &canvas; });
}

void Screen::RefitCanvases() {
  const std::vector<Ref<Canvas>> canvases = _canvases;  // a fit may enable or disable canvases
  // Walking the copy, a canvas unregistered by an earlier fit is still visited, one registered
  // meanwhile is not, and one destroyed meanwhile reads as null.
  for (const Ref<Canvas>& canvas : canvases)
    if (canvas) canvas->FitToScreen();
}

}  // namespace Engine
