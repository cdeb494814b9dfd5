// GraphParam<T>: a task parameter that holds a fixed value or a binding to a blackboard variable.
//
// In a graph file a parameter is written as its fixed value (in the form FieldCodec<T> reads, or a
// node/component reference for object types), or as {"var": "Name"} to bind it to the graph's variable
// "Name". A binding is checked when the file is read: the variable must be declared in the enclosing
// graph's "variables", with the type the parameter needs (see Blackboard.h for the type names; a
// Component parameter takes a variable of any component type). A binding anywhere outside a graph's
// "states" is a load error, and so is one for a type that no variable can hold (sprites, say).
//
// Reading yields the fixed value, or the variable's current value; writing stores into the bound
// variable (into the fixed value when the parameter is not bound). For descriptions a parameter
// renders as the bound variable's name, or as the fixed value's text (ValueText).
#pragma once

#include "platform/content/FieldCodec.h"
#include "platform/content/ReadContext.h"
#include "platform/content/Registry.h"
#include "platform/graph/Blackboard.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>

namespace Engine {

class GraphParamBase {
 public:
  /// True when the parameter reads and writes a blackboard variable.
  bool IsBound() const { return !_variable.empty(); }
  /// The bound variable's name; "" for a fixed value.
  const std::string& VariableName() const { return _variable; }
  /// Binds the parameter to a variable ("" makes it fixed again).
  void Bind(std::string variable) { _variable = std::move(variable); }

 protected:
  std::string _variable;
};

template <typename T>
class GraphParam : public GraphParamBase {
 public:
  GraphParam() = default;
  GraphParam(T value) : _value(std::move(value)) {}

  /// The current value: the fixed one, or the bound variable's (T's empty value when the variable is
  /// missing or of another type, which loading rules out).
  T Value(const Blackboard* board) const {
    if (!IsBound()) return _value;
    if (board != nullptr)
      if (auto value = board->template Get<T>(_variable)) return *value;
    return T{};
  }
  /// Stores into the bound variable, or replaces the fixed value.
  void SetValue(Blackboard* board, const T& value) {
    if (!IsBound())
      _value = value;
    else if (board != nullptr)
      board->Set(_variable, value);
  }
  const T& FixedValue() const { return _value; }

  /// The variable's name when bound, else the fixed value's text.
  std::string Display() const {
    if (IsBound()) return _variable;
    return ValueText(_value);
  }

 private:
  template <typename, typename>
  friend struct FieldCodec;
  T _value{};
};

// ---- Reading --------------------------------------------------------------------------------------------

namespace GraphDetail {

template <typename T>
struct IsRef : std::false_type {};
template <typename U>
struct IsRef<Ref<U>> : std::true_type {
  using Target = U;
};

/// What a binding needs the variable's declared type to be.
struct BindingType {
  std::string Name;           // "" when no variable type can hold the parameter
  bool AnyComponent = false;  // a Component parameter: any component type will do
};

template <typename T>
BindingType BindingTypeOf(const Registry& types) {
  if constexpr (IsRef<T>::value) {
    using U = typename IsRef<T>::Target;
    if constexpr (std::is_same_v<U, SceneNode>)
      return {"SceneNode", false};
    else if constexpr (std::is_same_v<U, Component>)
      return {"Component", true};
    else
      return {types.template NameOf<U>(""), false};
  } else if constexpr (!ValueTypeName<T>().empty()) {
    return {std::string(ValueTypeName<T>()), false};
  } else {
    const VariableType* registered = types.FindVariableType(typeid(T));
    return {registered != nullptr ? registered->Name : std::string(), false};
  }
}

/// True when `value` is a binding object ({"var": ...}).
bool IsBinding(const nlohmann::json& value);
/// Checks a binding at the context's pointer against the enclosing graph's declarations; reports and
/// returns "" on error, else the variable's name.
std::string ReadBinding(const nlohmann::json& value, ReadContext& context, const BindingType& type);

/// A fixed node or component reference.
template <typename U>
void ReadObject(const nlohmann::json& value, Ref<U>& out, ReadContext& context) {
  FieldCodec<Ref<U>>::Read(value, out, context);
}

}  // namespace GraphDetail

template <typename T>
struct FieldCodec<GraphParam<T>> {
  static void Read(const nlohmann::json& value, GraphParam<T>& out, ReadContext& context) {
    if (GraphDetail::IsBinding(value)) {
      out.Bind(GraphDetail::ReadBinding(value, context, GraphDetail::BindingTypeOf<T>(context.Types())));
      return;
    }
    out.Bind({});
    if constexpr (GraphDetail::IsRef<T>::value)
      GraphDetail::ReadObject(value, out._value, context);
    else
      FieldCodec<T>::Read(value, out._value, context);
  }
};

/// Lets graph variables hold values of T (an enum registered for content, sprites, ...), declared in a
/// graph file with the type `name` and their values written as FieldCodec<T> reads them; parameters
/// of type T can then be bound. A type registered twice keeps its first registration.
template <typename T>
void RegisterVariableType(Registry& registry, std::string name) {
  if (registry.FindVariableType(typeid(T)) != nullptr) return;
  VariableType type;
  type.Name = name;
  type.Type = typeid(T);
  type.Make = [name](std::string variable) -> std::unique_ptr<Variable> {
    return std::make_unique<ValueVariable<T>>(std::move(variable), name);
  };
  type.Read = [](const nlohmann::json& value, Variable& variable, ReadContext& context) {
    FieldCodec<T>::Read(value, static_cast<ValueVariable<T>&>(variable).Value, context);
  };
  registry.AddVariableType(std::move(type));
}

}  // namespace Engine
