#include "persistence/LocationSaveDataRecord.h"

#include <fmt/format.h>

namespace Vexalo {
namespace {

using namespace Engine::Nrbf;

// Reading compares a list's class name with this prefix only, so the element type and library that
// follow it may differ.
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
  // For 9 entries this goes 4, 8, 16.
  std::size_t capacity = 4;
  while (capacity < count) capacity *= 2;
  return capacity;
}

/// What kind of object a value is, for error messages.
std::string Describe(const Document& document, const Value& value) {
  if (value.IsNull()) return "null";
  if (value.Kind == ValueKind::Primitive) return "a primitive";
  if (const auto* instance = document.ClassAt(value)) return fmt::format("a {}", instance->Name());
  if (document.StringAt(value)) return "a string";
  return document.ArrayAt(value) ? "an array" : "a reference to no object";
}

/// The classes of the record's graph, constants of the program that every document it builds shares.
struct RecordClasses {
  ClassInfo Entity;
  ClassInfo List;
  ClassInfo Root;

  static const RecordClasses& Get() {
    static const RecordClasses classes = Make();
    return classes;
  }

 private:
  static RecordClasses Make() {
    const Text library = Text::Lasting(GameLibraryName);
    const Text entityClass = Text::Lasting(EntityClass);
    const Text listClass = Text::Lasting(ListClassName);
    const TypeInfo int32 = TypeInfo::Of(PrimitiveType::Int32);
    return {
        ClassInfo{entityClass, library, {{"Level", int32}, {"EntityId", int32}}},
        ClassInfo{listClass,
                  std::nullopt,
                  {{"_items", TypeInfo::Class(Text::Lasting(EntityArrayClassName), library)},
                   {"_size", int32},
                   {"_version", int32}}},
        ClassInfo{Text::Lasting(NrbfRecord<LocationSaveData>::ClassName),
                  library,
                  {{"Id", TypeInfo::String()}, {"Data", TypeInfo::SystemClass(listClass)}}},
    };
  }
};

/// Finds a member by name (the first of that name, as ClassObject::Find) in one object after
/// another. Objects of one class share their ClassInfo: the member's place is looked up once per
/// class.
class MemberFinder {
 public:
  explicit MemberFinder(std::string_view name) : _name(name) {}

  const Value* In(const ClassObject& object) {
    if (object.Class != _class) {
      _class = object.Class;
      _index = _class->IndexOf(_name);
    }
    return _index && *_index < object.Values.size() ? &object.Values[*_index] : nullptr;
  }

 private:
  std::string_view _name;
  const ClassInfo* _class = nullptr;
  std::optional<std::size_t> _index;
};

}  // namespace

Document NrbfRecord<LocationSaveData>::ToDocument(const LocationSaveData& record) {
  // Every name and class is a constant of the program: the objects refer to them without copying.
  const RecordClasses& classes = RecordClasses::Get();
  const auto count = static_cast<std::int32_t>(record.Data.size());
  Document document;
  document.Objects.reserve(record.Data.size() + 4);  // the entries, the array, the list, the Id, the root

  std::vector<Value> items(ListCapacity(record.Data.size()), Value::Null());
  for (std::size_t i = 0; i < record.Data.size(); ++i) {
    // Made where it stays, values and all.
    items[i] = Value::Object(static_cast<ObjectIndex>(document.Objects.size()));
    auto& entry =
        std::get<ClassObject>(document.Objects.emplace_back(std::in_place_type<ClassObject>, &classes.Entity));
    entry.Values.push_back(Value::Int32(record.Data[i].Level));
    entry.Values.push_back(Value::Int32(record.Data[i].EntityId));
  }
  const auto capacity = static_cast<std::int32_t>(items.size());
  const Value array = document.Add(ArrayObject{ArrayShape::Single,
                                               {capacity},
                                               {},
                                               TypeInfo::Class(classes.Entity.Name, *classes.Entity.Library),
                                               std::move(items)});
  const Value list = document.Add(ClassObject{&classes.List, {array, Value::Int32(count), Value::Int32(count)}});
  const Value id = record.Id ? document.Add(StringObject{*record.Id}) : Value::Null();
  const Value root = document.Add(ClassObject{&classes.Root, {id, list}});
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
  if (root == nullptr || root->Name() != ClassName)
    return fail(fmt::format("the file holds {}, not a {}", Describe(document, rootValue), ClassName));
  const Value* id = root->Find("Id");
  const Value* data = root->Find("Data");
  if (id == nullptr || data == nullptr)
    return fail(fmt::format("its {} has no {} member", ClassName, id ? "Data" : "Id"));

  LocationSaveData record;
  if (!id->IsNull()) {
    const StringObject* text = document.StringAt(*id);
    if (text == nullptr) return fail(fmt::format("its Id is {}, not a string", Describe(document, *id)));
    record.Id = text->Text;
  }
  if (data->IsNull()) return record;

  const ClassObject* list = document.ClassAt(*data);
  if (list == nullptr || !list->Name().starts_with(ListClassPrefix))
    return fail(fmt::format("its Data is {}, not a list", Describe(document, *data)));
  const Value* items = list->Find("_items");
  const Value* size = list->Find("_size");
  if (items == nullptr || size == nullptr) return fail("its Data list has no _items or no _size");
  const std::optional<std::int32_t> count = size->AsInt32();
  if (!count || *count < 0) return fail("its Data list's _size is not a count");
  const ArrayObject* array = document.ArrayAt(*items);
  if (!items->IsNull() && (array == nullptr || array->Lengths.size() != 1))
    return fail(fmt::format("its Data list's _items is {}, not an array", Describe(document, *items)));
  const std::size_t slots = array ? array->Elements.size() : 0;
  if (static_cast<std::size_t>(*count) > slots)
    return fail(fmt::format("its Data list counts {} entries but has room for {}", *count, slots));

  record.Data.reserve(static_cast<std::size_t>(*count));
  const ClassInfo* entityClass = nullptr;  // the entries' class, once one entry has shown it is theirs
  MemberFinder findLevel("Level"), findEntityId("EntityId");
  for (std::size_t i = 0; i < static_cast<std::size_t>(*count); ++i) {
    const ClassObject* entry = document.ClassAt(array->Elements[i]);
    // Entries of one class share their ClassInfo: its name is looked at once.
    if (entry != nullptr && entry->Class != entityClass && entry->Name() == EntityClassName) entityClass = entry->Class;
    if (entry == nullptr || entry->Class != entityClass)
      return fail(fmt::format("entry {} of its Data list is {}, not a {}", i, Describe(document, array->Elements[i]),
                              EntityClassName));
    const Value* level = findLevel.In(*entry);
    const Value* entityId = findEntityId.In(*entry);
    const auto levelValue = level ? level->AsInt32() : std::nullopt;
    const auto entityIdValue = entityId ? entityId->AsInt32() : std::nullopt;
    if (!levelValue || !entityIdValue)
      return fail(fmt::format("entry {} of its Data list has no 32-bit Level and EntityId", i));
    record.Data.push_back(EntitySaveData{*levelValue, *entityIdValue});
  }
  return record;
}

}  // namespace Vexalo
