// Material: how a mesh renderer fills its triangles: a colour multiplied with the mesh's vertex
// colours. Content writes one as {"color": "#RRGGBB"} (or "#RRGGBBAA").
#pragma once

#include "platform/scene/Color.h"

namespace Engine {

struct Material {
  Engine::Color Color = Engine::Color::White();

  bool operator==(const Material&) const = default;
};

}  // namespace Engine
