// FieldCodec<T>: how a field of C++ type T is read from a JSON value.
//
// Each codec has `static void Read(const nlohmann::json& value, T& out, ReadContext& context)`. It
// reports problems with context.Error (at the value's pointer) and leaves `out` as it was, or at its
// empty value, on error. References to nodes and components are queued with context.Defer and filled
// in once the whole instance exists.
//
// Built in, with their JSON forms:
//   bool                        true / false
//   integers                    whole numbers within the type's range
//   float, double               numbers within the type's range
//   std::string                 "text"
//   registered enums            "ValueName"
//   Vector2, Vector3, Vector2Int [x, y(, z)] or {"x": .., "y": .., "z": ..} (missing members are 0)
//   Color                       [r, g, b(, a)] with channels in 0..1, or "#RRGGBB" / "#RRGGBBAA"
//   Ref<SceneNode>              "Path/From/Instance/Root" ("" is the root itself), or null
//   Ref<T> (component or interface)  {"node": path, "type": TypeName} ("type" optional: the first
//                               component on the node that is a T), a bare path string, or null
//   shared_ptr<const Template>  "#Name" (same file), "path.json" (its root) or "path.json#Name", or null
//   shared_ptr<const A> (asset) "path.json" (a file holding an A), an inline {"type": .., fields}, or null
//   std::vector<T>              [ ... ]
//   std::map<std::string, T>    { "key": ..., ... }
//   ContentEvent<Args...>       [ {"node": path, "type": TypeName, "method": name}, ... ]; in an event
//                               without arguments an entry may add "argument": value for a method that
//                               takes one number, bool, text or enum (e.g. SceneNode.SetActive false)
//   registered records          { "Field": ..., ... }
//   std::unique_ptr<I>          {"type": Name, ...fields}: a record registered with MadeAs<I>, or null
// Later value kinds (sprites, audio clips, curves, localisation keys) specialise FieldCodec in their
// own headers; the loader does not need to know them.
#pragma once

#include "platform/content/ContentEvent.h"
#include "platform/content/ReadContext.h"
#include "platform/content/Registry.h"
#include "platform/scene/Color.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/Template.h"
#include "platform/scene/Vector.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

// ---- Helpers the codecs share (ContentLibrary.cpp / FieldCodec.cpp) ----------------------------------

/// Reads every member of a JSON object into the registered fields of `self` (an object of `type`),
/// skipping the keys in `reserved`. Unknown members are errors. Then runs the type's Check, if any.
void ReadFields(const TypeInfo& type, void* self, const nlohmann::json& object, ReadContext& context,
                std::initializer_list<std::string_view> reserved = {});

/// A template reference (see the table above); null on error or for JSON null.
std::shared_ptr<const Template> ReadTemplateReference(const nlohmann::json& value, ReadContext& context);

/// An asset reference of the registered asset type `type`; null on error or for JSON null.
std::shared_ptr<const void> ReadAssetReference(const nlohmann::json& value, ReadContext& context, std::type_index type);

/// The target of a component or node reference, as read before the tree exists.
struct ObjectReference {
  std::string Path;
  const TypeInfo* Type = nullptr;  // the "type" named in the file, if any
};

/// Reads {"node": path, "type": name} or, unless `typeRequired`, a bare path string. With
/// `typeRequired` (event entries) the members "method" and "argument" are allowed too. Returns false
/// (after reporting) when the value is malformed, names an unknown type, or the file is not a scene.
bool ReadObjectReference(const nlohmann::json& value, ReadContext& context, ObjectReference& out, bool typeRequired);

/// The first component of `node` that matches `named` (when given) and `fits`.
Component* FindComponent(const SceneNode& node, const TypeInfo* named, const std::function<bool(Component&)>& fits);

// ---- Plain values --------------------------------------------------------------------------------------

