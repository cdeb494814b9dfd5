// The MS-NRBF reader: one pass over the records, building the document with the stream's own object
// ids in the references, then one pass that turns those ids into object indices. Every read checks
// the bytes left first; every count is checked against the bytes left or against MaxValues before
// anything is allocated for it; text that objects take again from earlier records is bounded by
// MaxCopiedTextBytes; nesting is bounded by MaxDepth. A fault anywhere ends the read with a message
// naming the byte offset.
#include "platform/scene/MemoryResource.h"
#include "platform/storage/Nrbf.h"
#include "platform/storage/NrbfRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <new>
#include <unordered_map>
#include <vector>

namespace Engine::Nrbf {
namespace {

using Records::RecordType;

// Marks a fault that belongs to no single place in the stream, such as a reference whose target
// never turns up. Read() then gives the message without a byte position.
constexpr std::size_t NoOffset = std::numeric_limits<std::size_t>::max();

// Thrown from whatever nesting level finds the problem and turned into the error text in Read(),
// so the parsing methods need no error returns.
struct Fault {
  std::size_t Offset;
  std::string Message;
};

/// A class record, which later ClassWithId records reuse: its class, kept by the document.
struct ClassMetadata {
  const ClassInfo* Class = nullptr;
  /// The bytes of names each object of the class refers to again.
  std::size_t TextBytes = 0;
  /// Every member is a primitive, so objects of the class hold no records.
  bool Flat = false;
};

/// Stream id -> what the reader keeps for it (`Unset` marks no entry). Serializers number objects
/// and libraries 1, 2, 3...: such ids are slots of a vector, other ids (negative, or beyond what a
/// stream of this length can number) go to a map. Every record takes more than one byte, so ids below
/// the stream's length bound the vector. Entries are found by value: adding one may move the others.
template <typename V, V Unset>
class IdTable {
 public:
  IdTable(std::size_t streamBytes, Engine::pmr::memory_resource* memory)
      : _denseLimit(streamBytes), _dense(memory), _sparse(memory) {}

  /// Slots for the first `count` ids, saving the growth that numbering them would cause.
  void Reserve(std::size_t count) {
    if (count > _dense.size()) _dense.resize(std::min(count, _denseLimit), Unset);
  }

  /// False when the id is already known.
  bool Add(std::int32_t id, V value) {
    if (id > 0 && static_cast<std::size_t>(id) < _denseLimit) {
      const auto slot = static_cast<std::size_t>(id);
      if (slot >= _dense.size()) _dense.resize(std::min(std::max(slot + 1, 2 * _dense.size()), _denseLimit), Unset);
      if (_dense[slot] != Unset) return false;
      _dense[slot] = value;
      return true;
    }
    return _sparse.emplace(id, value).second;
  }

  std::optional<V> Find(std::int32_t id) const {
    if (id > 0 && static_cast<std::size_t>(id) < _dense.size()) {
      const V value = _dense[static_cast<std::size_t>(id)];
      return value == Unset ? std::nullopt : std::optional<V>(value);
    }
    if (_sparse.empty()) return std::nullopt;
    const auto found = _sparse.find(id);
    return found == _sparse.end() ? std::nullopt : std::optional<V>(found->second);
  }

 private:
  std::size_t _denseLimit;
  Engine::pmr::vector<V> _dense;
  Engine::pmr::unordered_map<std::int32_t, V> _sparse;
};

constexpr ObjectIndex NoObject = std::numeric_limits<ObjectIndex>::max();
/// Stream object id -> index in the document.
using ObjectIds = IdTable<ObjectIndex, NoObject>;

constexpr std::uint32_t NoEntry = std::numeric_limits<std::uint32_t>::max();
/// Stream id -> index in a list of the reader's (class records, libraries).
using IdIndex = IdTable<std::uint32_t, NoEntry>;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : _bytes(bytes) {
    // Room for an object per 16 bytes of stream (a ClassWithId record of two Int32 members takes
    // 17), up to a bounded number, saves moving the objects as the list grows.
    _document.Objects.reserve(std::min<std::size_t>(bytes.size() / 24, 1024));
    // Ids for those objects and the few libraries and classes that come first.
    _objects.Reserve(std::min<std::size_t>(bytes.size() / 16 + 2, 1024));
    _libraryIds.Reserve(8);
    _classIds.Reserve(8);
  }

