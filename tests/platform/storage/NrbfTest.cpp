// The MS-NRBF reader and writer: the fixtures written by the .NET serializer read back as described
// and are reproduced byte for byte; record kinds the fixtures lack survive a round trip; damaged and
// hostile streams give an error, never a crash or a huge allocation.
#include "platform/storage/Nrbf.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Engine::Nrbf;
using Engine::Testing::NrbfFixtures;
using Engine::Testing::ReadBytes;
using ::testing::HasSubstr;

namespace {

// The same text is the expected library of the fixtures' classes and a part of the generic list's
// type name, which spells out the assembly of its argument.
constexpr const char* Library = "Vexalo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Records a failure without stopping, because ASSERT macros cannot be used in a function that
// returns a value. The record matters: a loop over the bytes of an empty fixture would run zero
// times and pass.
std::string Fixture(const std::string& name) {
  const std::string bytes = ReadBytes(NrbfFixtures() / name);
  if (bytes.empty()) ADD_FAILURE() << "fixture " << name << " is missing or empty";
  return bytes;
}

// A failed read is reported with the reader's message and gives an empty Document, so the caller
// goes on running. Callers therefore check the root pointer before using it. Writing such a
// Document throws, as the test of malformed documents expects.
Document ReadOrFail(const std::string& bytes) {
  std::string error;
  auto document = Read(bytes, error);
  EXPECT_TRUE(document.has_value()) << error;
  return document ? std::move(*document) : Document{};
}

/// Builds a stream byte by byte.
struct Stream {
  // Holds zero bytes like any others, so its size and not a terminator marks the end.
  std::string Bytes;

  // Returns the stream itself so that records read as one chain. When the chain starts from a
  // temporary, the reference is good only until the end of the full expression; the callers copy
  // the stream or its Bytes before that.
  Stream& B(std::uint8_t value) {
    Bytes.push_back(static_cast<char>(value));
    return *this;
  }
  Stream& I(std::int32_t value) {
    // Lowest byte first. The cast to unsigned comes before the shift so that negative values give
    // their two's complement bytes: -2 becomes FE FF FF FF.
    for (int i = 0; i < 4; ++i) B(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return *this;
  }
  // A string is its length in bytes, not characters, followed by the UTF-8 text without a
  // terminator. The length takes seven bits per byte, lowest group first.
  Stream& S(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // The high bit says that another length byte follows. A length of 60000 gives E0, then 468 is
    // left and gives D4, then 3 is left and ends the loop, so the prefix is E0 D4 03. The
    // narrowing cast drops the bits that later rounds write.
    for (; length >= 0x80; length >>= 7) B(static_cast<std::uint8_t>(length | 0x80));
    B(static_cast<std::uint8_t>(length));
    Bytes.append(text);
    return *this;
  }
  /// A header naming `root` as the root object.
  static Stream Header(std::int32_t root = 1) { return Stream{}.B(0).I(root).I(-1).I(1).I(0); }
  /// A system class with one Object-typed member whose value record follows.
  Stream& HolderOfOneObject(std::int32_t id) { return B(4).I(id).S("Holder").I(1).S("Item").B(2); }
};

}  // namespace

// Follows the graph from the root through its list to the list's backing array and then to the
// entries, checking at each step both the declared member type and the object found there.
TEST(NrbfFixtures, ThreeEntriesReadAsTheSerializerWroteThem) {
  const Document document = ReadOrFail(Fixture("three.dat"));
  // Root is a plain object index; wrapping it in a Value lets the same lookup serve the root and
  // the references held by members.
  const ClassObject* root = document.ClassAt(Value::Object(document.Root));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Name(), "Vexalo.LocationSaveData");
  EXPECT_EQ(root->Class->Library, Library);
  // The sizes are asserted, not just expected, because the lines below index into both vectors.
  ASSERT_EQ(root->Class->Members.size(), 2u);
  ASSERT_EQ(root->Values.size(), 2u);
  EXPECT_EQ(root->Class->Members[0].Name, "Id");
  EXPECT_EQ(root->Class->Members[0].Type, TypeInfo::String());
  ASSERT_NE(document.StringAt(root->Values[0]), nullptr);
  EXPECT_EQ(document.StringAt(root->Values[0])->Text, "village_2");

