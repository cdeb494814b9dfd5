/*
 * Looks up the node's image once, then passes on the colour every frame so that animated changes
 * show.
 */
#include "map/SpritesAdditiveFX.h"

namespace Vexalo {

void SpritesAdditive_FX::Start() { _image = GetComponent<Engine::Image>(); }

void SpritesAdditive_FX::Update() {
  if (Engine::Image* image = _image.Get()) image->SetAdditiveColor(_col);
}

}  // namespace Vexalo
