// MS-NRBF, the binary format of the .NET object serializer: a model of a decoded object graph, a
// reader that decodes a stream into it and a writer that encodes it the way the standard .NET binary
// serializer does.
//
// Contents:
//   - Text: a name that the objects of a class share without copying it.
//   - PrimitiveType, BinaryType, ArrayShape: the format's enumerations, with their values on disk.
//   - TypeInfo: the declared type of a class member or of an array's elements.
//   - Value: null, a primitive, or a reference to an object of the document.
//   - MemberInfo, ClassInfo: a class's name, library and members' names and types, which the
//     objects of the class share.
//   - ClassObject, StringObject, ArrayObject, Object: what a stream holds.
//   - Document: every object of a stream, the classes they share, and which object is the root.
//   - Read: bytes to Document. Every length and count is checked against the bytes left and against
//     fixed limits, so a damaged or hostile stream gives an error message, never a crash, a hang or
//     a huge allocation. Reading stops at the end record; bytes after it are ignored.
//   - Write: Document to bytes, with the records, object ids and order of the .NET serializer, so a
//     stream that serializer wrote is reproduced byte for byte.
//
// Record kinds read: serialization header, library, class with id, system class with members (with
// and without types), class with members (with and without types), string, binary array, single
// arrays of primitives, objects and strings, typed primitive member, member reference, null, null
// runs (up to 255 and longer), end. Method call and return records are refused.
#pragma once

#include "platform/storage/InlineVector.h"

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine::Nrbf {

/// A name in a document: a view of immutable text that lives at least as long as the document.
/// Copying it copies a pointer, so the objects of a class (and the reader's and writer's tables)
/// share their class's names at no cost. The text is either a literal or other constant of the
/// program (Text("...") and Text::Lasting), or kept by the document it belongs to (Document::Keep):
/// a Text from a document is valid as long as that document, so objects that leave a document must
/// not outlive it.
class Text {
 public:
  constexpr Text() = default;
  /// A literal or other text that lives as long as the program.
  constexpr Text(const char* literal)  // NOLINT(google-explicit-constructor): names are given as literals
      : Text(Lasting(literal)) {}
  /// Text the caller keeps alive for as long as the Text and its copies are used.
  static constexpr Text Lasting(std::string_view text) { return Text(text.data(), text.size()); }
  Text(const std::string&) = delete;  // use Document::Keep, or Text::Lasting for text that outlives the use
  Text(std::string&&) = delete;

  constexpr std::string_view View() const { return {_data, _size}; }
  constexpr operator std::string_view() const { return View(); }  // NOLINT(google-explicit-constructor)
  std::string Str() const { return std::string(View()); }
  constexpr std::size_t size() const { return _size; }
  constexpr bool empty() const { return _size == 0; }
  constexpr bool starts_with(std::string_view prefix) const { return View().starts_with(prefix); }

  /// Equal when the texts are, shared or not (shared texts compare without looking at them).
  friend constexpr bool operator==(const Text& a, const Text& b) {
    return a._size == b._size && (a._data == b._data || a.View() == b.View());
  }
  friend constexpr bool operator==(const Text& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const Text& a, const std::string& b) { return a.View() == b; }
  friend constexpr bool operator==(const Text& a, const char* b) { return a.View() == std::string_view(b); }

 private:
  constexpr Text(const char* data, std::size_t size) : _data(data), _size(size) {}

  const char* _data = nullptr;
  std::size_t _size = 0;
};

/// Primitive types with their codes on disk. The codes 17 (Null) and 18 (String) only occur in
/// method-call records, which are not read.
enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

/// The kinds of declared member and element types, with their codes on disk.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

/// The shapes of a binary array record, with their codes on disk.
enum class ArrayShape : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

/// The declared type of a member or of an array's elements.
struct TypeInfo {
  BinaryType Kind = BinaryType::Object;
  /// For Primitive and PrimitiveArray.
  PrimitiveType Primitive = PrimitiveType::Int32;
  /// For SystemClass and Class: the type's full name.
  Text ClassName;
  /// For Class: the full name of the library that holds the type.
  Text Library;

  static TypeInfo Of(PrimitiveType primitive) { return {BinaryType::Primitive, primitive, {}, {}}; }
  static TypeInfo String() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
  static TypeInfo SystemClass(Text name) {
    return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}};
  }
  static TypeInfo Class(Text name, Text library) {
    return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
  }
  friend bool operator==(const TypeInfo&, const TypeInfo&) = default;
};

