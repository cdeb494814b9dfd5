/*
 * Turns the JSON of content files into sprites, textures, materials and node rectangles, and tells
 * the Registry which UI enums and components content may name. RegisterUiTypes runs
 * UiTypes::Register, which hands over ApplyRect and binds names to members; the FieldCodec for a
 * value's C++ type then reads it. The readers return nothing: problems are added to the
 * ReadContext, and the code compares the number of errors before and after a read to learn whether
 * it worked. The context may hold earlier errors, so only a change in that number counts. After an
 * error the sprite and texture readers leave null.
 */
#include "platform/ui/UiTypes.h"

#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/ui/AnimationContent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MeshFilter.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScreenBackdrop.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRecipe.h"
#include "platform/ui/UiRect.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// UTF-8 text to code points; false on a malformed sequence.
bool DecodeUtf8(const std::string& text, std::u32string& out) {
  // A failure part-way leaves the code points decoded so far in `out`, so a caller must look at
  // the result first.
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The top bits of the lead byte give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3
    // and 11110xxx is 4. Anything else, such as a continuation byte 10xxxxxx out of place, gets 0
    // and is refused below.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Checked before the inner loop reads ahead, so a sequence cut short at the end of the text is
    // refused and not read past.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return false;
    // The shift keeps just the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For F0 9F 8D 8E the lead gives 0, and the loop then adds six bits at a time: 0x1F,
    // 0x7CD, 0x1F34E.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next >> 6) != 0x2) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Code points end at 0x10FFFF, and D800 to DFFF are halves of UTF-16 pairs that stand for no
    // character by themselves.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    out.push_back(code);
    i += static_cast<std::size_t>(length);
  }
  return true;
}

// Reads the optional "size" into `size`, which the caller has filled with its default; without the
// member that default stands and the result is true. False means an error was added to the
// context, and the caller then makes no sprite.
bool ReadSize(const nlohmann::json& sprite, ReadContext& context, Vector2& size) {
  if (!sprite.contains("size")) return true;
  auto step = context.Enter("size");
  const auto before = context.Errors().size();
  FieldCodec<Vector2>::Read(sprite["size"], size, context);
  if (context.Errors().size() != before) return false;
  // Written as a negated "all in range" so that a NaN, for which each of these comparisons is
  // false, is refused too. Zero is refused; MaxSize itself is allowed.
  if (!(size.x > 0 && size.y > 0 && size.x <= Sprite::MaxSize && size.y <= Sprite::MaxSize)) {
    context.Error(fmt::format("expected a size between 0 and {} pixels", Sprite::MaxSize));
    return false;
  }
  return true;
}

