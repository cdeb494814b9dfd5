// Registry: every type that content files can name, with its editor-set fields and its
// content-callable methods.
//
// There is no global registry: the app (or a test) creates one, lets each folder add its types through
// a function kept next to those types (RegisterSceneTypes, later RegisterUiTypes and the game's), and
// hands it to a ContentLibrary. A type registers itself from a static member function, so the
// registrar can reach its private `_camelCase` fields:
//
//   static void Register(Engine::Registry& registry) {
//     registry.Component<DragDropObject>("DragDropObject")
//         .Field("_dropRange", &DragDropObject::_dropRange)
//         .Method("OnClick", &DragDropObject::OnClick)
//         .Implements<IDraggable>("IDraggable");
//   }
//
// Kinds: components (added to a node by a "components" entry), assets (settings objects loaded from
// their own file, or inline, shared and immutable once loaded), records (plain structs read as JSON
// objects wherever a field has their type), enums (read by value name) and interfaces (names that a
// component reference may use as its "type"). How a field's C++ type is read is decided by
// FieldCodec<T> (FieldCodec.h); new value kinds are added by specialising it.
#pragma once

#include "platform/content/ReadContext.h"
#include "platform/scene/Component.h"
#include "platform/scene/Log.h"

#include <nlohmann/json.hpp>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

template <typename T, typename Enable = void>
struct FieldCodec;

/// Node is the one entry for SceneNode itself (its methods can be wired like a component's).
enum class TypeKind { Component, Asset, Record, Enum, Interface, Node };

/// One editor-set field: reads a JSON value into the field of an object of the owning type.
struct FieldInfo {
  std::string Name;
  /// `self` points at an object of the registered C++ type.
  std::function<void(void* self, const nlohmann::json& value, ReadContext& context)> Read;
};

/// A component just added to a node, seen as a Component and as its own type (for field access).
struct AddedComponent {
  Engine::Component* AsComponent = nullptr;
  void* Self = nullptr;
};

class Variable;

/// A value type that graph variables may hold besides the built-in ones (platform/graph/Blackboard.h
/// lists those; platform/graph/GraphParam.h registers more with RegisterVariableType): the name a
/// graph file declares it with, the C++ type, and how to make an empty variable and read a value.
struct VariableType {
  std::string Name;
  std::type_index Type = typeid(void);
  std::function<std::unique_ptr<Variable>(std::string name)> Make;
  std::function<void(const nlohmann::json& value, Variable& variable, ReadContext& context)> Read;
};

struct TypeInfo {
  std::string Name;
  TypeKind Kind = TypeKind::Record;
  std::type_index Type = typeid(void);
  /// Fields in registration order.
  std::vector<FieldInfo> Fields;
  /// Content-callable methods: each holds a std::function<void(Object&, Args...)> for its own
  /// argument list (ContentEvent<Args...> looks them up with the same Args).
  std::map<std::string, std::any, std::less<>> Methods;
  /// Methods taking one plain value (number, bool, text, enum): given the JSON argument of an event
  /// entry, the call with that argument bound, or an empty function after reporting a bad argument.
  std::map<std::string, std::function<std::function<void(Object&)>(const nlohmann::json&, ReadContext&)>, std::less<>>
      BoundMethods;
  /// Names of the interfaces this type implements (informational; references check with dynamic_cast).
  std::vector<std::string> Interfaces;
  /// Components and interfaces: whether an object is of this type.
  std::function<bool(const Object&)> IsInstance;
  /// Components: adds a default-constructed instance to a node.
  std::function<AddedComponent(SceneNode&)> AddTo;
  /// Assets and records: a fresh, default-constructed object (records: read in place, not created).
  std::function<std::shared_ptr<void>()> Create;
  /// Enums: value names and their values.
  std::map<std::string, long long, std::less<>> EnumValues;
  /// Records that content may choose by name where a field holds a std::unique_ptr<I> (one entry per
  /// interface I): the maker stores a fresh, default-constructed object in the std::unique_ptr<I>
  /// at `slot` and returns the object itself, for its fields to be read into.
  std::map<std::type_index, std::function<void*(void* slot)>> Makers;
  /// Assets and records: rules over the whole object that single fields cannot state (a numbering,
  /// a list that must not be empty). Run after every field of a JSON object has been read, with the
  /// context's pointer at the object; reports through the context. May be empty.
  std::function<void(const void* self, ReadContext& context)> Check;

  const FieldInfo* FindField(std::string_view name) const {
    for (const auto& field : Fields)
      if (field.Name == name) return &field;
    return nullptr;
  }
  /// The enum value's name, or "" when it has none.
  std::string EnumName(long long value) const {
    for (const auto& [name, v] : EnumValues)
      if (v == value) return name;
    return {};
  }
};