  Document Run() {
    const std::int32_t rootId = ReadHeader();
    for (;;) {
      if (Left() == 0) Fail("the stream ends before its end record");
      const std::uint8_t type = Byte("a record type");
      if (type == Code(RecordType::MessageEnd)) break;
      if (type == Code(RecordType::BinaryLibrary)) {
        ReadLibrary();
        continue;
      }
      if (!IsObjectRecord(type)) Fail(fmt::format("a record of type {} cannot stand at the top level", type));
      ReadObject(type, 0);
    }
    ResolveReferences();
    const std::optional<ObjectIndex> root = _objects.Find(rootId);
    if (!root)
      throw Fault{NoOffset,
                  fmt::format("the header names object {} as the root, but the stream has no such object", rootId)};
    _document.Root = *root;
    return std::move(_document);
  }

 private:
  static constexpr std::uint8_t Code(RecordType type) { return static_cast<std::uint8_t>(type); }

  // Accepts exactly the records that define an object with its own id. Both callers of ReadObject
  // test this first, which is why its default case can assume a class record.
  static bool IsObjectRecord(std::uint8_t type) {
    switch (static_cast<RecordType>(type)) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return true;
      default:
        return false;
    }
  }

  // --- bytes ---

  /// Fails at the start of the field read last.
  [[noreturn]] void Fail(std::string message) const { throw Fault{_at, std::move(message)}; }

  // Cannot wrap below zero, because _pos advances only after Need() has confirmed that the bytes
  // are there.
  std::size_t Left() const { return _bytes.size() - _pos; }

  [[gnu::always_inline]] void Need(std::size_t count, std::string_view what) const {
    if (count > Left()) [[unlikely]]
      Truncated(count, what);
  }

  /// Kept out of line so that the reads that check for it stay small enough to inline.
  [[noreturn, gnu::noinline, gnu::cold]] void Truncated(std::size_t count, std::string_view what) const {
    Fail(fmt::format("the stream ends inside {} ({} bytes needed, {} left)", what, count, Left()));
  }

  [[gnu::always_inline]] std::uint8_t Byte(std::string_view what) {
    _at = _pos;
    Need(1, what);
    return static_cast<std::uint8_t>(_bytes[_pos++]);
  }

  std::uint64_t LittleEndian(int size, std::string_view what) {
    _at = _pos;
    Need(static_cast<std::size_t>(size), what);
    std::uint64_t bits = 0;
    // The cast to an unsigned byte comes before the widening, or bytes from 0x80 up would be
    // sign-extended over the higher bits. The bytes 2C 01 00 00 give 0x2C + (0x01 << 8) = 300.
    for (int i = 0; i < size; ++i) bits |= std::uint64_t{static_cast<std::uint8_t>(_bytes[_pos++])} << (8 * i);
    return bits;
  }

  [[gnu::always_inline]] std::int32_t Int32(std::string_view what) {
    _at = _pos;
    Need(4, what);
    const auto* at = reinterpret_cast<const unsigned char*>(_bytes.data() + _pos);
    _pos += 4;
    return static_cast<std::int32_t>(std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
                                     std::uint32_t{at[3]} << 24);
  }

  // Rejects negative values here, so callers can cast the result to std::size_t without getting an
  // enormous number.
  std::int32_t Count(std::string_view what) {
    const std::int32_t count = Int32(what);
    if (count < 0) Fail(fmt::format("{} is negative ({})", what, count));
    return count;
  }

  /// A length-prefixed string: a length of one to five bytes, seven bits each, then UTF-8 bytes.
  std::string String(std::string_view what) { return std::string(StringBytes(what)); }