/// Index of an object in Document::Objects.
using ObjectIndex = std::uint32_t;

enum class ValueKind : std::uint8_t { Null, Primitive, Object };

/// A member's or an array element's value: null, a primitive, or a reference to an object.
struct Value {
  ValueKind Kind = ValueKind::Null;
  /// For primitives: the type.
  PrimitiveType Type = PrimitiveType::Int32;
  /// For primitives: the value's bits as the format stores them, little-endian, zero-extended
  /// (Boolean: the byte as stored; Char: the code point; Decimal: an index into Document::Decimals).
  /// For objects: the ObjectIndex.
  std::uint64_t Bits = 0;

  static Value Null() { return {}; }
  static Value Of(PrimitiveType type, std::uint64_t bits) { return {ValueKind::Primitive, type, bits}; }
  static Value Int32(std::int32_t value) { return Of(PrimitiveType::Int32, static_cast<std::uint32_t>(value)); }
  static Value Object(ObjectIndex index) { return {ValueKind::Object, PrimitiveType::Int32, index}; }

  bool IsNull() const { return Kind == ValueKind::Null; }
  /// The value when it is an Int32 primitive.
  std::optional<std::int32_t> AsInt32() const {
    if (Kind != ValueKind::Primitive || Type != PrimitiveType::Int32) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits));
  }
  friend bool operator==(const Value&, const Value&) = default;
};

/// A member's name and declared type.
struct MemberInfo {
  Text Name;
  TypeInfo Type;
  friend bool operator==(const MemberInfo&, const MemberInfo&) = default;
};

/// A class as a stream describes it: its name, its library and its members' names and types, in the
/// order of the type's fields. The objects of a class share one ClassInfo, so an object holds only
/// its values: reading, building and writing a record of many small objects does not copy names and
/// types per object. A ClassInfo is either a constant of the program or kept by the document its
/// objects belong to (Document::AddClass).
struct ClassInfo {
  /// The type's full name, e.g. "Vexalo.LocationSaveData".
  Text Name;
  /// The full name of the type's library; empty for a system class (one of the .NET core library).
  std::optional<Text> Library;
  /// Inline for classes of up to three members, as the game's records are.
  InlineVector<MemberInfo, 3> Members;

  /// The index of the first member of that name, or nothing.
  std::optional<std::size_t> IndexOf(std::string_view name) const;
  /// Same name, library and members, whether shared or not.
  friend bool operator==(const ClassInfo& a, const ClassInfo& b) {
    return &a == &b || (a.Name == b.Name && a.Library == b.Library && a.Members == b.Members);
  }
};

/// An instance of a class: its class and one value per member of it, in the class's order.
struct ClassObject {
  ClassObject() = default;
  // A constructor rather than aggregate initialisation, which g++ begins by zeroing the whole object.
  explicit ClassObject(const ClassInfo* type) : Class(type) {}
  ClassObject(const ClassInfo* type, InlineVector<Value, 3> values) : Class(type), Values(std::move(values)) {}

  /// Never null in a document read or built for writing: kept by the document or a constant.
  const ClassInfo* Class = nullptr;
  /// Inline for classes of up to three members: no allocation per object.
  InlineVector<Value, 3> Values;

  Text Name() const { return Class->Name; }
  /// The value of the first member of that name, or null when the class has no such member.
  const Value* Find(std::string_view name) const;
  Value* Find(std::string_view name);
};

struct StringObject {
  /// The text as stored: UTF-8, not validated.
  std::string Text;
};

/// An array: its shape, its element type and its elements in row-major order.
struct ArrayObject {
  ArrayShape Shape = ArrayShape::Single;
  /// One length per dimension.
  std::vector<std::int32_t> Lengths;
  /// One lower bound per dimension for the Offset shapes; empty otherwise.
  std::vector<std::int32_t> LowerBounds;
  TypeInfo Element;
  std::vector<Value> Elements;
};

using Object = std::variant<ClassObject, StringObject, ArrayObject>;