/// Applies a node's "rect" object to its layout component. Registered by the UI layer; reports its
/// own errors through the context (whose pointer is at the rect).
using RectApplier = std::function<void(SceneNode& node, const nlohmann::json& rect, ReadContext& context)>;

class Registry;

/// Adds fields, methods and interfaces to a registered type T.
template <typename T>
class TypeRegistrar {
 public:
  TypeRegistrar(Registry& registry, TypeInfo& info) : _registry(&registry), _info(&info) {}

  /// An editor-set field, read with FieldCodec<F>. `member` may belong to a base class of T.
  template <typename F, typename C>
  TypeRegistrar& Field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must belong to the registered type or a base of it");
    _info->Fields.push_back(
        FieldInfo{std::move(name), [member](void* self, const nlohmann::json& value, ReadContext& context) {
                    FieldCodec<F>::Read(value, static_cast<T*>(self)->*member, context);
                  }});
    return *this;
  }

  /// An editor-set field read by the type's own function, for a field whose reading does more than
  /// its codec (e.g. notes what it shows): `read(object, value, context)`.
  TypeRegistrar& FieldReadBy(std::string name,
                             std::function<void(T& self, const nlohmann::json& value, ReadContext& context)> read) {
    _info->Fields.push_back(FieldInfo{
        std::move(name), [read = std::move(read)](void* self, const nlohmann::json& value, ReadContext& context) {
          read(*static_cast<T*>(self), value, context);
        }});
    return *this;
  }

  /// A content-callable method; content event lists whose argument list is Args can call it.
  template <typename R, typename C, typename... Args>
  TypeRegistrar& Method(std::string name, R (C::*method)(Args...)) {
    return AddMethod<Args...>(std::move(name), [method](Object& self, Args... args) {
      (static_cast<T&>(self).*method)(std::forward<Args>(args)...);
    });
  }
  template <typename R, typename C, typename... Args>
  TypeRegistrar& Method(std::string name, R (C::*method)(Args...) const) {
    return AddMethod<Args...>(std::move(name), [method](Object& self, Args... args) {
      (static_cast<const T&>(self).*method)(std::forward<Args>(args)...);
    });
  }

  /// Records that T implements interface I, registering the interface's name if it is new.
  template <typename I>
  TypeRegistrar& Implements(std::string interfaceName);

  /// Implements<I>, and lets content choose T by name for a std::unique_ptr<I> field:
  /// {"type": "<T's name>", ...T's fields}. For plain objects (records) such as start-up steps.
  template <typename I>
  TypeRegistrar& MadeAs(std::string interfaceName) {
    static_assert(std::is_default_constructible_v<T>, "types made from content need a default constructor");
    Implements<I>(std::move(interfaceName));
    _info->Makers[typeid(I)] = [](void* slot) -> void* {
      auto made = std::make_unique<T>();
      T* self = made.get();
      *static_cast<std::unique_ptr<I>*>(slot) = std::move(made);
      return self;
    };
    return *this;
  }

  /// A rule over the whole object, run once its fields are read (TypeInfo::Check). `check` reports
  /// each fault with ReadContext::Error, entering the offending member first so that the error names
  /// its JSON path.
  TypeRegistrar& Check(std::function<void(const T& self, ReadContext& context)> check) {
    _info->Check = [check = std::move(check)](const void* self, ReadContext& context) {
      check(*static_cast<const T*>(self), context);
    };
    return *this;
  }

  const TypeInfo& Info() const { return *_info; }

  /// How a fresh object of this type is made where the registry makes one (assets, and types that
  /// other layers build on the registry, such as graph tasks).
  TypeRegistrar& SetCreate(std::function<std::shared_ptr<void>()> create) {
    _info->Create = std::move(create);
    return *this;
  }

 private:
  template <typename... Args, typename F>
  TypeRegistrar& AddMethod(std::string name, F call) {
    static_assert(std::is_base_of_v<Object, T>, "only objects (components, nodes) have content-callable methods");
    if constexpr (sizeof...(Args) == 1) {
      using Value = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
      if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value> || std::is_same_v<Value, std::string>) {
        _info->BoundMethods[name] = [call](const nlohmann::json& argument,
                                           ReadContext& context) -> std::function<void(Object&)> {
          Value value{};
          const auto before = context.Errors().size();
          FieldCodec<Value>::Read(argument, value, context);
          if (context.Errors().size() != before) return {};
          return [call, value](Object& self) { call(self, value); };
        };
      }
    }
    _info->Methods[std::move(name)] = std::function<void(Object&, Args...)>(std::move(call));
    return *this;
  }

  Registry* _registry;
  TypeInfo* _info;
};

/// Adds the value names of a registered enum E.
template <typename E>
class EnumRegistrar {
 public:
  explicit EnumRegistrar(TypeInfo& info) : _info(&info) {}
  EnumRegistrar& Value(std::string name, E value) {
    _info->EnumValues[std::move(name)] = static_cast<long long>(value);
    return *this;
  }