  /// A length-prefixed string kept by the document, for names.
  Text Name(std::string_view what) { return _document.Keep(StringBytes(what)); }

  /// The bytes of a length-prefixed string, within the stream.
  std::string_view StringBytes(std::string_view what) {
    const std::size_t start = _pos;
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      const std::uint8_t part = Byte(what);
      if (i == 4 && (part & 0xF8) != 0) Fail(fmt::format("the length of {} is out of range", what));
      length |= std::uint32_t{part & 0x7Fu} << (7 * i);
      if ((part & 0x80) == 0) break;
    }
    _at = start;
    Need(length, what);
    const std::string_view text = _bytes.substr(_pos, length);
    _pos += length;
    return text;
  }

  PrimitiveType PrimitiveCode(std::string_view what) {
    const std::uint8_t code = Byte(what);
    // Checked before the cast, so later switches over PrimitiveType and FixedSize() do not meet a
    // code outside the enum.
    if (!Records::IsPrimitiveType(code)) Fail(fmt::format("{} names the unknown primitive type {}", what, code));
    return static_cast<PrimitiveType>(code);
  }

  /// Int32, the common case, is read in place; the others by a call.
  [[gnu::always_inline]] Value Primitive(PrimitiveType type) {
    if (type == PrimitiveType::Int32) return Value::Int32(Int32("a primitive value"));
    return OtherPrimitive(type);
  }

  Value OtherPrimitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Char:
        return Value::Of(type, Char());
      case PrimitiveType::Decimal:
        _document.Decimals.push_back(String("a Decimal"));
        return Value::Of(type, _document.Decimals.size() - 1);
      default:
        return Value::Of(type, LittleEndian(Records::FixedSize(type), "a primitive value"));
    }
  }

  /// A Char: one UTF-16 code unit, stored as one to three UTF-8 bytes in the shortest form.
  std::uint32_t Char() {
    const std::size_t start = _pos;
    const std::uint8_t lead = Byte("a Char");
    // The one-byte form needs neither continuation bytes nor the shortest-form test.
    if (lead < 0x80) return lead;
    int following = 0;
    std::uint32_t point = 0, smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
      // `smallest` is the lowest code point that really needs this many bytes; the test after the
      // loop uses it to refuse longer spellings.
      following = 1, point = lead & 0x1Fu, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      following = 2, point = lead & 0x0Fu, smallest = 0x800;
    } else {
      Fail("a Char is not a UTF-8 character of one to three bytes");
    }
    for (int i = 0; i < following; ++i) {
      const std::uint8_t next = Byte("a Char");
      if ((next & 0xC0) != 0x80) Fail("a Char is not a UTF-8 character of one to three bytes");
      // Each following byte adds six bits. For E2 82 AC the point goes from 2 to 130 to 8364,
      // which is 0x20AC.
      point = (point << 6) | (next & 0x3Fu);
    }
    _at = start;
    // C1 81, for example, decodes to 65, which is below 0x80 and belongs in one byte. Without this
    // test two different byte sequences would read as the same Char.
    if (point < smallest) Fail("a Char is not in the shortest UTF-8 form");
    return point;
  }

  /// Accounts for text taken from an earlier record rather than read from the stream, which a few
  /// bytes can ask for again and again.
  void CountCopiedText(std::size_t bytes) {
    // Written as a subtraction so that it cannot overflow; _copiedText never passes the limit, so
    // the difference never wraps.
    if (bytes > MaxCopiedTextBytes - _copiedText)
      Fail(fmt::format("the stream repeats more than {} bytes of names, more than this reader accepts",
                       MaxCopiedTextBytes));
    _copiedText += bytes;
  }

  void CountValues(std::size_t count) {
    // The limit covers the whole stream, not one object, so many small arrays are bounded just as
    // one large array is. Call this before reserving room for the values.
    if (count > MaxValues - _values)
      Fail(fmt::format("the stream holds more than {} members and array elements, more than this reader accepts",
                       MaxValues));
    _values += count;
  }

  // --- records ---

  std::int32_t ReadHeader() {
    // This is the first read of the stream, so anything that is not NRBF is normally turned away
    // at byte 0.
    if (Byte("the serialization header") != Code(RecordType::SerializedStreamHeader))
      Fail("this is not an MS-NRBF stream: it does not begin with a serialization header");
    const std::int32_t rootId = Int32("the serialization header");
    Int32("the serialization header");  // the header id, which only method calls use
    const std::int32_t major = Int32("the serialization header");
    const std::int32_t minor = Int32("the serialization header");
    if (major != 1 || minor != 0)
      Fail(fmt::format("the stream has format version {}.{}; only 1.0 is read", major, minor));
    return rootId;
  }

  void ReadLibrary() {
    const std::int32_t id = Int32("a library record");
    const Text name = Name("a library name");
    if (!_libraryIds.Add(id, static_cast<std::uint32_t>(_libraries.size())))
      Fail(fmt::format("library id {} is used twice", id));
    _libraries.push_back(name);
  }

  Text Library(std::int32_t id) {
    const std::optional<std::uint32_t> found = _libraryIds.Find(id);
    if (!found) Fail(fmt::format("a record names library {}, which has not appeared before it", id));
    const Text name = _libraries[*found];
    CountCopiedText(name.size());
    return name;
  }

  /// Reads the object record whose type byte was just read; returns the object's stream id.
  std::int32_t ReadObject(std::uint8_t type, int depth) {
    // Objects written in place are read by recursion, so this limit also bounds the use of the
    // call stack. Top-level records start at depth 0.
    if (depth > MaxDepth) Fail(fmt::format("objects are nested more than {} deep", MaxDepth));
    switch (static_cast<RecordType>(type)) {
      case RecordType::BinaryObjectString: {
        const std::int32_t id = Int32("a string record");
        Register(id, StringObject{String("a string")});
        return id;
      }
      case RecordType::BinaryArray:
        return ReadBinaryArray(depth);
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return ReadSingleArray(static_cast<RecordType>(type), depth);
      default:
        return ReadClass(static_cast<RecordType>(type), depth);
    }
  }

  /// The member names and types a ClassWithId record refers to.
  ClassMetadata KnownClass(std::int32_t metadataId) {
    // The objects of one class usually follow each other: the last class found answers at once.
    if (_lastClass.Class != nullptr && metadataId == _lastClassId) return _lastClass;
    const std::optional<std::uint32_t> found = _classIds.Find(metadataId);
    if (!found)
      Fail(fmt::format("a class record refers to the member names of object {}, which has not appeared before it",
                       metadataId));
    _lastClassId = metadataId;
    _lastClass = _classes[*found];
    return _lastClass;
  }

  std::int32_t ReadClass(RecordType type, int depth) {
    const std::int32_t id = Int32("a class record");
    ClassMetadata metadata;
    if (type == RecordType::ClassWithId) {
      metadata = KnownClass(Int32("a class record"));
      CountCopiedText(metadata.TextBytes);
    } else {
      metadata = ReadClassInfo(type, id);
    }
    const ClassInfo& info = *metadata.Class;
    const std::size_t count = info.Members.size();
    CountValues(count);
    if (metadata.Flat) {
      // No member can hold a record, so no object comes between this one and the last: it is made
      // in its place in the document. Its id is taken once its members are read, as for the others.
      const auto index = static_cast<ObjectIndex>(_document.Objects.size());
      auto& object = std::get<ClassObject>(_document.Objects.emplace_back(std::in_place_type<ClassObject>, &info));
      object.Values.reserve(count);
      for (std::size_t i = 0; i < count; ++i) object.Values.push_back(Primitive(info.Members[i].Type.Primitive));
      if (!_objects.Add(id, index)) Fail(fmt::format("object id {} is used twice", id));
      return id;
    }
    ClassObject object(&info);
    object.Values.reserve(count);
    // `info` stays valid while nested records add classes: the document keeps each at its own address.
    for (std::size_t i = 0; i < count; ++i) object.Values.push_back(MemberValue(info.Members[i].Type, depth));
    Register(id, std::move(object));
    return id;
  }

  /// The names and types of a class record that carries them, after its object id; the class is
  /// kept by the document for this object and the later ones that name it.
  ClassMetadata ReadClassInfo(RecordType type, std::int32_t id) {
    ClassInfo read;
    read.Name = Name("a class name");
    const std::int32_t count = Count("the member count");
    if (static_cast<std::size_t>(count) > Left())
      Fail(fmt::format("the member count {} is larger than the stream", count));
    read.Members.reserve(static_cast<std::size_t>(count));
    // Untyped members keep the default type, Object: every value is a record.
    for (std::int32_t i = 0; i < count; ++i) read.Members.push_back(MemberInfo{Name("a member name"), {}});
    if (type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes)
      ReadTypes(read.Members);
    if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes)
      read.Library = Library(Int32("a class record"));
    ClassMetadata metadata;
    metadata.TextBytes = read.Name.size() + (read.Library ? read.Library->size() : 0);
    for (const MemberInfo& member : read.Members)
      metadata.TextBytes += member.Name.size() + member.Type.ClassName.size() + member.Type.Library.size();
    metadata.Flat = std::all_of(read.Members.begin(), read.Members.end(),
                                [](const MemberInfo& member) { return member.Type.Kind == BinaryType::Primitive; });
    if (!_classIds.Add(id, static_cast<std::uint32_t>(_classes.size())))
      Fail(fmt::format("object id {} is used twice", id));
    metadata.Class = _document.AddClass(std::move(read));
    _classes.push_back(metadata);
    return metadata;
  }

  /// The member types of a class record, into its members.
  void ReadTypes(InlineVector<MemberInfo, 3>& members) {
    Need(members.size(), "the member types");
    for (MemberInfo& member : members) {
      const std::uint8_t code = Byte("the member types");
      if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
        Fail(fmt::format("unknown member type kind {}", code));
      member.Type.Kind = static_cast<BinaryType>(code);
    }
    for (MemberInfo& member : members) ReadTypeDetails(member.Type);
  }

  void ReadTypeDetails(TypeInfo& type) {
    switch (type.Kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        type.Primitive = PrimitiveCode("a member type");
        break;
      case BinaryType::SystemClass:
        type.ClassName = Name("a type name");
        break;
      case BinaryType::Class:
        type.ClassName = Name("a type name");
        type.Library = Library(Int32("a type's library"));
        break;
      default:
        break;
    }
  }

  Value MemberValue(const TypeInfo& type, int depth) {
    // A member declared as primitive is stored as bare bytes with no record type in front. Reading
    // it as a record would take its first byte for a type code.
    if (type.Kind == BinaryType::Primitive) return Primitive(type.Primitive);
    // The null pointer tells RecordValue that a run of nulls is not allowed here, as a member
    // holds one value.
    return RecordValue(depth, nullptr);
  }

  /// A value given by a record: null, a reference, a typed primitive, or an object written in place.
  /// Inside arrays (`nullRun` given) a run of nulls sets *nullRun to its length.
  Value RecordValue(int depth, std::size_t* nullRun) {
    // Loops because library records may stand in front of the value; they are stored and the next
    // record is tried.
    for (;;) {
      const std::uint8_t type = Byte("a value record");
      switch (static_cast<RecordType>(type)) {
        case RecordType::BinaryLibrary:
          ReadLibrary();
          continue;
        case RecordType::ObjectNull:
          return Value::Null();
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          if (nullRun == nullptr) Fail("a run of nulls stands outside an array");
          const std::size_t run = type == Code(RecordType::ObjectNullMultiple256)
                                      ? Byte("a run of nulls")
                                      : static_cast<std::size_t>(Count("a run of nulls"));
          // A zero must not get through: ReadElements takes a run of 0 to mean that no run was
          // read.
          if (run == 0) Fail("a run of nulls is empty");
          *nullRun = run;
          return Value::Null();
        }
        case RecordType::MemberReference:
          return Reference(Int32("a member reference"));
        case RecordType::MemberPrimitiveTyped:
          return Primitive(PrimitiveCode("a typed primitive"));
        default:
          if (!IsObjectRecord(type)) Fail(fmt::format("a record of type {} cannot stand where a value belongs", type));
          // The nested object goes into the document's object list, and the value becomes a
          // reference to it, just as if it had been written elsewhere.
          return Reference(ReadObject(type, depth + 1));
      }
    }
  }

  std::int32_t ReadSingleArray(RecordType type, int depth) {
    const std::int32_t id = Int32("an array record");
    ArrayObject array;
    array.Lengths = {Count("the array length")};
    if (type == RecordType::ArraySinglePrimitive)
      array.Element = TypeInfo::Of(PrimitiveCode("the array's element type"));
    else
      array.Element = type == RecordType::ArraySingleString ? TypeInfo::String() : TypeInfo{};
    ReadElements(array, static_cast<std::size_t>(array.Lengths[0]), depth);
    Register(id, std::move(array));
    return id;
  }

  std::int32_t ReadBinaryArray(int depth) {
    const std::int32_t id = Int32("an array record");
    const std::uint8_t shape = Byte("an array record");
    if (shape > static_cast<std::uint8_t>(ArrayShape::RectangularOffset))
      Fail(fmt::format("unknown array shape {}", shape));
    ArrayObject array;
    array.Shape = static_cast<ArrayShape>(shape);
    const std::int32_t rank = Int32("the array rank");
    const bool oneDimension = array.Shape != ArrayShape::Rectangular && array.Shape != ArrayShape::RectangularOffset;
    if (rank < 1 || rank > Records::MaxRank || (oneDimension && rank != 1))
      Fail(fmt::format("an array of shape {} cannot have rank {}", shape, rank));
    Need(4 * static_cast<std::size_t>(rank), "the array lengths");
    // 64 bits wide on every target (size_t is 32 bits on some): at most MaxValues * (2^31 - 1).
    std::uint64_t count = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
      array.Lengths.push_back(Count("an array length"));
      count *= static_cast<std::uint64_t>(array.Lengths.back());
      if (count > MaxValues)
        Fail(fmt::format("an array of more than {} elements is more than this reader accepts", MaxValues));
    }
    if (Records::HasLowerBounds(array.Shape))
      for (std::int32_t i = 0; i < rank; ++i) array.LowerBounds.push_back(Int32("the array lower bounds"));
    const std::uint8_t kind = Byte("the array's element type");
    if (kind > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
      Fail(fmt::format("unknown element type kind {}", kind));
    array.Element.Kind = static_cast<BinaryType>(kind);
    ReadTypeDetails(array.Element);
    ReadElements(array, static_cast<std::size_t>(count), depth);
    Register(id, std::move(array));
    return id;
  }

  void ReadElements(ArrayObject& array, std::size_t count, int depth) {
    // Comes first because the multiplication and the reserves below rely on count being at most
    // MaxValues.
    CountValues(count);
    if (array.Element.Kind == BinaryType::Primitive) {
      const int size = Records::FixedSize(array.Element.Primitive);
      // Char and Decimal have no fixed size but take at least one byte each, so 1 serves as their
      // minimum. Three Int32 elements need 12 bytes.
      Need(count * static_cast<std::size_t>(size > 0 ? size : 1), "the array elements");
      array.Elements.reserve(count);
      for (std::size_t i = 0; i < count; ++i) array.Elements.push_back(Primitive(array.Element.Primitive));
      return;
    }
    array.Elements.reserve(count);
    while (array.Elements.size() < count) {
      std::size_t run = 0;
      const Value value = RecordValue(depth, &run);
      // An unchanged 0 means a single value was read, which may itself be one null. A run returns
      // a null as well, but its length decides how many are added.
      if (run == 0) {
        array.Elements.push_back(value);
        continue;
      }
      const std::size_t remaining = count - array.Elements.size();
      // Must precede the insert, or a run could push the array past its declared length and
      // allocate far more than was counted.
      if (run > remaining)
        Fail(fmt::format("a run of {} nulls overruns the {} elements left in the array", run, remaining));
      array.Elements.insert(array.Elements.end(), run, Value::Null());
    }
  }

  // --- objects and references ---

  static Value Reference(std::int32_t id) { return Value::Object(static_cast<std::uint32_t>(id)); }

  template <typename T>
  void Register(std::int32_t id, T&& object) {
    const auto index = static_cast<ObjectIndex>(_document.Objects.size());
    if (!_objects.Add(id, index)) Fail(fmt::format("object id {} is used twice", id));
    if (MayRefer(object)) _referring.push_back(index);
    _document.Add(std::forward<T>(object));
  }

  static bool MayRefer(const StringObject&) { return false; }
  static bool MayRefer(const ClassObject&) { return true; }  // classes of primitives alone are not registered
  static bool MayRefer(const ArrayObject& array) { return array.Element.Kind != BinaryType::Primitive; }

  /// Turns the stream ids that references hold into object indices, in the objects that can hold
  /// references.
  void ResolveReferences() {
    const auto resolve = [this](Value& value) {
      if (value.Kind != ValueKind::Object) return;
      const auto id = static_cast<std::int32_t>(static_cast<std::uint32_t>(value.Bits));
      const std::optional<ObjectIndex> found = _objects.Find(id);
      if (!found)
        throw Fault{NoOffset, fmt::format("a member refers to object {}, which the stream does not hold", id)};
      value.Bits = *found;
    };
    for (const ObjectIndex index : _referring) {
      Object& object = _document.Objects[index];
      if (auto* instance = std::get_if<ClassObject>(&object))
        for (Value& value : instance->Values) resolve(value);
      else if (auto* array = std::get_if<ArrayObject>(&object))
        for (Value& element : array->Elements) resolve(element);
    }
  }

  std::string_view _bytes;
  std::size_t _pos = 0;
  std::size_t _at = 0;  // where the field read last begins
  Document _document;
  // The reader's own tables live here while they fit, and on the heap beyond: a small stream is
  // read without allocating for them.
  std::array<std::byte, 4096> _scratchBytes;
  Engine::pmr::monotonic_buffer_resource _scratch{_scratchBytes.data(), _scratchBytes.size()};
  ObjectIds _objects{_bytes.size(), &_scratch};
  IdIndex _libraryIds{_bytes.size(), &_scratch};  // into _libraries
  Engine::pmr::vector<Text> _libraries{&_scratch};
  IdIndex _classIds{_bytes.size(), &_scratch};  // the id of the object that carried the record, into _classes
  Engine::pmr::vector<ClassMetadata> _classes{&_scratch};
  // The objects that can hold references: class objects with a member that is not a primitive,
  // arrays whose elements are not primitives.
  Engine::pmr::vector<ObjectIndex> _referring{&_scratch};
  ClassMetadata _lastClass;  // no class until one is found
  std::int32_t _lastClassId = 0;
  std::size_t _values = 0;
  std::size_t _copiedText = 0;
};

}  // namespace

// On failure `error` is set and nothing is returned; the partly built document goes away with the
// Reader. On success `error` is left untouched.
std::optional<Document> Read(std::string_view bytes, std::string& error) {
  try {
    return Reader(bytes).Run();
  } catch (const Fault& fault) {
    error = fault.Offset == NoOffset ? fault.Message : fmt::format("at byte {}: {}", fault.Offset, fault.Message);
  } catch (const std::bad_alloc&) {
    error = "not enough memory to read the stream";
  }
  return std::nullopt;
}

}  // namespace Engine::Nrbf
