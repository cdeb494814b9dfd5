/*
 * Creates, stores and prints a graph's variables. Plain values are made from their type name,
 * while an object variable tests a candidate with Accepts before the header's Set stores it.
 * Variables are held by pointer, so an address returned by Add or Find stays valid as more are
 * added.
 */
#include "platform/graph/Blackboard.h"

#include "platform/content/Registry.h"
#include "platform/scene/Component.h"

#include <fmt/format.h>

#include <array>

namespace Engine {

namespace {
// Keep in step with MakeValueVariable below and ValueTypeName in the header.
constexpr std::array<std::string_view, 6> ValueTypeNames = {"bool", "int", "float", "string", "Vector2", "Vector3"};
}

bool IsValueTypeName(std::string_view typeName) {
  for (auto name : ValueTypeNames)
    if (name == typeName) return true;
  return false;
}

std::unique_ptr<Variable> MakeValueVariable(std::string name, std::string_view typeName) {
  const std::string type(typeName);
  if (typeName == "bool") return std::make_unique<ValueVariable<bool>>(std::move(name), type);
  if (typeName == "int") return std::make_unique<ValueVariable<int>>(std::move(name), type);
  if (typeName == "float") return std::make_unique<ValueVariable<float>>(std::move(name), type);
  if (typeName == "string") return std::make_unique<ValueVariable<std::string>>(std::move(name), type);
  if (typeName == "Vector2") return std::make_unique<ValueVariable<Vector2>>(std::move(name), type);
  if (typeName == "Vector3") return std::make_unique<ValueVariable<Vector3>>(std::move(name), type);
  return nullptr;
}

bool ObjectVariable::Accepts(const Object* object) const {
  if (object == nullptr) return true;
  // Without a declared type a node is refused, while a component of whatever type passes.
  if (_declared == nullptr) return dynamic_cast<const Component*>(object) != nullptr;
  // A declared type that has no IsInstance test accepts nothing but null.
  return _declared->IsInstance && _declared->IsInstance(*object);
}

std::string ObjectVariable::ValueText() const { return ObjectText(Value.Get()); }

Variable* Blackboard::Add(std::unique_ptr<Variable> variable) {
  // A refused variable is destroyed on return, since the parameter owns it.
  if (variable == nullptr || Find(variable->Name()) != nullptr) return nullptr;
  _variables.push_back(std::move(variable));
  return _variables.back().get();
}

Variable* Blackboard::Find(std::string_view name) const {
  for (const auto& variable : _variables)
    if (variable->Name() == name) return variable.get();
  return nullptr;
}

std::string ValueText(bool value) { return value ? "true" : "false"; }
std::string ValueText(int value) { return fmt::format("{}", value); }
std::string ValueText(float value) { return fmt::format("{}", value); }
std::string ValueText(const std::string& value) { return value; }
std::string ValueText(Vector2 value) { return fmt::format("({}, {})", value.x, value.y); }
std::string ValueText(Vector3 value) { return fmt::format("({}, {}, {})", value.x, value.y, value.z); }

std::string ObjectText(const Object* object) {
  if (object == nullptr) return "None";
  if (const auto* node = dynamic_cast<const SceneNode*>(object)) return node->Name();
  // A component is shown by its node's name, so two components of one node read the same.
  if (const auto* component = dynamic_cast<const Component*>(object)) return component->Node().Name();
  return "Object";
}

}  // namespace Engine
