// SpritesAdditive_FX: lights an image up with an additive colour (a glow or a flash), `_col` being set
// in content or moved by an animation. Before its first frame it takes its own node's image; every
// frame it gives that image `_col` as its additive colour. Each image carries its own additive colour
// (Graphic::AdditiveColor), so the tint is private to this image however many images share the
// picture; without an image on the node the component does nothing.
#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Vexalo {

class SpritesAdditive_FX final : public Engine::Component {
 public:
  explicit SpritesAdditive_FX(Engine::Color col = Engine::Color::Clear()) : _col(col) {}

  const Engine::Color& Col() const { return _col; }
  void SetCol(const Engine::Color& col) { _col = col; }

 protected:
  void Start() override;
  void Update() override;

 private:
  friend struct MapTypes;
  Engine::Color _col = Engine::Color::Clear();
  Engine::Ref<Engine::Image> _image;
};

}  // namespace Vexalo
