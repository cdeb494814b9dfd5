#include "persistence/LocationSaveDataRecord.h"

#include <fmt/format.h>

namespace Vexalo {
namespace {

using namespace Engine::Nrbf;

constexpr std::string_view ListClassPrefix = "System.Collections.Generic.List`1";

/// The list's full name: the prefix, then [[the entry class, its library]]. Written out so that
/// documents refer to it without keeping a copy; the assertions hold it to its parts.
constexpr std::string_view ListClassName =
    "System.Collections.Generic.List`1[[Vexalo.EntitySaveData, Vexalo, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";
constexpr std::string_view EntityClass = NrbfRecord<LocationSaveData>::EntityClassName;
static_assert(ListClassName.starts_with(ListClassPrefix));
static_assert(ListClassName.substr(ListClassPrefix.size(), 2) == "[[");
static_assert(ListClassName.substr(ListClassPrefix.size() + 2, EntityClass.size()) == EntityClass);
static_assert(ListClassName.substr(ListClassPrefix.size() + 2 + EntityClass.size(), 2) == ", ");
constexpr std::size_t ListLibraryAt = ListClassPrefix.size() + 4 + EntityClass.size();
static_assert(ListClassName.substr(ListLibraryAt, GameLibraryName.size()) == GameLibraryName);
static_assert(ListClassName.substr(ListLibraryAt + GameLibraryName.size()) == "]]");

/// The entries' array type.
constexpr std::string_view EntityArrayClassName = "Vexalo.EntitySaveData[]";
static_assert(EntityArrayClassName.substr(0, EntityClass.size()) == EntityClass &&
              EntityArrayClassName.substr(EntityClass.size()) == "[]");

/// The capacity of a list after `count` Adds from empty: 0, then 4, doubling when full.
std::size_t ListCapacity(std::size_t count) {
  if (count == 0) return 0;
  std::size_t capacity = 4;
  while (capacity < count) capacity *= 2;
  return capacity;
}

/// What kind of object a value is, for error messages.
std::string Describe(const Document& document, const Value& value) {
  if (value.IsNull()) return "null";
  if (value.Kind == ValueKind::Primitive) return "a primitive";
  if (const auto* instance = document.ClassAt(value)) return fmt::format("a {}", instance->Name);
  if (document.StringAt(value)) return "a string";
  return document.ArrayAt(value) ? "an array" : "a reference to no object";
}

/// Finds a member by name (the first of that name, as ClassObject::Find) in one object after
/// another. Objects of one class share their member names' Texts: once the member is found, the
/// next object's member in the same place is recognised by its Text alone, and only the members
/// before it are compared, mostly by length.
class MemberFinder {
 public:
  explicit MemberFinder(std::string_view name) : _name(Text::Lasting(name)) {}

  const Member* In(const ClassObject& object) {
    const auto& members = object.Members;
    if (_slot < members.size() && members[_slot].Name == _name) {
      std::size_t first = 0;
      while (members[first].Name != _name) ++first;
      _name = members[first].Name;
      return &members[first];
    }
    for (std::size_t i = 0; i < members.size(); ++i)
      if (members[i].Name == _name) {
        _slot = i;
        _name = members[i].Name;
        return &members[i];
      }
    return nullptr;
  }