  const std::string listName =
      std::string("System.Collections.Generic.List`1[[Vexalo.EntitySaveData, ") + Library + "]]";
  EXPECT_EQ(root->Class->Members[1].Type, TypeInfo::SystemClass(Text::Lasting(listName)));
  const ClassObject* list = document.ClassAt(root->Values[1]);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Name(), listName);
  // A system class carries no library of its own. The library of the list's argument appears only
  // inside the type name.
  EXPECT_FALSE(list->Class->Library.has_value());
  ASSERT_NE(list->Find("_items"), nullptr);
  // IndexOf gives something that must be dereferenced, which is valid here because Find has just
  // shown that the member exists.
  EXPECT_EQ(list->Class->Members[*list->Class->IndexOf("_items")].Type,
            TypeInfo::Class("Vexalo.EntitySaveData[]", Library));
  // The list holds three entries although its backing array, checked below, has four slots. The
  // count in use comes from this member and not from the array's length.
  EXPECT_EQ(list->Find("_size")->AsInt32(), 3);
  EXPECT_EQ(list->Find("_version")->AsInt32(), 3);

  const ArrayObject* items = document.ArrayAt(*list->Find("_items"));
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->Lengths, std::vector<std::int32_t>{4});
  EXPECT_EQ(items->Element, TypeInfo::Class("Vexalo.EntitySaveData", Library));
  ASSERT_EQ(items->Elements.size(), 4u);
  // The slot beyond the list's size is part of the stream and must be kept as a null, or the array
  // could not be written back with its length of 4.
  EXPECT_TRUE(items->Elements[3].IsNull());
  // Each pair is the expected Level and EntityId, in the order of the array.
  const std::pair<int, int> expected[] = {{0, 1}, {1, 2}, {2, 0}};
  const ClassInfo* entryClass = nullptr;
  for (int i = 0; i < 3; ++i) {
    const ClassObject* entry = document.ClassAt(items->Elements[i]);
    ASSERT_NE(entry, nullptr) << i;
    EXPECT_EQ(entry->Name(), "Vexalo.EntitySaveData");
    EXPECT_EQ(entry->Find("Level")->AsInt32(), expected[i].first) << i;
    EXPECT_EQ(entry->Find("EntityId")->AsInt32(), expected[i].second) << i;
    // The later entries name the first one's class record: all three share its class.
    if (entryClass == nullptr) entryClass = entry->Class;
    // Compares addresses, not contents: two equal but separate ClassInfo objects would fail here.
    EXPECT_EQ(entry->Class, entryClass) << i;
  }
}

// Comparing bytes also fixes what a comparison of values would miss: the order of records, the
// numbering of ids and the choice between an inline object and a reference.
TEST(NrbfFixtures, WriterReproducesEveryGoodFixtureByteForByte) {
  for (const char* name : {"empty.dat", "one.dat", "three.dat", "five.dat", "unicode.dat", "longid.dat", "negative.dat",
                           "nulldata.dat", "nullid.dat", "capacity.dat", "other_type.dat"}) {
    const std::string bytes = Fixture(name);
    EXPECT_EQ(Write(ReadOrFail(bytes)), bytes) << name;
  }
}

// The expected bytes are those of another fixture, which shows that the surplus is neither an
// error nor carried along in the document.
TEST(NrbfFixtures, BytesAfterTheEndRecordAreIgnored) {
  const std::string trailing = Fixture("trailing.dat");
  EXPECT_EQ(Write(ReadOrFail(trailing)), Fixture("three.dat"));
}

TEST(NrbfFixtures, NullMembersReadAsNull) {
  for (const char* name : {"nulldata.dat", "nullid.dat"}) {
    const Document document = ReadOrFail(Fixture(name));
    const ClassObject* root = document.ClassAt(Value::Object(document.Root));
    ASSERT_NE(root, nullptr) << name;
    // One flag serves both files, since each has exactly one of the two members null: nullid.dat
    // has a null Id and a Data that is set, nulldata.dat the reverse.
    const bool idIsNull = std::string(name) == "nullid.dat";
    EXPECT_EQ(root->Find("Id")->IsNull(), idIsNull) << name;
    EXPECT_EQ(root->Find("Data")->IsNull(), !idIsNull) << name;
  }
}

