/*
 * Turns JSON values from content files into C++ field values, for the kinds of field whose reading
 * is too long to sit in the header's templates. ReadFields walks an object's members and passes
 * each to its registered field reader, which may come back here for nested objects, numbers,
 * colours or references. Problems go to the shared ReadContext instead of being thrown, so one
 * pass can gather several errors. References are only checked for form here; a deferred callback
 * looks up the target once the instance's root exists.
 */
#include "platform/content/FieldCodec.h"

#include <algorithm>
#include <cstring>

namespace Engine {

// An unknown member is reported and skipped, and the loop carries on, so one call can report
// several bad members. nlohmann::json keeps object keys sorted by default, so fields are read in
// key order, not in the order the file lists them.
void ReadFields(const TypeInfo& type, void* self, const nlohmann::json& object, ReadContext& context,
                std::initializer_list<std::string_view> reserved) {
  for (const auto& [key, value] : object.items()) {
    if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
    // The step has to live until the end of the iteration, so that errors from the field's reader
    // carry this member's place in the file.
    auto step = context.Enter(key);
    const FieldInfo* field = type.FindField(key);
    if (field == nullptr) {
      context.Error(fmt::format("{} has no field \"{}\"", type.Name, key));
      continue;
    }
    field->Read(self, value, context);
  }
  // Check runs even if a member above failed, and before deferred references are filled in, so it
  // must cope with fields still at their defaults and with empty references.
  if (type.Check) type.Check(self, context);
}

// `slot` is the address of a std::unique_ptr to the interface, passed untyped so that this code
// need not be a template. The interface picks the maker from the named type's Makers, so a type
// that is registered but not for this interface is refused before anything is made.
void ReadMadeObject(const nlohmann::json& value, void* slot, std::type_index interface, ReadContext& context) {
  const TypeInfo* wanted = context.Types().Find(interface);
  const std::string wantedName = wanted != nullptr ? wanted->Name : "object";
  if (!context.Expect(value, nlohmann::json::value_t::object, fmt::format("a {} object with a \"type\"", wantedName)))
    return;
  auto type = value.find("type");
  if (type == value.end() || !type->is_string()) {
    context.Error(fmt::format("a {} needs a \"type\"", wantedName));
    return;
  }
  const TypeInfo* info = nullptr;
  // Declared outside the block below so that the maker outlives the "type" step. Errors about the
  // name then point at "type", while those from the fields point at their own members.
  std::function<void*(void*)> make;
  {
    auto step = context.Enter("type");
    const std::string& name = type->get_ref<const std::string&>();
    info = context.Types().Find(name);
    if (info == nullptr) {
      context.Error(fmt::format("unknown type \"{}\"", name));
      return;
    }
    auto maker = info->Makers.find(interface);
    if (maker == info->Makers.end()) {
      context.Error(fmt::format("\"{}\" is not a {}", name, wantedName));
      return;
    }
    make = maker->second;
  }
  // The maker returns the address of the new object itself, which ReadFields needs because the
  // field readers work on the concrete type, not on the interface.
  void* self = make(slot);
  ReadFields(*info, self, value, context, {"type"});
}

// `names` must hold at least `maxCount` characters, one per slot of `out`. Values are stored as
// they are read, so `out` may be partly changed when this returns false; callers pass a local
// array and copy it only on success. `minCount` applies to the list form; in the object form a
// missing member keeps the value the caller put there, so {"y": 2} read over {0, 0} gives 0, 2.
bool ReadNumbers(const nlohmann::json& value, ReadContext& context, float* out, std::size_t minCount,
                 std::size_t maxCount, const char* names) {
  const std::size_t nameCount = std::strlen(names);
  auto readOne = [&](const nlohmann::json& item, std::size_t index) {
    if (!item.is_number()) {
      context.Error(fmt::format("expected a number for \"{}\", found {}", names[index], item.type_name()));
      return false;
    }
    const double v = item.get<double>();
    // Checked while still a double, because converting a value beyond float's range, such as 1e39,
    // is undefined.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
      context.Error(fmt::format("{} is out of range", item.dump()));
      return false;
    }
    out[index] = static_cast<float>(v);
    return true;
  };
  if (value.is_array()) {
    if (value.size() < minCount || value.size() > maxCount) {
      context.Error(minCount == maxCount
                        ? fmt::format("expected {} numbers, found {}", minCount, value.size())
                        : fmt::format("expected {} to {} numbers, found {}", minCount, maxCount, value.size()));
      return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i)
      if (!readOne(value[i], i)) return false;
    return true;
  }
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) {
      // Only one-character keys can match; any other gets `nameCount`, which is at least
      // `maxCount` and so is refused below. For "xyz", "z" gives index 2.
      const char* at = key.size() == 1 ? std::strchr(names, key[0]) : nullptr;
      const auto index = at != nullptr ? static_cast<std::size_t>(at - names) : nameCount;
      // strchr also finds the terminating zero, so a key made of that character needs its own
      // test.
      if (index >= maxCount || key[0] == '\0') {
        context.Error(fmt::format("unexpected member \"{}\"", key));
        return false;
      }
      if (!readOne(item, index)) return false;
    }
    return true;
  }
  context.Error(fmt::format("expected a list of numbers or an object of \"{}\", found {}", std::string(names, maxCount),
                            value.type_name()));
  return false;
}