 private:
  Text _name;
  std::size_t _slot = 0;
};

}  // namespace

Document NrbfRecord<LocationSaveData>::ToDocument(const LocationSaveData& record) {
  // Every name is a constant of the program: the objects refer to it without copying it.
  const Text library = Text::Lasting(GameLibraryName);
  const Text entityClass = Text::Lasting(EntityClassName);
  const Text listClass = Text::Lasting(ListClassName);
  const TypeInfo int32 = TypeInfo::Of(PrimitiveType::Int32);
  const auto count = static_cast<std::int32_t>(record.Data.size());
  Document document;
  document.Objects.reserve(record.Data.size() + 4);  // the entries, the array, the list, the Id, the root

  std::vector<Value> items(ListCapacity(record.Data.size()), Value::Null());
  for (std::size_t i = 0; i < record.Data.size(); ++i) {
    // Made where it stays, members and all.
    items[i] = Value::Object(static_cast<ObjectIndex>(document.Objects.size()));
    auto& entry =
        std::get<ClassObject>(document.Objects.emplace_back(std::in_place_type<ClassObject>, entityClass, library));
    entry.Members.emplace_back(Member{Text("Level"), int32, Value::Int32(record.Data[i].Level)});
    entry.Members.emplace_back(Member{Text("EntityId"), int32, Value::Int32(record.Data[i].EntityId)});
  }
  const auto capacity = static_cast<std::int32_t>(items.size());
  const Value array = document.Add(
      ArrayObject{ArrayShape::Single, {capacity}, {}, TypeInfo::Class(entityClass, library), std::move(items)});
  const Value list =
      document.Add(ClassObject{listClass,
                               std::nullopt,
                               {{"_items", TypeInfo::Class(Text::Lasting(EntityArrayClassName), library), array},
                                {"_size", int32, Value::Int32(count)},
                                {"_version", int32, Value::Int32(count)}}});
  const Value id = record.Id ? document.Add(StringObject{*record.Id}) : Value::Null();
  const Value root =
      document.Add(ClassObject{Text::Lasting(ClassName),
                               library,
                               {{"Id", TypeInfo::String(), id}, {"Data", TypeInfo::SystemClass(listClass), list}}});
  document.Root = static_cast<ObjectIndex>(root.Bits);
  return document;
}

std::optional<LocationSaveData> NrbfRecord<LocationSaveData>::FromDocument(const Document& document,
                                                                           std::string& error) {
  const auto fail = [&error](std::string message) -> std::optional<LocationSaveData> {
    error = std::move(message);
    return std::nullopt;
  };
  const Value rootValue = Value::Object(document.Root);
  const ClassObject* root = document.ClassAt(rootValue);
  if (root == nullptr || root->Name != ClassName)
    return fail(fmt::format("the file holds {}, not a {}", Describe(document, rootValue), ClassName));
  const Member* id = root->Find("Id");
  const Member* data = root->Find("Data");
  if (id == nullptr || data == nullptr)
    return fail(fmt::format("its {} has no {} member", ClassName, id ? "Data" : "Id"));

  LocationSaveData record;
  if (!id->Content.IsNull()) {
    const StringObject* text = document.StringAt(id->Content);
    if (text == nullptr) return fail(fmt::format("its Id is {}, not a string", Describe(document, id->Content)));
    record.Id = text->Text;
  }
  if (data->Content.IsNull()) return record;

  const ClassObject* list = document.ClassAt(data->Content);
  if (list == nullptr || !list->Name.starts_with(ListClassPrefix))
    return fail(fmt::format("its Data is {}, not a list", Describe(document, data->Content)));
  const Member* items = list->Find("_items");
  const Member* size = list->Find("_size");
  if (items == nullptr || size == nullptr) return fail("its Data list has no _items or no _size");
  const std::optional<std::int32_t> count = size->Content.AsInt32();
  if (!count || *count < 0) return fail("its Data list's _size is not a count");
  const ArrayObject* array = document.ArrayAt(items->Content);
  if (!items->Content.IsNull() && (array == nullptr || array->Lengths.size() != 1))
    return fail(fmt::format("its Data list's _items is {}, not an array", Describe(document, items->Content)));
  const std::size_t slots = array ? array->Elements.size() : 0;
  if (static_cast<std::size_t>(*count) > slots)
    return fail(fmt::format("its Data list counts {} entries but has room for {}", *count, slots));

  record.Data.reserve(static_cast<std::size_t>(*count));
  Text entityClass = Text::Lasting(EntityClassName);  // becomes the entries' own name once one has it
  MemberFinder findLevel("Level"), findEntityId("EntityId");
  for (std::size_t i = 0; i < static_cast<std::size_t>(*count); ++i) {
    const ClassObject* entry = document.ClassAt(array->Elements[i]);
    // Entries of one class share their name's Text, which then compares without its characters.
    if (entry != nullptr && entry->Name == entityClass) entityClass = entry->Name;
    if (entry == nullptr || entry->Name != entityClass)
      return fail(fmt::format("entry {} of its Data list is {}, not a {}", i, Describe(document, array->Elements[i]),
                              EntityClassName));
    const Member* level = findLevel.In(*entry);
    const Member* entityId = findEntityId.In(*entry);
    const auto levelValue = level ? level->Content.AsInt32() : std::nullopt;
    const auto entityIdValue = entityId ? entityId->Content.AsInt32() : std::nullopt;
    if (!levelValue || !entityIdValue)
      return fail(fmt::format("entry {} of its Data list has no 32-bit Level and EntityId", i));
    record.Data.push_back(EntitySaveData{*levelValue, *entityIdValue});
  }
  return record;
}

}  // namespace Vexalo