 private:
  TypeInfo* _info;
};

class Registry {
 public:
  Registry() = default;
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  /// A component type; content adds it to nodes with {"type": name, ...fields}.
  template <typename T>
  TypeRegistrar<T> Component(std::string name) {
    static_assert(std::is_base_of_v<Engine::Component, T>, "Component<T> takes component types");
    static_assert(std::is_default_constructible_v<T>, "content-made components need a default constructor");
    TypeInfo& info = Add(std::move(name), TypeKind::Component, typeid(T));
    info.IsInstance = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    info.AddTo = [](SceneNode& node) {
      T& added = node.AddComponent<T>();
      return AddedComponent{&added, &added};
    };
    return TypeRegistrar<T>(*this, info);
  }

  /// A settings asset type; its files are {"type": name, ...fields}.
  template <typename T>
  TypeRegistrar<T> Asset(std::string name) {
    static_assert(std::is_default_constructible_v<T>, "assets need a default constructor");
    TypeInfo& info = Add(std::move(name), TypeKind::Asset, typeid(T));
    info.Create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    return TypeRegistrar<T>(*this, info);
  }

  /// A plain record, read as a JSON object of its fields wherever a field has type T.
  template <typename T>
  TypeRegistrar<T> Record(std::string name) {
    return TypeRegistrar<T>(*this, Add(std::move(name), TypeKind::Record, typeid(T)));
  }

  /// An enum, read by value name.
  template <typename E>
  EnumRegistrar<E> Enum(std::string name) {
    static_assert(std::is_enum_v<E>, "Enum<E> takes enum types");
    return EnumRegistrar<E>(Add(std::move(name), TypeKind::Enum, typeid(E)));
  }

  /// An interface name that component references may use as their "type". Registering it again does
  /// nothing.
  template <typename I>
  const TypeInfo& Interface(std::string name) {
    if (const TypeInfo* known = Find(typeid(I))) return *known;
    TypeInfo& info = Add(std::move(name), TypeKind::Interface, typeid(I));
    info.IsInstance = [](const Object& object) { return dynamic_cast<const I*>(&object) != nullptr; };
    return info;
  }

  /// SceneNode itself, under the name "SceneNode": content event lists can call its methods.
  TypeRegistrar<SceneNode> Node() {
    TypeInfo& info = Add("SceneNode", TypeKind::Node, typeid(SceneNode));
    info.IsInstance = [](const Object& object) { return dynamic_cast<const SceneNode*>(&object) != nullptr; };
    return TypeRegistrar<SceneNode>(*this, info);
  }

  /// The type registered under `name`, or null.
  const TypeInfo* Find(std::string_view name) const;
  /// The type registered for a C++ type, or null.
  const TypeInfo* Find(std::type_index type) const;
  template <typename T>
  const TypeInfo* Find() const {
    return Find(std::type_index(typeid(T)));
  }
  /// The registered name of T, or `fallback` when T is not registered.
  template <typename T>
  std::string NameOf(std::string_view fallback) const {
    const TypeInfo* info = Find<T>();
    return info != nullptr ? info->Name : std::string(fallback);
  }

  /// Adds a graph variable type; a second one under a taken name or C++ type is logged and ignored.
  void AddVariableType(VariableType type);
  /// The graph variable type declared as `name`, or registered for a C++ type; null when none.
  const VariableType* FindVariableType(std::string_view name) const;
  const VariableType* FindVariableType(std::type_index type) const;

  /// The hook that applies node "rect" objects; without one, a "rect" is a load error.
  void SetRectApplier(RectApplier applier) { _rectApplier = std::move(applier); }
  const RectApplier& GetRectApplier() const { return _rectApplier; }

 private:
  // Registering a second type under a taken name (or a C++ type twice) is a programming error: it is
  // logged and the registrar writes into a discarded entry, so the first registration stays intact.
  TypeInfo& Add(std::string name, TypeKind kind, std::type_index type);

  std::vector<std::unique_ptr<TypeInfo>> _types;
  std::vector<std::unique_ptr<TypeInfo>> _discarded;
  std::map<std::string, TypeInfo*, std::less<>> _byName;
  std::map<std::type_index, TypeInfo*> _byType;
  RectApplier _rectApplier;
  std::vector<VariableType> _variableTypes;
};

template <typename T>
template <typename I>
TypeRegistrar<T>& TypeRegistrar<T>::Implements(std::string interfaceName) {
  static_assert(std::is_base_of_v<I, T>, "the registered type must derive from the interface");
  _info->Interfaces.push_back(_registry->template Interface<I>(std::move(interfaceName)).Name);
  return *this;
}

}  // namespace Engine

#include "platform/content/FieldCodec.h"