void FieldCodec<Vector2Int>::Read(const nlohmann::json& value, Vector2Int& out, ReadContext& context) {
  int v[2] = {0, 0};
  auto readOne = [&](const nlohmann::json& item, int& slot) {
    FieldCodec<int>::Read(item, slot, context);
    return true;
  };
  // The int codec returns nothing, so success is judged by whether the error count grew. `out` is
  // then set whole or not at all.
  const auto before = context.Errors().size();
  if (value.is_array() && value.size() == 2) {
    readOne(value[0], v[0]);
    readOne(value[1], v[1]);
  } else if (value.is_object()) {
    for (const auto& [key, item] : value.items()) {
      if (key == "x")
        readOne(item, v[0]);
      else if (key == "y")
        readOne(item, v[1]);
      else
        context.Error(fmt::format("unexpected member \"{}\"", key));
    }
  } else {
    context.Error(fmt::format("expected [x, y] or {{\"x\", \"y\"}}, found {}", value.type_name()));
  }
  if (context.Errors().size() == before) out = Vector2Int{v[0], v[1]};
}

void FieldCodec<Color>::Read(const nlohmann::json& value, Color& out, ReadContext& context) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    // Checking every digit first means std::stoi below cannot throw. The cast to unsigned char is
    // needed because std::isxdigit is undefined for negative values, which bytes of non-ASCII text
    // can be.
    const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         std::all_of(text.begin() + 1, text.end(),
                                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (!shapeOk) {
      context.Error(fmt::format("\"{}\" is not a colour of the form #RRGGBB or #RRGGBBAA", text));
      return;
    }
    float channels[4] = {1, 1, 1, 1};
    // Takes two digits per channel for as long as the text lasts. "#FF8000" has 7 characters, so i
    // runs over 0, 1, 2 and gives 255/255, 128/255 and 0/255, with alpha left at 1; with 9
    // characters i = 3 reads alpha too.
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i)
      channels[i] = static_cast<float>(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f;
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return;
  }
  // Alpha starts at 1, so a list of three numbers, or an object without "a", gives an opaque
  // colour.
  float channels[4] = {0, 0, 0, 1};
  if (ReadNumbers(value, context, channels, 3, 4, "rgba"))
    out = Color{channels[0], channels[1], channels[2], channels[3]};
}

// With `typeRequired`, a true result guarantees that `out.Type` is set, and the event codec
// dereferences it without a test. Otherwise a null Type means that any component fitting the
// field's C++ type will do. `out.Path` may already be filled when this returns false.
bool ReadObjectReference(const nlohmann::json& value, ReadContext& context, ObjectReference& out, bool typeRequired) {
  if (!context.InScene()) {
    context.Error("only scene and template files can refer to nodes and components");
    return false;
  }
  if (value.is_string() && !typeRequired) {
    out.Path = value.get<std::string>();
    return true;
  }
  if (!value.is_object()) {
    context.Error(fmt::format("expected a reference {{\"node\": path, \"type\": name}}, found {}", value.type_name()));
    return false;
  }
  auto node = value.find("node");
  if (node == value.end() || !node->is_string()) {
    context.Error("a reference needs a \"node\" path");
    return false;
  }
  out.Path = node->get<std::string>();
  auto type = value.find("type");
  if (type == value.end()) {
    if (typeRequired) context.Error("a reference needs a \"type\"");
    return !typeRequired;
  }
  if (!type->is_string()) {
    context.Error("\"type\" must be a type name");
    return false;
  }
  out.Type = context.Types().Find(type->get_ref<const std::string&>());
  if (out.Type == nullptr) {
    context.Error(fmt::format("unknown type \"{}\"", type->get_ref<const std::string&>()));
    return false;
  }
  if (value.size() == 2) return true;  // "node" and "type", nothing else
  for (const auto& [key, item] : value.items()) {
    (void)item;
    if (key != "node" && key != "type" && !(typeRequired && (key == "method" || key == "argument"))) {
      context.Error(fmt::format("unexpected member \"{}\" in a reference", key));
      return false;
    }
  }
  return true;
}

// Components are tried in the node's order and the first match wins. A named type without an
// IsInstance test matches nothing, and `fits` is asked only about components that passed the named
// type.
Component* FindComponent(const SceneNode& node, const TypeInfo* named, const std::function<bool(Component&)>& fits) {
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (named != nullptr && !(named->IsInstance && named->IsInstance(component))) continue;
    if (fits(component)) return &component;
  }
  return nullptr;
}

void FieldCodec<Ref<SceneNode>>::Read(const nlohmann::json& value, Ref<SceneNode>& out, ReadContext& context) {
  // Cleared first, so null, a malformed value or a path that leads nowhere all leave the reference
  // empty. Null is accepted before the scene test, so asset files may write it too.
  out = nullptr;
  if (value.is_null()) return;
  if (!context.InScene()) {
    context.Error("only scene and template files can refer to nodes and components");
    return;
  }
  if (!context.Expect(value, nlohmann::json::value_t::string, "a node path")) return;
  // The callback keeps the addresses of `out` and `context`, so the field must not move before it
  // runs; this is why the list codecs size their storage up front. The path is copied into it. It
  // returns an empty string on success and the error text otherwise.
  context.Defer([&out, &context, path = value.get<std::string>()](SceneNode& root) -> std::string {
    SceneNode* node = context.FindNode(root, path);
    if (node == nullptr) return fmt::format("no node \"{}\"", path);
    out = Ref<SceneNode>(node);
    return {};
  });
}

}  // namespace Engine
