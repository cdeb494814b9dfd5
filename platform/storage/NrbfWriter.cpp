// The MS-NRBF writer. It follows the .NET binary serializer's order so that what it writes for a
// graph is what that serializer writes for it:
// - ids come from one counter shared by objects and libraries, starting at 1 with the root; an
//   object gets its id when it is first referred to, a library when a record first needs it;
// - objects wait in a queue and are written one after the other, each after the object that first
//   referred to it; strings are the exception and are written in place at their first use;
// - the first object of a class carries the member names and types; later objects of that class
//   with the same members write only a ClassWithId record naming it;
// - nulls in an array are folded into runs; null members each get their own record.
#include "platform/scene/MemoryResource.h"
#include "platform/storage/Nrbf.h"
#include "platform/storage/NrbfRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

namespace Engine::Nrbf {
namespace {

using Records::RecordType;

class Writer {
 public:
  explicit Writer(const Document& document)
      : _document(document), _ids(document.Objects.size(), 0, &_scratch), _queue(&_scratch) {
    _out.resize(64 + 32 * document.Objects.size());  // about what a record of a few members takes
  }

  std::string Run() {
    if (_document.Root >= _document.Objects.size()) Invalid("the root index is out of range");
    Record(RecordType::SerializedStreamHeader);
    Int32(1);   // the root's id: the root is the first object numbered
    Int32(-1);  // no header object
    Int32(1);   // format version 1.0
    Int32(0);
    Number(_document.Root);
    _queue.reserve(_document.Objects.size());
    _queue.push_back(_document.Root);
    // Objects are queued once, when they are numbered: the queue never holds more than the document.
    for (std::size_t next = 0; next < _queue.size(); ++next) WriteObject(_queue[next]);
    Record(RecordType::MessageEnd);
    _out.resize(_used);
    return std::move(_out);
  }

 private:
  // Used for documents that cannot be expressed in the format. The exception leaves Write(), and
  // the bytes produced so far are dropped.
  [[noreturn]] static void Invalid(const std::string& message) {
    throw std::invalid_argument("cannot write this MS-NRBF document: " + message);
  }

  // --- bytes ---

  // The byte writers are inlined: they run for every field, and a call each costs more than they do.

  /// Room for `count` more bytes at the end of the output; where they go.
  [[gnu::always_inline]] char* Grow(std::size_t count) {
    if (count > _out.size() - _used) [[unlikely]]
      _out.resize(std::max(2 * _out.size(), _used + count));
    char* at = _out.data() + _used;
    _used += count;
    return at;
  }

  [[gnu::always_inline]] void Byte(std::uint8_t value) { *Grow(1) = static_cast<char>(value); }
  void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }

  [[gnu::always_inline]] void LittleEndian(std::uint64_t bits, int size) {
    char* at = Grow(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) at[i] = static_cast<char>(bits >> (8 * i));
  }

  [[gnu::always_inline]] void Int32(std::int32_t value) { LittleEndian(static_cast<std::uint32_t>(value), 4); }

  void String(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
      Invalid("a string is too long");
    auto length = static_cast<std::uint32_t>(text.size());
    do {
      const auto part = static_cast<std::uint8_t>(length & 0x7F);
      length >>= 7;
      Byte(length != 0 ? (part | 0x80) : part);
    } while (length != 0);
    std::copy(text.begin(), text.end(), Grow(text.size()));
  }

  void PrimitiveCode(PrimitiveType type) {
    // Refused before writing, as the code tells a reader how many bytes the value takes.
    if (!Records::IsPrimitiveType(static_cast<std::uint8_t>(type)))
      Invalid(fmt::format("unknown primitive type {}", static_cast<int>(type)));
    Byte(static_cast<std::uint8_t>(type));
  }

  /// A primitive's bytes, without a record type.
  void RawPrimitive(const Value& value) {
    switch (value.Type) {
      case PrimitiveType::Char:
        Char(value.Bits);
        return;
      case PrimitiveType::Decimal:
        // Bits is an index into the document's Decimal texts here, not the number itself.
        if (value.Bits >= _document.Decimals.size()) Invalid("a Decimal's text index is out of range");
        String(_document.Decimals[value.Bits]);
        return;
      default: {
        const int size = Records::FixedSize(value.Type);
        // Char and Decimal are dealt with above, so a size of 0 can only mean a type that
        // FixedSize does not know.
        if (size == 0) Invalid(fmt::format("unknown primitive type {}", static_cast<int>(value.Type)));
        // Catches bits that LittleEndian would silently cut off: 0x100 in a Byte is refused. The
        // size test comes first because shifting a 64-bit value by 64 is undefined.
        if (size < 8 && (value.Bits >> (8 * size)) != 0) Invalid("a primitive's bits do not fit its type");
        LittleEndian(value.Bits, size);
      }
    }
  }