TEST(NrbfFixtures, DamagedStreamsGiveAnErrorNamingTheOffset) {
  for (const char* name : {"garbage.dat", "truncated.dat"}) {
    // Declared inside the loop so that a message left by the first file cannot satisfy the check
    // for the second.
    std::string error;
    EXPECT_FALSE(Read(Fixture(name), error).has_value()) << name;
    EXPECT_THAT(error, HasSubstr("at byte ")) << name;
  }
}

TEST(NrbfFixtures, EveryTruncationAndByteChangeOfAFixtureIsHandled) {
  // Each cut must fail (the end record is the last byte); each changed byte must fail cleanly or
  // give a document that the writer writes and that reads back to the same bytes.
  const std::string bytes = Fixture("three.dat");
  std::string error;
  // Runs from the empty stream up to one byte short of the whole, so the complete fixture is the
  // only length left out. The view shortens the input without copying it.
  for (std::size_t length = 0; length < bytes.size(); ++length)
    EXPECT_FALSE(Read(std::string_view(bytes).substr(0, length), error).has_value()) << length;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // XOR with 0x00 leaves the byte as it was and so tests the intact stream, 0xFF flips all eight
    // bits, and 0x01 flips the lowest, which turns a count or an id into its neighbour.
    for (const unsigned char change : {0x00, 0xFF, 0x01}) {
      std::string damaged = bytes;
      // The byte goes through unsigned char because plain char may be signed, and a sign-extended
      // value would make the XOR harder to follow.
      damaged[at] = static_cast<char>(static_cast<unsigned char>(damaged[at]) ^ change);
      const auto document = Read(damaged, error);
      // A refused stream is a good outcome here. The test only asks that the reader returns.
      if (!document) continue;
      // The result is not compared with the damaged bytes, because the writer picks ids and record
      // kinds itself and may give another stream for the same graph. What must hold is that a
      // second read and write changes nothing more.
      const std::string written = Write(*document);
      const auto again = Read(written, error);
      ASSERT_TRUE(again.has_value()) << at << ": " << error;
      EXPECT_EQ(Write(*again), written) << at;
    }
  }
}

// Error is a part of the expected message, not all of it. A literal used for Bytes would end at
// its first zero byte, so streams that contain zeros are built through Stream.
struct HostileCase {
  const char* Name;
  std::string Bytes;
  const char* Error;
};