// Applies the members one at a time. A setter runs only when its own value was read without an
// error, so a bad member leaves that property as it was while the good ones still take effect.
// Members come in key order, not file order, because nlohmann::json keeps its objects sorted:
// "anchorMax" first, "z" last.
void ApplyRect(SceneNode& node, const nlohmann::json& rect, ReadContext& context) {
  if (!context.Expect(rect, nlohmann::json::value_t::object, "an object of rectangle values")) return;
  UiRect& r = UiRect::Of(node);
  for (const auto& item : rect.items()) {
    const std::string& key = item.key();
    const nlohmann::json& value = item.value();
    auto step = context.Enter(key);
    // Taken anew for each member, so an error in one does not hold back the next.
    const auto before = context.Errors().size();
    Vector2 v2;
    Vector3 v3;
    float number = 0;
    auto read2 = [&] {
      FieldCodec<Vector2>::Read(value, v2, context);
      return context.Errors().size() == before;
    };
    if (key == "anchorMin") {
      if (read2()) r.SetAnchorMin(v2);
    } else if (key == "anchorMax") {
      if (read2()) r.SetAnchorMax(v2);
    } else if (key == "pivot") {
      if (read2()) r.SetPivot(v2);
    } else if (key == "anchoredPosition") {
      if (read2()) r.SetAnchoredPosition(v2);
    } else if (key == "sizeDelta") {
      if (read2()) r.SetSizeDelta(v2);
    } else if (key == "rotation") {
      // A bare number is a turn about z: 90 goes to SetLocalRotationZ, while [0, 0, 90] is set as
      // Euler angles.
      if (value.is_number()) {
        FieldCodec<float>::Read(value, number, context);
        if (context.Errors().size() == before) r.SetLocalRotationZ(number);
      } else {
        FieldCodec<Vector3>::Read(value, v3, context);
        if (context.Errors().size() == before) r.SetLocalEulerAngles(v3);
      }
    } else if (key == "scale") {
      // A scale of two numbers leaves depth alone: [2, 3] becomes (2, 3, 1) below, whatever the
      // codec left in z, since a depth scale of 0 would flatten the node.
      v3 = Vector3::One();
      FieldCodec<Vector3>::Read(value, v3, context);
      if (context.Errors().size() == before)
        r.SetLocalScale(value.is_array() && value.size() == 2 ? Vector3(v3.x, v3.y, 1) : v3);
    } else if (key == "z") {
      FieldCodec<float>::Read(value, number, context);
      if (context.Errors().size() == before) {
        // Only z is replaced. As "z" sorts after "anchoredPosition", the x and y read back here
        // already include that member.
        Vector3 position = r.LocalPosition();
        position.z = number;
        r.SetLocalPosition(position);
      }
    } else {
      context.Error(fmt::format("unknown rectangle value \"{}\"", key));
    }
  }
}

}  // namespace

void FieldCodec<std::shared_ptr<const Sprite>>::Read(const nlohmann::json& value, std::shared_ptr<const Sprite>& out,
                                                     ReadContext& context) {
  // Cleared first, so that the early returns below leave null. A JSON null means "no sprite" and
  // is not an error.
  out = nullptr;
  if (value.is_null()) return;
  if (!context.Expect(value, nlohmann::json::value_t::object, "a sprite: {\"emoji\"}, {\"file\"} or {\"shape\"}"))
    return;
  const std::string name = value.contains("name") && value["name"].is_string() ? value["name"].get<std::string>() : "";
  const int kinds = int(value.contains("emoji")) + int(value.contains("file")) + int(value.contains("shape"));
  // {"emoji", "file"} counts 2 and {"name"} counts 0, and both stop here. Past this check the
  // order of the branches does not matter, and a sprite with neither an emoji nor a file must have
  // a "shape", which the last branch reads without asking again.
  if (kinds != 1) {
    context.Error("a sprite names exactly one of \"emoji\", \"file\" and \"shape\"");
    return;
  }
  // Unknown members are refused before anything is made, and the first one ends the read. "color"
  // and "cornerRadius" pass for each kind but are read only for a shape.
  for (const auto& [key, member] : value.items())
    if (key != "name" && key != "size" && key != "emoji" && key != "file" && key != "shape" && key != "color" &&
        key != "cornerRadius") {
      auto step = context.Enter(key);
      context.Error(fmt::format("unknown sprite value \"{}\"", key));
      return;
    }

  if (value.contains("emoji")) {
    auto step = context.Enter("emoji");
    std::u32string codePoints;
    // Up to 16 code points are taken because one visible emoji can be a sequence: a family of four
    // held together by zero-width joiners is 7. The type test must come first, since
    // get<std::string>() throws on a value that is not a string.
    if (!value["emoji"].is_string() || !DecodeUtf8(value["emoji"].get<std::string>(), codePoints) ||
        codePoints.empty() || codePoints.size() > 16) {
      context.Error("expected an emoji as UTF-8 text");
      return;
    }
    Vector2 size{128, 128};
    if (ReadSize(value, context, size)) out = Sprite::FromEmoji(name, codePoints, size);
    return;
  }
  if (value.contains("file")) {
    auto step = context.Enter("file");
    if (!value["file"].is_string() || !Sprite::IsSafeContentPath(value["file"].get<std::string>())) {
      context.Error("expected a path inside the content folder, such as \"images/board.png\"");
      return;
    }
    Vector2 size{100, 100};
    if (ReadSize(value, context, size)) out = Sprite::FromFile(name, value["file"].get<std::string>(), size);
    return;
  }
  SpriteShape shape = SpriteShape::Rectangle;
  Color color = Color::White();
  float cornerRadius = 0;
  // Counted from here so that mistakes in shape, colour and radius are all reported before the
  // sprite is given up. The size is read only when those three raised no error.
  const auto before = context.Errors().size();
  {
    // The braces end this step's lifetime before the next member's step is made, so the steps
    // follow one another and do not nest.
    auto step = context.Enter("shape");
    FieldCodec<SpriteShape>::Read(value["shape"], shape, context);
  }
  if (value.contains("color")) {
    auto step = context.Enter("color");
    FieldCodec<Color>::Read(value["color"], color, context);
  }
  if (value.contains("cornerRadius")) {
    auto step = context.Enter("cornerRadius");
    FieldCodec<float>::Read(value["cornerRadius"], cornerRadius, context);
  }
  Vector2 size{100, 100};
  if (context.Errors().size() == before && ReadSize(value, context, size))
    out = Sprite::FromShape(name, color, shape, size, cornerRadius);
}

