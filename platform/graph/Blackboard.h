// Blackboard: the named, typed variables of one behaviour graph.
//
// A graph file declares its variables; task parameters bound to a variable read and write it (see
// GraphParam.h), and components of the level read and write them by name through the graph's owner.
// Variable types, as a graph file names them:
//   bool, int, float, string, Vector2, Vector3   plain values
//   SceneNode                                    a node
//   Component                                    any component
//   <a registered component or interface name>   a component of that type ("UiRect", "TextLabel", ...)
//   <a registered variable type>                 a value of a type the game adds (RegisterVariableType in
//                                                GraphParam.h: "SoundEvent", "Sprite", ...)
// An object variable holds a weak reference (Ref): it reads empty once its target has been freed.
#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/Vector.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

struct TypeInfo;

/// One variable: a name, the type name it was declared with, and its value.
class Variable {
 public:
  Variable(std::string name, std::string typeName) : _name(std::move(name)), _typeName(std::move(typeName)) {}
  virtual ~Variable() = default;
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

  const std::string& Name() const { return _name; }
  /// The type as the graph file names it ("int", "UiRect", ...).
  const std::string& TypeName() const { return _typeName; }
  /// The value as descriptions and the graph dump show it.
  virtual std::string ValueText() const = 0;

 private:
  std::string _name;
  std::string _typeName;
};

/// A variable of a plain value type (bool, int, float, std::string, Vector2, Vector3), or of a
/// registered variable type.
template <typename T>
class ValueVariable final : public Variable {
 public:
  ValueVariable(std::string name, std::string typeName) : Variable(std::move(name), std::move(typeName)) {}
  T Value{};
  std::string ValueText() const override;
};

/// A variable holding a node or a component. `Declared` is the registered type it was declared with
/// (null for "Component": any component).
class ObjectVariable final : public Variable {
 public:
  ObjectVariable(std::string name, std::string typeName, const TypeInfo* declared)
      : Variable(std::move(name), std::move(typeName)), _declared(declared) {}
  const TypeInfo* Declared() const { return _declared; }
  /// True when `object` may be stored here (null always may).
  bool Accepts(const Object* object) const;
  Ref<Object> Value;
  std::string ValueText() const override;

 private:
  const TypeInfo* _declared;
};

/// The variable type names of plain values, and whether a name is one of them.
bool IsValueTypeName(std::string_view typeName);
/// The variable type name a C++ value type is declared with ("int" for int), or "" for none.
template <typename T>
constexpr std::string_view ValueTypeName() {
  if constexpr (std::is_same_v<T, bool>) return "bool";
  if constexpr (std::is_same_v<T, int>) return "int";
  if constexpr (std::is_same_v<T, float>) return "float";
  if constexpr (std::is_same_v<T, std::string>) return "string";
  if constexpr (std::is_same_v<T, Vector2>) return "Vector2";
  if constexpr (std::is_same_v<T, Vector3>) return "Vector3";
  return "";
}
/// Makes an empty variable of a plain value type, or null when `typeName` is not one.
std::unique_ptr<Variable> MakeValueVariable(std::string name, std::string_view typeName);

class Blackboard {
 public:
  /// Adds a variable; returns it (a second variable with a taken name is refused: null).
  Variable* Add(std::unique_ptr<Variable> variable);
  /// The variable with that name, or null.
  Variable* Find(std::string_view name) const;
  const std::vector<std::unique_ptr<Variable>>& Variables() const { return _variables; }

  /// The value of a variable of type T (a plain value type, or Ref<U> for an object variable whose
  /// value is a U); empty when there is no such variable or it has another type.
  template <typename T>
  std::optional<T> Get(std::string_view name) const;
  /// Stores into a variable of type T; false (nothing changed) when there is none of that type, or
  /// the object does not fit the variable's declared type.
  template <typename T>
  bool Set(std::string_view name, const T& value);

 private:
  std::vector<std::unique_ptr<Variable>> _variables;
};

// ---- Value text -------------------------------------------------------------------------------------

/// The text of a value in descriptions: "true"/"false", decimal numbers (floats in their shortest
/// exact form), text as it is, "(x, y)" vectors, a node's or component's node name, "None" for no object.
std::string ValueText(bool value);
/// Enumerations have no variable type; a fixed value renders as its number.
template <typename E>
requires std::is_enum_v<E> std::string ValueText(E value) { return std::to_string(static_cast<long long>(value)); }
std::string ValueText(int value);
std::string ValueText(float value);
std::string ValueText(const std::string& value);
std::string ValueText(Vector2 value);
std::string ValueText(Vector3 value);
std::string ObjectText(const Object* object);
/// Shared assets (a sprite, say) render as their name, or "None" when empty.
template <typename A>
requires requires(const A& asset) { asset.Name(); }
std::string ValueText(const std::shared_ptr<const A>& value) {
  return value ? std::string(value->Name()) : std::string("None");
}
template <typename U>
std::string ValueText(const Ref<U>& value) {
  return ObjectText(dynamic_cast<const Object*>(value.Get()));
}

template <typename T>
std::string ValueVariable<T>::ValueText() const {
  return Engine::ValueText(Value);
}

template <typename T>
std::optional<T> Blackboard::Get(std::string_view name) const {
  Variable* variable = Find(name);
  if constexpr (requires(T t) { t.Get(); }) {
    using U = std::remove_pointer_t<decltype(std::declval<T>().Get())>;
    auto* object = dynamic_cast<ObjectVariable*>(variable);
    if (object == nullptr) return std::nullopt;
    return T(dynamic_cast<U*>(object->Value.Get()));
  } else {
    auto* typed = dynamic_cast<ValueVariable<T>*>(variable);
    if (typed == nullptr) return std::nullopt;
    return typed->Value;
  }
}

template <typename T>
bool Blackboard::Set(std::string_view name, const T& value) {
  Variable* variable = Find(name);
  if constexpr (requires(T t) { t.Get(); }) {
    auto* object = dynamic_cast<ObjectVariable*>(variable);
    Object* target = dynamic_cast<Object*>(value.Get());
    if (object == nullptr || !object->Accepts(target)) return false;
    object->Value = Ref<Object>(target);
    return true;
  } else {
    auto* typed = dynamic_cast<ValueVariable<T>*>(variable);
    if (typed == nullptr) return false;
    typed->Value = value;
    return true;
  }
}

}  // namespace Engine