// Many of these streams stop right after the offending field and have no end record. The reader
// must therefore refuse the field when it meets it; if it read on, the message would be about the
// end of the stream instead.
TEST(NrbfReader, HostileStreamsGiveAClearError) {
  // The string lengths sit on both sides of a limit: FF FF FF FF 07 is four groups of seven set
  // bits plus 7 << 28, which is 2147483647, while a last byte of 0F sets bit 31 as well. The
  // binary array asks for 65536 * 65536 elements, a product that wraps to 0 in 32 bits, so a count
  // taken in that width would look harmless.
  std::vector<HostileCase> cases = {
      {"nothing", "", "ends inside the serialization header"},
      {"another format", "PK\x03\x04 not a stream", "does not begin with a serialization header"},
      {"format version 2.0", Stream{}.B(0).I(1).I(-1).I(2).I(0).Bytes, "format version 2.0"},
      {"no end record", Stream::Header().Bytes, "ends before its end record"},
      {"string longer than the stream", Stream::Header().B(6).I(1).B(0xFF).B(0xFF).B(0xFF).B(0xFF).B(0x07).Bytes,
       "ends inside a string (2147483647 bytes needed"},
      {"string length of more than 31 bits", Stream::Header().B(6).I(1).B(0xFF).B(0xFF).B(0xFF).B(0xFF).B(0x0F).Bytes,
       "length of a string is out of range"},
      {"member count beyond the stream", Stream::Header().B(4).I(1).S("C").I(0x7FFFFFFF).Bytes,
       "member count 2147483647 is larger than the stream"},
      {"negative member count", Stream::Header().B(4).I(1).S("C").I(-1).Bytes, "member count is negative"},
      {"two billion array elements", Stream::Header().B(16).I(1).I(0x7FFFFFFF).Bytes, "more than 1048576"},
      {"binary array of 2^32 elements", Stream::Header().B(7).I(1).B(2).I(2).I(65536).I(65536).B(2).Bytes,
       "more than 1048576"},
      {"binary array of rank 33", Stream::Header().B(7).I(1).B(2).I(33).Bytes, "cannot have rank 33"},
      {"single array of rank 2", Stream::Header().B(7).I(1).B(0).I(2).Bytes, "cannot have rank 2"},
      {"unknown array shape", Stream::Header().B(7).I(1).B(9).Bytes, "unknown array shape 9"},
      {"primitive array beyond the stream", Stream::Header().B(15).I(1).I(1000).B(8).I(1).I(2).Bytes,
       "ends inside the array elements"},
      {"null run overrunning its array", Stream::Header().B(16).I(1).I(2).B(13).B(5).Bytes,
       "run of 5 nulls overruns the 2 elements"},
      {"long null run overrunning its array", Stream::Header().B(16).I(1).I(2).B(14).I(0x7FFFFFFF).Bytes, "overruns"},
      {"empty null run", Stream::Header().B(16).I(1).I(2).B(13).B(0).Bytes, "run of nulls is empty"},
      {"null run outside an array", Stream::Header().HolderOfOneObject(1).B(13).B(2).Bytes, "outside an array"},
      {"reference to a missing object", Stream::Header().HolderOfOneObject(1).B(9).I(99).B(11).Bytes,
       "refers to object 99"},
      {"object id used twice", Stream::Header().B(6).I(1).S("a").B(6).I(1).S("b").B(11).Bytes,
       "object id 1 is used twice"},
      {"library id used twice", Stream::Header().B(12).I(2).S("L").B(12).I(2).S("M").Bytes,
       "library id 2 is used twice"},
      {"class in a library never given", Stream::Header().B(5).I(1).S("C").I(0).I(7).B(11).Bytes,
       "names library 7, which has not appeared"},
      {"class with the metadata of a missing object", Stream::Header().B(1).I(1).I(42).B(11).Bytes,
       "member names of object 42"},
      {"unknown record type", Stream::Header().B(0x55).Bytes, "type 85 cannot stand at the top level"},
      {"method call record", Stream::Header().B(21).Bytes, "type 21 cannot stand at the top level"},
      {"end record as a value", Stream::Header().HolderOfOneObject(1).B(11).Bytes,
       "type 11 cannot stand where a value"},
      {"unknown primitive type", Stream::Header().B(15).I(1).I(1).B(4).Bytes, "unknown primitive type 4"},
      {"unknown member type kind", Stream::Header().B(4).I(1).S("C").I(1).S("m").B(8).Bytes,
       "unknown member type kind 8"},
      {"Char that is not UTF-8", Stream::Header().B(15).I(1).I(1).B(3).B(0xFF).B(11).Bytes, "not a UTF-8 character"},
      {"Char in an overlong form", Stream::Header().B(15).I(1).I(1).B(3).B(0xC0).B(0x80).B(11).Bytes,
       "not in the shortest UTF-8 form"},
      {"root that is not there", Stream::Header(7).B(6).I(1).S("a").B(11).Bytes, "names object 7 as the root"},
  };
  {
    // Objects nested 100 deep, each an object array holding the next one in place.
    Stream deep = Stream::Header();
    // Each array declares one element and the next array record is that element, so no array is
    // ever completed. The stream needs no end, because the depth limit is passed first.
    for (int i = 1; i <= 100; ++i) deep.B(16).I(i).I(1);
    cases.push_back({"objects nested 100 deep", deep.Bytes, "nested more than 64 deep"});
  }
  {
    // Three arrays of 2^19 nulls, each six bytes long: the third passes the limit on slots.
    Stream runs = Stream::Header();
    // 1 << 19 is 524288, so two arrays add up to exactly 1048576, which is still allowed. Each
    // array alone is also within the limit; only a total kept over the whole stream catches the
    // third.
    for (int i = 1; i <= 3; ++i) runs.B(16).I(i).I(1 << 19).B(14).I(1 << 19);
    cases.push_back(
        {"many null slots in a few bytes", runs.B(11).Bytes, "more than 1048576 members and array elements"});
  }
  {
    // One class whose member has a name of 60000 bytes, then 1200 objects of 10 bytes each that reuse
    // it: 72 MB of names from 72 kB of stream.
    Stream names = Stream::Header().B(4).I(1).S("C").I(1).S(std::string(60000, 'n')).B(0).B(1).B(1);
    // Each record gives its own id, then object 1 as the source of its member names, then one
    // Boolean. 1200 * 60000 is 72000000 and passes 67108864, while 1200 members stay far below the
    // limit on slots, so the refusal comes from the names.
    for (int i = 2; i <= 1200; ++i) names.B(1).I(i).I(1).B(1);
    cases.push_back({"one long name repeated by many objects", names.B(11).Bytes, "repeats more than 67108864 bytes"});
  }
  {
    // A library name of 60000 bytes named by 1200 class records of 20 bytes each.
    Stream libraries = Stream::Header().B(12).I(1000000).S(std::string(60000, 'l'));
    // The library's id of 1000000 keeps clear of the object ids 1 to 1200. The classes have no
    // members, so the repeated library name is all that adds up.
    for (int i = 1; i <= 1200; ++i) libraries.B(5).I(i).S("C").I(0).I(1000000);
    cases.push_back({"one long library name repeated", libraries.B(11).Bytes, "repeats more than 67108864 bytes"});
  }
  // Uses EXPECT so that one wrong case does not hide the others, with the case's name in each
  // message to tell them apart.
  for (const HostileCase& test : cases) {
    std::string error;
    EXPECT_FALSE(Read(test.Bytes, error).has_value()) << test.Name;
    EXPECT_THAT(error, HasSubstr(test.Error)) << test.Name;
  }
}

