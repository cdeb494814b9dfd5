// DirtImageDrawer: a scratch-off picture. Shown through the raw image on its node, it works on a
// private copy of the picture (_tempTexture, refilled from _originalTexture at every enabling, which
// restores the whole dirt) and makes the pixels under the finger fully transparent with a hard disc
// of _radius world units (input/ScratchBrush.h). After every touch step it reports the fraction of
// the picture that was transparent before that step (pixels the picture leaves partly transparent
// count from the start) and passes the touch on through OnDragged.
//
// Where the texture's pixels lie in the world is measured from the image's corners at every pointer
// down, so the picture may move or scale between touches but not during one. Touches may also come
// through an EventSystemsImageExpanderProvider.
#pragma once

#include "input/IEventSystemsImageExpanderConsumer.h"
#include "input/InputTypes.h"
#include "input/ScratchBrush.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Texture.h"

#include <memory>

namespace ImageDrawer {

class DirtImageDrawer : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IDragHandler,
                        public IEventSystemsImageExpanderConsumer {
 public:
  /// After every processed touch step, with that step's event.
  Engine::Event<const Engine::PointerEvent&> OnDragged;
  /// After every touch step: the fraction 0..1 of the pixels that were transparent before it.
  Engine::Event<float> OnClearStateChanged;

  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;

  /// The picture as scratched so far (what the raw image shows).
  const std::shared_ptr<Engine::Texture>& WorkingTexture() const { return _tempTexture; }
  void SetTextures(std::shared_ptr<const Engine::Texture> original, std::shared_ptr<Engine::Texture> working);
  void SetRadius(float radius) { _radius = radius; }

 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  /// Whether both textures are set and of one size (logged once per enabling when not).
  bool TexturesUsable() const;
  void EraseAt(Engine::Vector3 worldPoint);

  float _radius = 0.5f;
  std::shared_ptr<Engine::Texture> _tempTexture;
  std::shared_ptr<const Engine::Texture> _originalTexture;
  Engine::RawImage* _rawImage = nullptr;
  PixelGrid _grid;
  ScratchBrush _brush;
  bool _ready = false;
};

}  // namespace ImageDrawer