  void Char(std::uint64_t point) {
    if (point < 0x80) {
      Byte(static_cast<std::uint8_t>(point));
    } else if (point < 0x800) {
      Byte(static_cast<std::uint8_t>(0xC0 | (point >> 6)));
      Byte(static_cast<std::uint8_t>(0x80 | (point & 0x3F)));
    } else if (point <= 0xFFFF) {
      // 0x20AC, for example, becomes E2 82 AC: the top four bits, then two groups of six.
      Byte(static_cast<std::uint8_t>(0xE0 | (point >> 12)));
      Byte(static_cast<std::uint8_t>(0x80 | ((point >> 6) & 0x3F)));
      Byte(static_cast<std::uint8_t>(0x80 | (point & 0x3F)));
    } else {
      Invalid("a Char is beyond U+FFFF");
    }
  }

  // --- ids and libraries ---

  std::int32_t Number(ObjectIndex index) {
    // Call once per object, while its entry is still 0; a second call would give it a new id that
    // earlier references do not know.
    _ids[index] = _nextId++;
    return _ids[index];
  }

  /// The library's id, written as a library record first if no record has used it yet.
  std::int32_t LibraryId(const Text& name) {
    // Objects of one class share their library's Text: the last one found answers without a lookup.
    if (!_lastLibrary.empty() && name == _lastLibrary) return _lastLibraryId;
    const std::int32_t id = FindOrAddLibrary(name);
    _lastLibrary = name;
    _lastLibraryId = id;
    return id;
  }

  std::int32_t FindOrAddLibrary(std::string_view name) {
    if (const auto known = _libraries.find(name); known != _libraries.end()) return known->second;
    const std::int32_t id = _nextId++;
    _libraries.emplace(name, id);
    Record(RecordType::BinaryLibrary);
    Int32(id);
    String(name);
    return id;
  }

  // Makes sure the library record is out before the record that mentions it is begun.
  void NoteLibrary(const TypeInfo& type) {
    if (type.Kind == BinaryType::Class) LibraryId(type.Library);
  }

  // --- records ---

  void WriteObject(ObjectIndex index) {
    const std::int32_t id = _ids[index];
    const Object& object = _document.Objects[index];
    if (const auto* instance = std::get_if<ClassObject>(&object)) {
      WriteClass(id, *instance);
    } else if (const auto* text = std::get_if<StringObject>(&object)) {
      // Only a string that is itself the root gets here; Reference() writes the others in place
      // and never queues them.
      Record(RecordType::BinaryObjectString);
      Int32(id);
      String(text->Text);
    } else {
      WriteArray(id, std::get<ArrayObject>(object));
    }
  }

  struct KnownClass {
    std::int32_t Id;
    const ClassInfo* First;  // the class of the object whose record carried the member names and types
  };

  /// The class record written first for objects of this name; null if there is none yet.
  const KnownClass* FindClass(const ClassInfo& type) {
    // Objects of one class come one after the other and share their class: the last class found
    // answers without a lookup.
    if (_lastClass != nullptr && (&type == _lastClass->First || type.Name == _lastClass->First->Name))
      return _lastClass;
    const auto known = _classes.find(type.Name.View());
    if (known == _classes.end()) return nullptr;
    _lastClass = &known->second;
    return _lastClass;
  }

  /// Same library and members as the class of the record that carried them, so an object of `type`
  /// can name that record.
  static bool SameMembers(const ClassInfo& first, const ClassInfo& type) {
    return &first == &type || (first.Library == type.Library && first.Members == type.Members);
  }