namespace {

/// A graph with the record kinds the fixtures lack: shared and cyclic references, strings used
/// twice, primitive, string and object arrays, long and short null runs, boxed primitives, a
/// second library, a rectangular array with lower bounds, and Char, Decimal and DateTime members.
Document RichDocument() {
  Document document;
  const Value name = document.Add(StringObject{"h\xC3\xA9llo"});
  // The fields are shape, lengths, lower bounds, element type and elements. The lower bounds stay
  // empty for a shape that has none, and the product of the lengths must equal the number of
  // elements.
  const Value numbers = document.Add(ArrayObject{ArrayShape::Single,
                                                 {3},
                                                 {},
                                                 TypeInfo::Of(PrimitiveType::Int32),
                                                 {Value::Int32(1), Value::Int32(-2), Value::Int32(3)}});
  const Value word = document.Add(StringObject{"a"});
  // The same Value stands in two slots, so the writer has to give the text once and then refer
  // back to it; the null between them keeps the two uses apart.
  const Value words =
      document.Add(ArrayObject{ArrayShape::Single, {3}, {}, TypeInfo::String(), {word, Value::Null(), word}});
  // Two classes alike in all but their address: the writer still gives the second object a
  // ClassWithId record.
  const ClassInfo childClass{"Test.Child", "OtherLib", {{"N", TypeInfo::Of(PrimitiveType::Int64)}}};
  // 1 << 40 does not fit in 32 bits, so a reader or writer that handled only the lower half of an
  // Int64 would lose it.
  const Value child =
      document.Add(ClassObject{document.AddClass(childClass), {Value::Of(PrimitiveType::Int64, 1ull << 40)}});
  const Value sibling = document.Add(ClassObject{document.AddClass(childClass), {Value::Of(PrimitiveType::Int64, 7)}});
  // 300 nulls do not fit the one-byte count of the short null run, which ends at 255, and so call
  // for the record with a four-byte count.
  std::vector<Value> things(300, Value::Null());
  double half = 2.5;
  std::uint64_t bits = 0;
  // A Value keeps a primitive as raw bits, so the double's representation is copied; a numeric
  // conversion would turn 2.5 into 2.
  std::memcpy(&bits, &half, sizeof bits);
  things.push_back(Value::Of(PrimitiveType::Double, bits));
  // Index 301, after the 300 nulls and the boxed double. The round trip test relies on this
  // position and on the total of 306, so an element added before this one changes both.
  things.push_back(child);
  // Two nulls in a row make a short run, and the single one after the sibling gets the plain null
  // record, so this array holds all three ways of writing nulls.
  things.push_back(Value::Null());
  things.push_back(Value::Null());
  things.push_back(sibling);
  things.push_back(Value::Null());
  // The size must be read before the vector is moved from. Braces guarantee evaluation from left
  // to right, which a call with parentheses would not.
  const Value thingsArray = document.Add(
      ArrayObject{ArrayShape::Single, {static_cast<std::int32_t>(things.size())}, {}, TypeInfo{}, std::move(things)});
  std::vector<Value> cells;
  for (int i = 0; i < 6; ++i) cells.push_back(Value::Int32(i * 10));
  // Two rows of three give the six cells. The lower bounds make the first index run from 1 to 2
  // and the second from -1 to 1.
  const Value grid = document.Add(
      ArrayObject{ArrayShape::RectangularOffset, {2, 3}, {1, -1}, TypeInfo::Of(PrimitiveType::Int32), cells});
  // Decimals are kept as text in a list of their own. The Money value below holds the index 0 into
  // that list, not a number.
  document.Decimals.push_back("12.50");
  // The index that the root will get once it is added, taken beforehand so that its Self member
  // can refer to it. No object may be added between this line and the root's own Add, or Self and
  // Root would point elsewhere.
  const auto root = static_cast<ObjectIndex>(document.Objects.size());
  // The thirteen members are matched by position with the thirteen values given to the root below,
  // so an entry added to one list needs its partner in the other. A default TypeInfo declares the
  // Object type, which is why the Int32 in Boxed is written with its own type.
  const ClassInfo* rootClass =
      document.AddClass({"Test.Root",
                         "TestLib",
                         {{"Name", TypeInfo::String()},
                          {"Again", TypeInfo::String()},
                          {"Numbers", {BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, {}}},
                          {"Words", {BinaryType::StringArray, PrimitiveType::Int32, {}, {}}},
                          {"Things", {BinaryType::ObjectArray, PrimitiveType::Int32, {}, {}}},
                          {"Child", TypeInfo::Class("Test.Child", "OtherLib")},
                          {"Self", TypeInfo{}},
                          {"Grid", TypeInfo{}},
                          {"Letter", TypeInfo::Of(PrimitiveType::Char)},
                          {"Money", TypeInfo::Of(PrimitiveType::Decimal)},
                          {"When", TypeInfo::Of(PrimitiveType::DateTime)},
                          {"Boxed", TypeInfo{}},
                          {"Nothing", TypeInfo{}}}});
  document.Add(ClassObject{rootClass,
                           {name, name, numbers, words, thingsArray, child, Value::Object(root), grid,
                            Value::Of(PrimitiveType::Char, 0x20AC), Value::Of(PrimitiveType::Decimal, 0),
                            Value::Of(PrimitiveType::DateTime, 0x48D1A2B3C4D5E6F7), Value::Int32(-9), Value::Null()}});
  document.Root = root;
  return document;
}

// Tells only that the bytes occur somewhere. Order is checked just within one part, so the parts
// below join neighbouring records where their sequence matters.
bool Contains(const std::string& bytes, const Stream& part) { return bytes.find(part.Bytes) != std::string::npos; }

}  // namespace

