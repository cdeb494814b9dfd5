/*
 * Keeps the registered types and finds them by name or by C++ type. Add fills both maps together,
 * and each TypeInfo sits in its own heap object, so the map pointers stay valid while the owning
 * lists grow. Graph variable types are kept apart in a vector that is searched from the front.
 */
#include "platform/content/Registry.h"

namespace Engine {

TypeInfo& Registry::Add(std::string name, TypeKind kind, std::type_index type) {
  auto info = std::make_unique<TypeInfo>();
  info->Name = name;
  info->Kind = kind;
  info->Type = type;
  // Checked before either map changes, so a clash in one leaves no entry in the other.
  if (_byName.count(name) != 0 || _byType.count(type) != 0) {
    Log::Error("Registry: \"{}\" is already registered (by name or by type); this registration is ignored", name);
    _discarded.push_back(std::move(info));
    return *_discarded.back();
  }
  TypeInfo& added = *info;
  _types.push_back(std::move(info));
  _byName.emplace(std::move(name), &added);
  _byType.emplace(type, &added);
  return added;
}

const TypeInfo* Registry::Find(std::string_view name) const {
  auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(std::type_index type) const {
  auto it = _byType.find(type);
  return it == _byType.end() ? nullptr : it->second;
}

void Registry::AddVariableType(VariableType type) {
  if (FindVariableType(type.Name) != nullptr || FindVariableType(type.Type) != nullptr) {
    Log::Error(
        "Registry: variable type \"{}\" is already registered (by name or by type); this registration is ignored",
        type.Name);
    return;
  }
  // Growth can move the entries, so a pointer from FindVariableType holds only until the next
  // addition.
  _variableTypes.push_back(std::move(type));
}

const VariableType* Registry::FindVariableType(std::string_view name) const {
  for (const VariableType& type : _variableTypes)
    if (type.Name == name) return &type;
  return nullptr;
}

const VariableType* Registry::FindVariableType(std::type_index type) const {
  for (const VariableType& known : _variableTypes)
    if (known.Type == type) return &known;
  return nullptr;
}

}  // namespace Engine