void FieldCodec<std::shared_ptr<Texture>>::Read(const nlohmann::json& value, std::shared_ptr<Texture>& out,
                                                ReadContext& context) {
  // JSON null stands for no texture. For anything else `out` stays null until the whole recipe has
  // been read.
  out = nullptr;
  if (value.is_null()) return;
  if (!context.Expect(value, nlohmann::json::value_t::object, "a texture: {\"size\": [w, h], \"fill\": \"#RRGGBB\"}"))
    return;
  TextureRecipe recipe;
  const auto before = context.Errors().size();
  // Reads a strength such as the grain. The range is checked only if the codec had no complaint,
  // so one bad value gives one message; 0 and 1 are both allowed, and the negated test refuses a
  // NaN as well.
  const auto readAmount = [&](const nlohmann::json& member, float& amount) {
    const auto start = context.Errors().size();
    FieldCodec<float>::Read(member, amount, context);
    if (context.Errors().size() == start && !(amount >= 0.0f && amount <= 1.0f))
      context.Error("expected an amount between 0 and 1");
  };
  for (const auto& [key, member] : value.items()) {
    auto step = context.Enter(key);
    if (key == "name") {
      FieldCodec<std::string>::Read(member, recipe.Name, context);
    } else if (key == "size") {
      // Read as a list and measured afterwards: [64, 32] becomes width 64 and height 32, while a
      // list of one or three numbers is refused. The length is tested first, so size[0] and
      // size[1] are not touched on a short list.
      std::vector<int> size;
      FieldCodec<std::vector<int>>::Read(member, size, context);
      if (size.size() != 2 || size[0] < 1 || size[1] < 1 || size[0] > Texture::MaxDimension ||
          size[1] > Texture::MaxDimension) {
        context.Error(fmt::format("expected [width, height] in whole pixels between 1 and {}", Texture::MaxDimension));
      } else {
        recipe.Width = size[0];
        recipe.Height = size[1];
      }
    } else if (key == "fill") {
      FieldCodec<Color>::Read(member, recipe.Fill, context);
    } else if (key == "grain") {
      readAmount(member, recipe.Grain);
    } else if (key == "blotches") {
      readAmount(member, recipe.Blotches);
    } else if (key == "blotchSize") {
      FieldCodec<int>::Read(member, recipe.BlotchSize, context);
      if (recipe.BlotchSize < 1 || recipe.BlotchSize > Texture::MaxDimension)
        context.Error(fmt::format("expected a whole number of pixels between 1 and {}", Texture::MaxDimension));
    } else if (key == "seed") {
      FieldCodec<std::uint32_t>::Read(member, recipe.Seed, context);
    } else {
      context.Error(fmt::format("unknown texture value \"{}\"", key));
    }
  }
  // The loop sees only members that are present, so the required one has to be asked for
  // separately.
  if (!value.contains("size")) context.Error("a texture needs a \"size\": [width, height]");
  // One new error is enough to stop Make, so a default left standing in place of a refused value
  // does not end up in a texture.
  if (context.Errors().size() == before) out = recipe.Make();
}