TEST(NrbfWriter, RecordKindsBeyondTheFixturesSurviveARoundTrip) {
  const std::string bytes = Write(RichDocument());
  const Document read = ReadOrFail(bytes);
  // Byte equality after a second write shows that the output depends on the graph and not on the
  // order in which RichDocument happened to add its objects.
  EXPECT_EQ(Write(read), bytes);

  const ClassObject* root = read.ClassAt(Value::Object(read.Root));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(*root->Find("Name"), *root->Find("Again"));  // one string object, referred to twice
  // The cycle must come back as a reference to the root itself, not as a copy of it.
  EXPECT_EQ(*root->Find("Self"), Value::Object(read.Root));
  EXPECT_EQ(*root->Find("Letter"), Value::Of(PrimitiveType::Char, 0x20AC));
  EXPECT_EQ(read.Decimals.at(root->Find("Money")->Bits), "12.50");
  EXPECT_EQ(root->Find("Boxed")->AsInt32(), -9);
  // An unknown member name gives a null pointer, which differs from a member that is present and
  // holds a null Value.
  EXPECT_EQ(root->Find("Missing"), nullptr);
  const ArrayObject* things = read.ArrayAt(*root->Find("Things"));
  ASSERT_NE(things, nullptr);
  ASSERT_EQ(things->Elements.size(), 306u);
  // The last null of the long run, followed by the double at 300 and the child at 301: a run
  // expanded by one too many or too few would shift these.
  EXPECT_TRUE(things->Elements[299].IsNull());
  EXPECT_EQ(things->Elements[301], *root->Find("Child"));  // the same child object
  const ArrayObject* grid = read.ArrayAt(*root->Find("Grid"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->LowerBounds, (std::vector<std::int32_t>{1, -1}));
  // The last of the six cells, 5 * 10, so the elements kept their order.
  EXPECT_EQ(grid->Elements.at(5).AsInt32(), 50);
}

TEST(NrbfWriter, ChoosesTheRecordsTheDotNetSerializerChooses) {
  const std::string bytes = Write(RichDocument());
  // One id counter for objects and libraries, in the order they are first met: the root is 1; its
  // library and the library of a member's type come before the root's record (2, 3); then the
  // members: the string inline (4), the arrays and the child queued (5 to 9).
  EXPECT_TRUE(Contains(bytes, Stream{}.B(12).I(2).S("TestLib").B(12).I(3).S("OtherLib").B(5).I(1).S("Test.Root")));
  EXPECT_TRUE(Contains(bytes, Stream{}.B(6).I(4).S("h\xC3\xA9llo").B(9).I(4)));  // inline, then a reference
  EXPECT_TRUE(Contains(bytes, Stream{}.B(0xE2).B(0x82).B(0xAC)));                // U+20AC as a Char
  EXPECT_TRUE(Contains(bytes, Stream{}.B(8).B(8).I(-9).B(10)));                  // a boxed Int32, a null member
  // The queued objects are written in the order of their ids. What is first met while writing them
  // takes the next free ids: the string "a" inside the words array becomes 10 and the second
  // Test.Child becomes 11.
  EXPECT_TRUE(Contains(bytes, Stream{}.B(15).I(5).I(3).B(8).I(1).I(-2).I(3)));   // ArraySinglePrimitive
  EXPECT_TRUE(Contains(bytes, Stream{}.B(17).I(6).I(3).B(6).I(10).S("a").B(10).B(9).I(10)));  // ArraySingleString
  EXPECT_TRUE(Contains(bytes, Stream{}.B(16).I(7).I(306).B(14).I(300).B(8).B(6)));  // ArraySingleObject, long null run
  EXPECT_TRUE(Contains(bytes, Stream{}.B(13).B(2).B(9).I(11).B(10)));               // a short run, a single null
  EXPECT_TRUE(Contains(bytes, Stream{}.B(7).I(9).B(5).I(2).I(2).I(3).I(1).I(-1).B(0).B(8)));  // rectangular, offset
  EXPECT_TRUE(Contains(bytes, Stream{}.B(1).I(11).I(8)));  // the second Test.Child names the first one's members
  EXPECT_EQ(bytes.back(), '\x0b');
}

TEST(NrbfWriter, RefusesDocumentsThatAreNotWellFormed) {
  // A root of class C with one member m of the given type, holding the given values.
  const auto withRoot = [](TypeInfo type, InlineVector<Value, 3> values) {
    Document document;
    document.Add(ClassObject{document.AddClass({"C", std::nullopt, {{"m", type}}}), std::move(values)});
    return document;
  };
  std::vector<std::pair<const char*, Document>> cases;
  cases.emplace_back("root out of range", Document{});
  cases.emplace_back("reference out of range", withRoot(TypeInfo{}, {Value::Object(5)}));
  // The reference is in range, since object 0 is the root itself, so it is the kind of value that
  // must be refused.
  cases.emplace_back("primitive member holding a reference",
                     withRoot(TypeInfo::Of(PrimitiveType::Int32), {Value::Object(0)}));
  // 1 << 20 needs 21 bits. Cutting it to 16 would silently write 0.
  cases.emplace_back("Int16 member with 32 bits",
                     withRoot(TypeInfo::Of(PrimitiveType::Int16), {Value::Of(PrimitiveType::Int16, 1u << 20)}));
  cases.emplace_back("fewer values than members", withRoot(TypeInfo{}, {}));
  cases.emplace_back("more values than members", withRoot(TypeInfo{}, {Value::Null(), Value::Null()}));
  Document classless;
  classless.Add(ClassObject{});
  cases.emplace_back("class object without a class", std::move(classless));
  Document lengths;
  // A length of 3 with a single element.
  lengths.Add(ArrayObject{ArrayShape::Single, {3}, {}, TypeInfo{}, {Value::Null()}});
  cases.emplace_back("array lengths that do not match", std::move(lengths));
  // The message of the exception is not looked at, so a new case should be wrong in one respect
  // only, or it may pass for another reason.
  for (const auto& [name, document] : cases) EXPECT_THROW(Write(document), std::invalid_argument) << name;
}