template <>
struct FieldCodec<bool> {
  static void Read(const nlohmann::json& value, bool& out, ReadContext& context) {
    if (context.Expect(value, nlohmann::json::value_t::boolean, "true or false")) out = value.get<bool>();
  }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const nlohmann::json& value, T& out, ReadContext& context) {
    if (value.is_number_unsigned()) {
      const auto v = value.get<std::uint64_t>();
      if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
        out = static_cast<T>(v);
        return;
      }
    } else if (value.is_number_integer()) {
      const auto v = value.get<std::int64_t>();
      bool fits = false;
      if constexpr (std::is_signed_v<T>)
        fits = v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
               v <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
      else
        fits = v >= 0 && static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
      if (fits) {
        out = static_cast<T>(v);
        return;
      }
    } else if (value.is_number_float()) {
      // JSON has one kind of number: a whole number too large for 64 bits is parsed as a float, and is
      // out of range rather than not whole.
      const double v = value.get<double>();
      if (!(std::isfinite(v) && v == std::trunc(v) && std::fabs(v) >= 0x1p63)) {
        context.Error(fmt::format("expected a whole number, found {}", value.dump()));
        return;
      }
    } else {
      context.Error(fmt::format("expected a whole number, found {}", value.type_name()));
      return;
    }
    context.Error(fmt::format("{} is out of range", value.dump()));
  }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const nlohmann::json& value, T& out, ReadContext& context) {
    if (!value.is_number()) {
      context.Error(fmt::format("expected a number, found {}", value.type_name()));
      return;
    }
    const double v = value.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) {
      context.Error(fmt::format("{} is out of range", value.dump()));
      return;
    }
    out = static_cast<T>(v);
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const nlohmann::json& value, std::string& out, ReadContext& context) {
    if (context.Expect(value, nlohmann::json::value_t::string, "text")) out = value.get<std::string>();
  }
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const nlohmann::json& value, E& out, ReadContext& context) {
    const TypeInfo* type = context.Types().template Find<E>();
    if (type == nullptr || type->Kind != TypeKind::Enum) {
      context.Error("this enum type is not registered");
      return;
    }
    if (!context.Expect(value, nlohmann::json::value_t::string, fmt::format("a {} value name", type->Name))) return;
    const auto& name = value.get_ref<const std::string&>();
    auto it = type->EnumValues.find(name);
    if (it == type->EnumValues.end()) {
      context.Error(fmt::format("{} has no value \"{}\"", type->Name, name));
      return;
    }
    out = static_cast<E>(it->second);
  }
};

/// Reads up to `count` floats from [a, b, ..] or {"x": a, "y": b, ..} (names "xyzw" or "rgba").
bool ReadNumbers(const nlohmann::json& value, ReadContext& context, float* out, std::size_t minCount,
                 std::size_t maxCount, const char* names);

template <>
struct FieldCodec<Vector2> {
  static void Read(const nlohmann::json& value, Vector2& out, ReadContext& context) {
    float v[2] = {0, 0};
    if (ReadNumbers(value, context, v, 2, 2, "xy")) out = Vector2{v[0], v[1]};
  }
};

template <>
struct FieldCodec<Vector3> {
  static void Read(const nlohmann::json& value, Vector3& out, ReadContext& context) {
    float v[3] = {0, 0, 0};
    if (ReadNumbers(value, context, v, 2, 3, "xyz")) out = Vector3{v[0], v[1], v[2]};
  }
};

template <>
struct FieldCodec<Vector2Int> {
  static void Read(const nlohmann::json& value, Vector2Int& out, ReadContext& context);
};

template <>
struct FieldCodec<Color> {
  static void Read(const nlohmann::json& value, Color& out, ReadContext& context);
};

// ---- References -----------------------------------------------------------------------------------------

template <>
struct FieldCodec<Ref<SceneNode>> {
  static void Read(const nlohmann::json& value, Ref<SceneNode>& out, ReadContext& context);
};

template <typename T>
struct FieldCodec<Ref<T>> {
  static void Read(const nlohmann::json& value, Ref<T>& out, ReadContext& context) {
    out = nullptr;
    if (value.is_null()) return;
    ObjectReference reference;
    if (!ReadObjectReference(value, context, reference, false)) return;
    if (reference.Type != nullptr && reference.Type->Kind != TypeKind::Component &&
        reference.Type->Kind != TypeKind::Interface) {
      context.Error(fmt::format("\"{}\" is not a component type", reference.Type->Name));
      return;
    }
    context.Defer([&out, &context, reference = std::move(reference)](SceneNode& root) -> std::string {
      SceneNode* node = context.FindNode(root, reference.Path);
      if (node == nullptr) return fmt::format("no node \"{}\"", reference.Path);
      Component* found = FindComponent(*node, reference.Type, [](Component& c) {
        if constexpr (std::is_base_of_v<T, Component>)
          return true;  // every component is one (a plain Ref<Component>)
        else
          return dynamic_cast<T*>(&c) != nullptr;
      });
      if (found == nullptr) {
        const std::string wanted =
            reference.Type != nullptr ? reference.Type->Name : context.Types().template NameOf<T>("component");
        return fmt::format("no {} on node \"{}\"", wanted, reference.Path);
      }
      if constexpr (std::is_base_of_v<T, Component>)
        out = Ref<T>(static_cast<T*>(found));
      else
        out = Ref<T>(dynamic_cast<T*>(found));
      return {};
    });
  }
};

template <>
struct FieldCodec<std::shared_ptr<const Template>> {
  static void Read(const nlohmann::json& value, std::shared_ptr<const Template>& out, ReadContext& context) {
    out = ReadTemplateReference(value, context);
  }
};

template <typename A>
struct FieldCodec<std::shared_ptr<const A>, std::enable_if_t<!std::is_same_v<A, Template>>> {
  static void Read(const nlohmann::json& value, std::shared_ptr<const A>& out, ReadContext& context) {
    out = std::static_pointer_cast<const A>(ReadAssetReference(value, context, typeid(A)));
  }
};

// ---- Containers -----------------------------------------------------------------------------------------