void FieldCodec<std::shared_ptr<const Texture>>::Read(const nlohmann::json& value, std::shared_ptr<const Texture>& out,
                                                      ReadContext& context) {
  // A shared_ptr<const Texture> cannot bind to the other codec's shared_ptr<Texture>& parameter,
  // so a local takes the result and is then converted. After an error that local is null, and so
  // is `out`.
  std::shared_ptr<Texture> texture;
  FieldCodec<std::shared_ptr<Texture>>::Read(value, texture, context);
  out = std::move(texture);
}

void FieldCodec<Material>::Read(const nlohmann::json& value, Material& out, ReadContext& context) {
  // A material is a plain value with no null to signal failure: after an error it holds the
  // defaults and whatever was read, and only the context tells. JSON null gets no early return
  // here and goes to Expect like other values.
  out = Material{};
  if (!context.Expect(value, nlohmann::json::value_t::object, "a material: {\"color\": \"#RRGGBB\"}")) return;
  for (const auto& [key, member] : value.items()) {
    auto step = context.Enter(key);
    if (key == "color")
      FieldCodec<Color>::Read(member, out.Color, context);
    else
      context.Error(fmt::format("unknown material value \"{}\"", key));
  }
}

/// Reaches the private editor-set fields of the UI components.
struct UiTypes {
  // Each string is the name content uses, and beside it stands the enum value or member it means.
  // Renaming a member in C++ must leave its string alone, or content that uses the name stops
  // matching.
  static void Register(Registry& registry) {
    // ApplyRect is local to this source file, so the registry reaches it through this pointer.
    registry.SetRectApplier(&ApplyRect);

    registry.Enum<SpriteShape>("SpriteShape")
        .Value("Rectangle", SpriteShape::Rectangle)
        .Value("RoundedRectangle", SpriteShape::RoundedRectangle)
        .Value("Ellipse", SpriteShape::Ellipse)
        .Value("Triangle", SpriteShape::Triangle)
        .Value("Diamond", SpriteShape::Diamond);
    registry.Enum<ImageType>("ImageType").Value("Simple", ImageType::Simple).Value("Filled", ImageType::Filled);
    registry.Enum<FillMethod>("FillMethod")
        .Value("Horizontal", FillMethod::Horizontal)
        .Value("Vertical", FillMethod::Vertical)
        .Value("Radial90", FillMethod::Radial90)
        .Value("Radial180", FillMethod::Radial180)
        .Value("Radial360", FillMethod::Radial360);
    registry.Enum<TextAlignment>("TextAlignment")
        .Value("TopLeft", TextAlignment::TopLeft)
        .Value("Top", TextAlignment::Top)
        .Value("TopRight", TextAlignment::TopRight)
        .Value("Left", TextAlignment::Left)
        .Value("Center", TextAlignment::Center)
        .Value("Right", TextAlignment::Right)
        .Value("BottomLeft", TextAlignment::BottomLeft)
        .Value("Bottom", TextAlignment::Bottom)
        .Value("BottomRight", TextAlignment::BottomRight);
    registry.Enum<LineAlignment>("LineAlignment")
        .Value("View", LineAlignment::View)
        .Value("TransformZ", LineAlignment::TransformZ);

    registry.Component<Camera>("Camera");
    registry.Component<Canvas>("Canvas")
        .Field("_sortingOrder", &Canvas::_sortingOrder)
        .Field("_fillsScreen", &Canvas::_fillsScreen)
        .Field("_worldCamera", &Canvas::_worldCamera);
    registry.Component<CanvasGroup>("CanvasGroup")
        .Field("_alpha", &CanvasGroup::_alpha)
        .Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("_interactable", &CanvasGroup::_interactable)
        .Field("_ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
    registry.Component<Image>("Image")
        .Field("_color", &Image::_color)
        .Field("_raycastTarget", &Image::_raycastTarget)
        .Field("_sprite", &Image::_sprite)
        .Field("_type", &Image::_type)
        .Field("_fillMethod", &Image::_fillMethod)
        .Field("_fillOrigin", &Image::_fillOrigin)
        .Field("_fillClockwise", &Image::_fillClockwise)
        .Field("_fillAmount", &Image::_fillAmount)
        .Field("_preserveAspect", &Image::_preserveAspect);
    registry.Component<RawImage>("RawImage")
        .Field("_color", &RawImage::_color)
        .Field("_texture", &RawImage::_texture)
        .Field("_raycastTarget", &RawImage::_raycastTarget);
    registry.Component<TextLabel>("TextLabel")
        .Field("_color", &TextLabel::_color)
        .Field("_raycastTarget", &TextLabel::_raycastTarget)
        .FieldReadBy("_text",
                     [](TextLabel& label, const nlohmann::json& value, ReadContext& context) {
                       FieldCodec<std::string>::Read(value, label._text, context);
                       // An empty text gives nothing to note, so no deferred call is made for it.
                       if (label._text.empty()) return;
                       // Whether the text is to be translated is known once every field is read.
                       context.Defer([&label, &library = context.Library(),
                                      use = TextUse{context.DisplayFile(), context.Pointer(), label._text}](
                                         SceneNode&) -> std::string {
                         // `use` was built while this field was being read, when context.Pointer()
                         // still gave its place. The label and the library are captured by
                         // reference, so both must live until this call runs.
                         if (label._translate) library.NoteLiteralText(use);
                         return {};
                       });
                     })
        .Field("_fontSize", &TextLabel::_fontSize)
        .Field("_alignment", &TextLabel::_alignment)
        .Field("_richText", &TextLabel::_richText)
        .Field("_wordWrap", &TextLabel::_wordWrap)
        .Field("_translate", &TextLabel::_translate)
        .Field("_bestFit", &TextLabel::_bestFit)
        .Field("_minFontSize", &TextLabel::_minFontSize)
        .Field("_sprites", &TextLabel::_sprites);
    registry.Component<Button>("Button")
        .Field("_interactable", &Button::_interactable)
        .Field("_targetGraphic", &Button::_targetGraphic)
        .Field("_normalColor", &Button::_normalColor)
        .Field("_disabledColor", &Button::_disabledColor)
        .Field("_pressedColor", &Button::_pressedColor)
        .Field("_onClick", &Button::_onClick)
        .Method("Click", &Button::Click);
    registry.Component<LineRenderer>("LineRenderer")
        .Field("_positions", &LineRenderer::_positions)
        .Field("_useWorldSpace", &LineRenderer::_useWorldSpace)
        .Field("_alignment", &LineRenderer::_alignment)
        .Field("_startWidth", &LineRenderer::_startWidth)
        .Field("_endWidth", &LineRenderer::_endWidth)
        .Field("_startColor", &LineRenderer::_startColor)
        .Field("_endColor", &LineRenderer::_endColor);
    // A filter's mesh is made at run time (a baked line); content places the component.
    registry.Component<MeshFilter>("MeshFilter");
    registry.Component<MeshRenderer>("MeshRenderer").Field("_material", &MeshRenderer::_material);
    registry.Component<ScreenBackdrop>("ScreenBackdrop");
    registry.Component<Mask>("Mask")
        .Field("_rectangular", &Mask::_rectangular)
        .Field("_showMaskGraphic", &Mask::_showMaskGraphic);
    RegisterAnimationTypes(registry);
    // Particle settings are authored in code for now; content places the component.
    registry.Component<ParticleEffect>("ParticleEffect")
        .Method("Play", &ParticleEffect::Play)
        .Method("Stop", &ParticleEffect::Stop);
  }
};

// The header declares this function while UiTypes stays here. UiTypes is outside the unnamed
// namespace because the components could not name a class in there as their friend.
void RegisterUiTypes(Registry& registry) { UiTypes::Register(registry); }

}  // namespace Engine