  void WriteClass(std::int32_t id, const ClassObject& instance) {
    if (instance.Class == nullptr) Invalid("a class object has no class");
    const ClassInfo& type = *instance.Class;
    if (instance.Values.size() != type.Members.size()) Invalid("a class object's values do not match its members");
    const KnownClass* known = FindClass(type);
    if (known != nullptr && SameMembers(*known->First, type)) {
      // Same library and member types as the object that carried the record: their libraries were
      // written before it.
      Record(RecordType::ClassWithId);
      Int32(id);
      Int32(known->Id);
    } else {
      if (type.Library) LibraryId(*type.Library);
      for (const MemberInfo& member : type.Members) NoteLibrary(member.Type);
      Record(type.Library ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
      Int32(id);
      String(type.Name);
      Int32(static_cast<std::int32_t>(type.Members.size()));
      for (const MemberInfo& member : type.Members) String(member.Name);
      for (const MemberInfo& member : type.Members) Byte(static_cast<std::uint8_t>(member.Type.Kind));
      for (const MemberInfo& member : type.Members) TypeDetails(member.Type);
      if (type.Library) Int32(LibraryId(*type.Library));
      if (known == nullptr) _classes.emplace(type.Name.View(), KnownClass{id, &type});
    }
    for (std::size_t i = 0; i < type.Members.size(); ++i) {
      const TypeInfo& declared = type.Members[i].Type;
      if (declared.Kind == BinaryType::Primitive)
        TypedPrimitive(declared.Primitive, instance.Values[i]);
      else
        RecordValue(instance.Values[i]);
    }
  }

  void TypeDetails(const TypeInfo& type) {
    switch (type.Kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        PrimitiveCode(type.Primitive);
        break;
      case BinaryType::SystemClass:
        String(type.ClassName);
        break;
      case BinaryType::Class:
        String(type.ClassName);
        Int32(LibraryId(type.Library));
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
      default:
        // Stops a bad kind, whose byte the caller has already put into the output; the exception
        // discards that output.
        Invalid(fmt::format("unknown type kind {}", static_cast<int>(type.Kind)));
    }
  }

  void TypedPrimitive(PrimitiveType declared, const Value& value) {
    if (value.Kind != ValueKind::Primitive || value.Type != declared)
      Invalid("a value does not match its declared primitive type");
    if (value.Type == PrimitiveType::Int32 && (value.Bits >> 32) == 0) {
      LittleEndian(value.Bits, 4);  // the common case, without RawPrimitive's checks
      return;
    }
    RawPrimitive(value);
  }

  /// A value that the format gives as a record: null, a typed primitive, or an object.
  void RecordValue(const Value& value) {
    switch (value.Kind) {
      case ValueKind::Null:
        Record(RecordType::ObjectNull);
        return;
      case ValueKind::Primitive:
        Record(RecordType::MemberPrimitiveTyped);
        PrimitiveCode(value.Type);
        RawPrimitive(value);
        return;
      case ValueKind::Object:
        // For an object value, Bits is its index in the document's object list.
        Reference(value.Bits);
        return;
    }
    Invalid("unknown value kind");
  }

  void Reference(std::uint64_t target) {
    if (target >= _document.Objects.size()) Invalid("a reference's object index is out of range");
    const auto index = static_cast<ObjectIndex>(target);
    // An id of 0 marks the first use. If two members share an object, the first one numbers and
    // queues it, the second only repeats the reference.
    if (_ids[index] == 0) {
      const std::int32_t id = Number(index);
      if (const auto* text = std::get_if<StringObject>(&_document.Objects[index])) {
        Record(RecordType::BinaryObjectString);
        Int32(id);
        String(text->Text);
        // The string record itself stands as the value here, so no MemberReference follows it.
        // Later uses find the id set and write a reference.
        return;
      }
      _queue.push_back(index);
    }
    // Reached for a newly queued object too: the reference goes out now, and the object it names
    // follows later from the queue.
    Record(RecordType::MemberReference);
    Int32(_ids[index]);
  }

  void WriteArray(std::int32_t id, const ArrayObject& array) {
    const std::size_t rank = array.Lengths.size();
    const bool oneDimension = array.Shape != ArrayShape::Rectangular && array.Shape != ArrayShape::RectangularOffset;
    if (static_cast<std::uint8_t>(array.Shape) > static_cast<std::uint8_t>(ArrayShape::RectangularOffset))
      Invalid("unknown array shape");
    if (rank == 0 || rank > static_cast<std::size_t>(Records::MaxRank) || (oneDimension && rank != 1))
      Invalid("an array's rank does not fit its shape");
    // Shapes without lower bounds must have none, since they would be written below into a record
    // whose shape leaves no place for them.
    if (array.LowerBounds.size() != (Records::HasLowerBounds(array.Shape) ? rank : 0))
      Invalid("an array's lower bounds do not fit its shape");
    std::uint64_t count = 1;
    for (const std::int32_t length : array.Lengths) {
      if (length < 0) Invalid("an array length is negative");
      count *= static_cast<std::uint64_t>(length);
      if (count > array.Elements.size()) break;
    }
    if (count != array.Elements.size()) Invalid("an array's lengths do not match its elements");

    // Done before any array record is begun, for the same reason as in WriteClass.
    NoteLibrary(array.Element);
    const bool single = array.Shape == ArrayShape::Single;
    const BinaryType kind = array.Element.Kind;
    // The short records have no field for shape, rank or lower bounds, so only the plain Single
    // shape may use them.
    if (single && kind == BinaryType::Primitive && Records::IsSinglePrimitiveArrayType(array.Element.Primitive)) {
      Record(RecordType::ArraySinglePrimitive);
      Int32(id);
      Int32(array.Lengths[0]);
      PrimitiveCode(array.Element.Primitive);
    } else if (single && (kind == BinaryType::Object || kind == BinaryType::String)) {
      Record(kind == BinaryType::Object ? RecordType::ArraySingleObject : RecordType::ArraySingleString);
      Int32(id);
      Int32(array.Lengths[0]);
    } else {
      // The general form takes everything else, including single arrays of Decimal, TimeSpan and
      // DateTime.
      Record(RecordType::BinaryArray);
      Int32(id);
      Byte(static_cast<std::uint8_t>(array.Shape));
      Int32(static_cast<std::int32_t>(rank));
      for (const std::int32_t length : array.Lengths) Int32(length);
      for (const std::int32_t bound : array.LowerBounds) Int32(bound);
      Byte(static_cast<std::uint8_t>(kind));
      TypeDetails(array.Element);
    }

    // Primitive elements follow one another without record types, so nulls cannot occur among
    // them; TypedPrimitive refuses one.
    if (kind == BinaryType::Primitive) {
      for (const Value& element : array.Elements) TypedPrimitive(array.Element.Primitive, element);
      return;
    }
    std::size_t nulls = 0;
    for (const Value& element : array.Elements) {
      if (element.IsNull()) {
        ++nulls;
        continue;
      }
      // The pending run must go out before this element to keep the positions right. The elements
      // null, null, A, null give a run of 2, then A, then a single null record.
      NullRun(nulls);
      nulls = 0;
      RecordValue(element);
    }
    // Writes the nulls at the end of the array, which no later element would flush.
    NullRun(nulls);
  }

  void NullRun(std::size_t count) {
    // Called before every non-null element, so 0 is common. Nothing may be written for it, as the
    // reader rejects an empty run.
    if (count == 0) return;
    if (count == 1) {
      Record(RecordType::ObjectNull);
    } else if (count < 256) {
      Record(RecordType::ObjectNullMultiple256);
      Byte(static_cast<std::uint8_t>(count));
    } else {
      Record(RecordType::ObjectNullMultiple);
      Int32(static_cast<std::int32_t>(count));
    }
  }

  const Document& _document;
  // The writer's own tables live here while they fit, and on the heap beyond: a small record is
  // written without allocating for them.
  std::array<std::byte, 2048> _scratchBytes;
  Engine::pmr::monotonic_buffer_resource _scratch{_scratchBytes.data(), _scratchBytes.size()};
  std::string _out;  // the bytes written are the first _used; the rest is room to grow
  std::size_t _used = 0;
  Engine::pmr::vector<std::int32_t> _ids;  // per object index; 0 until the object is first referred to
  std::int32_t _nextId = 1;
  Text _lastLibrary;
  std::int32_t _lastLibraryId = 0;
  Engine::pmr::vector<ObjectIndex> _queue;  // objects to write, in order; those before the one being written are done
  // Keyed by the document's own names, which outlive the writer.
  Engine::pmr::map<std::string_view, std::int32_t> _libraries{&_scratch};
  Engine::pmr::map<std::string_view, KnownClass> _classes{&_scratch};  // elements stay put: _lastClass points into it
  const KnownClass* _lastClass = nullptr;
};

}  // namespace

// Throws std::invalid_argument if the document is inconsistent; no partial output is returned.
std::string Write(const Document& document) { return Writer(document).Run(); }

}  // namespace Engine::Nrbf