template <typename T>
struct FieldCodec<std::vector<T>> {
  static void Read(const nlohmann::json& value, std::vector<T>& out, ReadContext& context) {
    if (!context.Expect(value, nlohmann::json::value_t::array, "a list")) return;
    out.clear();
    // Sized once: deferred references point into the elements, which must not move afterwards.
    out.resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      auto step = context.Enter(i);
      FieldCodec<T>::Read(value[i], out[i], context);
    }
  }
};

template <typename T>
struct FieldCodec<std::map<std::string, T>> {
  static void Read(const nlohmann::json& value, std::map<std::string, T>& out, ReadContext& context) {
    if (!context.Expect(value, nlohmann::json::value_t::object, "an object of named entries")) return;
    out.clear();
    for (const auto& [key, item] : value.items()) {
      auto step = context.Enter(key);
      FieldCodec<T>::Read(item, out[key], context);
    }
  }
};

// ---- Content-wired events ---------------------------------------------------------------------------------

template <typename... Args>
struct FieldCodec<ContentEvent<Args...>> {
  using Call = std::function<void(Object&, Args...)>;
  using Entry = typename ContentEvent<Args...>::Entry;

  static void Read(const nlohmann::json& value, ContentEvent<Args...>& out, ReadContext& context) {
    out.Clear();
    if (!context.Expect(value, nlohmann::json::value_t::array, "a list of {node, type, method}")) return;
    // Entries are filled in when the tree exists; the list is sized now so they do not move.
    out.MutableEntries().resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      auto step = context.Enter(i);
      const auto& item = value[i];
      if (!context.Expect(item, nlohmann::json::value_t::object, "{\"node\", \"type\", \"method\"}")) continue;
      ObjectReference reference;
      if (!ReadObjectReference(item, context, reference, true)) continue;
      auto method = item.find("method");
      if (method == item.end() || !method->is_string()) {
        context.Error("an event entry needs a \"method\" name");
        continue;
      }
      const std::string& name = method->template get_ref<const std::string&>();
      auto found = reference.Type->Methods.find(name);
      if (found == reference.Type->Methods.end()) {
        context.Error(fmt::format("{} has no content-callable method \"{}\"", reference.Type->Name, name));
        continue;
      }
      Entry* entry = &out.MutableEntries()[i];
      entry->Method = name;
      if (auto argument = item.find("argument"); argument != item.end()) {
        auto argumentStep = context.Enter("argument");
        auto bind = reference.Type->BoundMethods.find(name);
        if constexpr (sizeof...(Args) != 0) {
          context.Error("this event passes its own arguments; an entry cannot add one");
          continue;
        } else if (bind == reference.Type->BoundMethods.end()) {
          context.Error(fmt::format("{}.{} does not take one plain argument", reference.Type->Name, name));
          continue;
        } else {
          auto bound = bind->second(*argument, context);
          if (!bound) continue;
          entry->Call = std::move(bound);
        }
      } else {
        const Call* call = std::any_cast<Call>(&found->second);
        if (call == nullptr) {
          context.Error(fmt::format("{}.{} does not take this event's arguments", reference.Type->Name, name));
          continue;
        }
        entry->Call = *call;
      }
      context.Defer([entry, &context, reference = std::move(reference)](SceneNode& root) -> std::string {
        SceneNode* node = context.FindNode(root, reference.Path);
        if (node == nullptr) return fmt::format("no node \"{}\"", reference.Path);
        if (reference.Type->Kind == TypeKind::Node) {
          entry->Target = Ref<Object>(static_cast<Object*>(node));
          return {};
        }
        Component* target = FindComponent(*node, reference.Type, [](Component&) { return true; });
        if (target == nullptr) return fmt::format("no {} on node \"{}\"", reference.Type->Name, reference.Path);
        entry->Target = Ref<Object>(static_cast<Object*>(target));
        return {};
      });
    }
  }
};

// ---- Records ----------------------------------------------------------------------------------------------

/// Reads {"type": Name, ...fields} into `slot` (a std::unique_ptr<I>) with the maker Name registered
/// for `interface`; reports an unknown name or a type that is not an `interface` (FieldCodec.cpp).
void ReadMadeObject(const nlohmann::json& value, void* slot, std::type_index interface, ReadContext& context);

/// A plain object chosen by its "type" among the records registered with MadeAs<I>.
template <typename I>
struct FieldCodec<std::unique_ptr<I>> {
  static void Read(const nlohmann::json& value, std::unique_ptr<I>& out, ReadContext& context) {
    out.reset();
    if (!value.is_null()) ReadMadeObject(value, &out, typeid(I), context);
  }
};

/// Any other type: a registered record, read as an object of its fields.
template <typename T, typename Enable>
struct FieldCodec {
  static void Read(const nlohmann::json& value, T& out, ReadContext& context) {
    const TypeInfo* type = context.Types().template Find<T>();
    if (type == nullptr || type->Kind != TypeKind::Record) {
      context.Error("this field's type is not registered as a record");
      return;
    }
    if (!context.Expect(value, nlohmann::json::value_t::object, fmt::format("a {} object", type->Name))) return;
    ReadFields(*type, &out, value, context);
  }
};

}  // namespace Engine
