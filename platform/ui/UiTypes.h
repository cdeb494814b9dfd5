// RegisterUiTypes: makes the UI layer's components, value kinds and node rectangles readable from
// content files.
//
// Sprites in content are one of
//   {"emoji": "🍎"}                                         a glyph of the colour emoji font
//   {"file": "images/board.png"}                            a PNG under content/
//   {"shape": "RoundedRectangle", "color": "#FFCC00", "cornerRadius": 12}
// each with an optional "name" and "size" ([w, h] pixels; emoji default to 128 × 128, shapes and
// files to 100 × 100). A node's "rect" may hold anchorMin, anchorMax, pivot, anchoredPosition,
// sizeDelta ([x, y] each), rotation (degrees about z, or [x, y, z]), scale ([x, y] or [x, y, z]) and z.
// A material is {"color": "#RRGGBB"} (or "#RRGGBBAA"). Curves and animator controllers: AnimationContent.h.
// A CPU texture (raw images, scratch-off pictures) is made from a recipe (platform/ui/TextureRecipe.h):
//   {"size": [w, h], "fill": "#RRGGBB", "grain": 0.1, "blotches": 0.2, "blotchSize": 24, "seed": 3}
// with whole sizes of 1..Texture::MaxDimension and amounts in 0..1; only "size" is required (fill
// defaults to opaque white). Each reference builds its own texture, so two fields given the same
// recipe hold two separate textures of the same pixels.
#pragma once

#include "platform/content/FieldCodec.h"
#include "platform/ui/AnimationContent.h"
#include "platform/ui/Material.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"

#include <memory>

namespace Engine {

class Registry;

void RegisterUiTypes(Registry& registry);

template <>
struct FieldCodec<std::shared_ptr<const Sprite>> {
  static void Read(const nlohmann::json& value, std::shared_ptr<const Sprite>& out, ReadContext& context);
};

template <>
struct FieldCodec<std::shared_ptr<Texture>> {
  static void Read(const nlohmann::json& value, std::shared_ptr<Texture>& out, ReadContext& context);
};

template <>
struct FieldCodec<std::shared_ptr<const Texture>> {
  static void Read(const nlohmann::json& value, std::shared_ptr<const Texture>& out, ReadContext& context);
};

template <>
struct FieldCodec<Material> {
  static void Read(const nlohmann::json& value, Material& out, ReadContext& context);
};

}  // namespace Engine