/// The objects of one stream. Object ids of the stream are not kept: the writer numbers objects the
/// way the .NET serializer does, in the order it first meets them from the root. A document keeps
/// the names its Texts refer to and the classes its objects share, so it moves but is not copied (a
/// copy's names and classes would be the original's).
struct Document {
  Document() = default;
  Document(Document&&) = default;
  Document& operator=(Document&&) = default;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  ~Document() = default;

  std::vector<Object> Objects;
  ObjectIndex Root = 0;
  /// The texts of Decimal primitives, which Value::Bits index.
  std::vector<std::string> Decimals;

  /// A copy of `text` that lives as long as the document (moves included), for names that are not
  /// constants of the program.
  Text Keep(std::string_view text);
  /// A class kept by the document, at an address that stays put as long as the document (moves
  /// included), for the objects of the document to share. Its names must live as long as the
  /// document too: constants of the program, or texts from Keep.
  const ClassInfo* AddClass(ClassInfo type);

  /// Appends an object; returns a Value that refers to it.
  template <typename T>
  requires std::constructible_from<Object, T&&> Value Add(T&& object) {
    if constexpr (std::is_same_v<std::remove_cvref_t<T>, Object>)
      Objects.push_back(std::forward<T>(object));
    else
      Objects.emplace_back(std::in_place_type<std::remove_cvref_t<T>>, std::forward<T>(object));
    return Value::Object(static_cast<ObjectIndex>(Objects.size() - 1));
  }
  /// The class object, string or array a value refers to; null when it is null, a primitive, or
  /// refers to another kind of object (or to no object at all).
  const ClassObject* ClassAt(const Value& value) const { return At<ClassObject>(value); }
  const StringObject* StringAt(const Value& value) const { return At<StringObject>(value); }
  const ArrayObject* ArrayAt(const Value& value) const { return At<ArrayObject>(value); }

 private:
  template <typename T>
  const T* At(const Value& value) const {
    if (value.Kind != ValueKind::Object || value.Bits >= Objects.size()) return nullptr;
    return std::get_if<T>(&Objects[value.Bits]);
  }

  /// The names Keep copied, in blocks that never move: most in shared blocks of KeptBlockBytes,
  /// a longer name in a block of its own. _keptRoom is what is left of the last shared block.
  static constexpr std::size_t KeptBlockBytes = 1024;
  std::vector<std::unique_ptr<char[]>> _kept;
  std::span<char> _keptRoom;
  /// The classes AddClass keeps, in blocks that never move; _classRoom is how many slots of the
  /// last block are free.
  static constexpr std::size_t ClassBlockSize = 4;
  std::vector<std::unique_ptr<ClassInfo[]>> _classes;
  std::size_t _classRoom = 0;
};

/// The reader's fixed limits. A stream that needs more is refused with an error.
/// Members and array slots together.
inline constexpr std::size_t MaxValues = std::size_t{1} << 20;
/// Objects written inside objects.
inline constexpr int MaxDepth = 64;
/// Text that objects take from earlier records instead of the stream: the names and types of their
/// class (for each object that reuses a class record) and library names. The document shares rather
/// than copies them, but whoever walks the objects' names (a dump, a comparison) meets them once per
/// object, and a short record can ask for a long name again, so this is bounded on its own.
inline constexpr std::size_t MaxCopiedTextBytes = std::size_t{64} << 20;

/// Decodes one stream. On failure returns nothing and sets `error` to a message that names the byte
/// offset and what was wrong there. The bytes after the end record are not looked at.
std::optional<Document> Read(std::string_view bytes, std::string& error);

/// Encodes a document as the .NET binary serializer encodes the same object graph: a header naming
/// object 1 as the root, a library record before the first record that needs it, each class's member
/// names and types once (later objects of the class refer to them), strings inline at their first
/// use, other objects by reference and written after their referrer, breadth first, null runs in
/// arrays folded into one record, and the end record. Only objects reachable from the root are
/// written. Throws std::invalid_argument for a document that is not well formed (an index out of
/// range, a value that does not fit its declared type, array lengths that do not match the elements).
std::string Write(const Document& document);

}  // namespace Engine::Nrbf

/// Text formats as its characters.
template <>
struct fmt::formatter<Engine::Nrbf::Text> : fmt::formatter<std::string_view> {
  template <typename Context>
  auto format(const Engine::Nrbf::Text& text, Context& context) const {
    return fmt::formatter<std::string_view>::format(text.View(), context);
  }
};
