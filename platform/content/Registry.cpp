/*
 * Stores type entries and finds them by name or by C++ type. Both maps point into entries owned by
 * _types, whose separate heap allocations keep those pointers valid as the list grows.
 */
#include "platform/content/Registry.h"

namespace Engine {

TypeInfo& Registry::Add(std::string name, TypeKind kind, std::type_index type) {
  auto info = std::make_unique<TypeInfo>();
  info->Name = name;
  info->Kind = kind;
  info->Type = type;
  if (_byName.count(name) != 0 || _byType.count(type) != 0) {
    Log::Error("Registry: \"{}\" is already registered (by name or by type); this registration is ignored", name);
    _discarded.push_back(std::move(info));
    return *_discarded.back();
  }
  // Taken before the move below, which leaves info null.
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

}  // namespace Engine
