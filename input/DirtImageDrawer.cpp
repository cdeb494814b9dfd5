#include "input/DirtImageDrawer.h"

#include "platform/scene/Log.h"
#include "platform/ui/UiRect.h"

namespace ImageDrawer {

void DirtImageDrawer::SetTextures(std::shared_ptr<const Engine::Texture> original,
                                  std::shared_ptr<Engine::Texture> working) {
  _originalTexture = std::move(original);
  _tempTexture = std::move(working);
}

bool DirtImageDrawer::TexturesUsable() const {
  return _tempTexture && _originalTexture && _tempTexture.get() != _originalTexture.get() &&
         _tempTexture->Width() == _originalTexture->Width() && _tempTexture->Height() == _originalTexture->Height();
}

void DirtImageDrawer::OnEnable() {
  _rawImage = GetComponent<Engine::RawImage>();
  _ready = TexturesUsable();
  if (!_ready) {
    // The picture itself is never written: without a separate working copy of its size nothing is
    // scratched, and the touches are still passed on.
    Engine::Log::Error("DirtImageDrawer \"{}\" needs a working texture separate from the picture and of its size",
                       Node().Path());
    return;
  }
  _tempTexture->CopyPixelsFrom(*_originalTexture);
  _brush.Recount(*_tempTexture);
  if (_rawImage) _rawImage->SetTexture(_tempTexture);
}

void DirtImageDrawer::OnPointerDown(const Engine::PointerEvent& event) {
  if (_rawImage && _ready) {
    // Bottom-left, top-left, top-right, bottom-right.
    const auto corners = Engine::UiRect::Of(_rawImage->Node()).GetWorldCorners();
    _grid.PixelSizeX = (corners[3].x - corners[1].x) / static_cast<float>(_tempTexture->Width());
    _grid.PixelSizeY = (corners[1].y - corners[0].y) / static_cast<float>(_tempTexture->Height());
    _grid.Start = corners[0].XY();
  }
  EraseAt(event.PointerPressRaycast.WorldPosition);
  OnDragged.Raise(event);
}

void DirtImageDrawer::OnDrag(const Engine::PointerEvent& event) {
  // A finger dragged off everything has no point under it (the raycast's point is the origin then):
  // it erases nothing until it is back over the picture or what passes touches on to it.
  if (event.PointerCurrentRaycast.IsValid()) EraseAt(event.PointerCurrentRaycast.WorldPosition);
  OnDragged.Raise(event);
}

void DirtImageDrawer::EraseAt(Engine::Vector3 worldPoint) {
  if (!_ready) return;
  OnClearStateChanged.Raise(_brush.Erase(*_tempTexture, _grid, {worldPoint.x, worldPoint.y}, _radius));
}

}  // namespace ImageDrawer
