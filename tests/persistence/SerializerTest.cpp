// Serializer with LocationSaveData: the fixtures written by the .NET serializer load as described,
// saving writes the same bytes, and bad files load as nothing with one logged message while the
// player's bytes are kept.
#include "map/LocationSaveData.h"
#include "persistence/LocationSaveDataRecord.h"
#include "persistence/Serializer.h"
#include "platform/scene/Log.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <system_error>

using Engine::LogCapture;
using Engine::Testing::NrbfFixtures;
using Engine::Testing::ReadBytes;
using Engine::Testing::TempFolder;
using Engine::Testing::WriteBytes;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Vexalo::EntitySaveData;
using Vexalo::LocationSaveData;
using Vexalo::Serializer;

namespace {

// Each test gets its own folder, because gtest builds a new fixture object for every test.
// Serializer is attached through static calls, so only one folder can serve at a time. Detach runs
// in the destructor body, before the member _folder is destroyed, so Serializer has let go of the
// path by then.
class SerializerTest : public ::testing::Test {
 protected:
  SerializerTest() { Serializer::Attach(_folder.Path()); }
  ~SerializerTest() override { Serializer::Detach(); }

  /// Puts a fixture's bytes in the data folder under `name`.
  void Place(const std::string& fixture, const std::string& name) {
    // The copy is made byte for byte, and the name gains ".dat" in File. A fixture can therefore
    // be loaded under a name that differs from its own.
    WriteBytes(File(name), ReadBytes(NrbfFixtures() / fixture));
  }
  std::filesystem::path File(const std::string& name) const { return _folder / (name + ".dat"); }
  // Finds the kept copies by the ".unreadable-" marker in their path. The order of a directory
  // listing is unspecified, so callers first check that there is exactly one before they use
  // copies[0].
  std::vector<std::filesystem::path> Copies() const {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(_folder.Path()))
      if (entry.path().string().find(".unreadable-") != std::string::npos) copies.push_back(entry.path());
    return copies;
  }

 private:
  TempFolder _folder;
};

struct GoodFixture {
  const char* File;
  LocationSaveData Record;
};

// The first test loads all of these, and the saving test picks its expected records from here by
// file name. Changing a record therefore changes what both tests demand.
const GoodFixture GoodFixtures[] = {
    {"empty.dat", {"forest", {}}},
    {"one.dat", {"forest", {{0, 0}}}},
    {"three.dat", {"village_2", {{0, 1}, {1, 2}, {2, 0}}}},
    {"five.dat", {"castle", {{0, 0}, {1, 1}, {2, 0}, {3, 2}, {4, 1}}}},
    {"unicode.dat", {"\u041B\u0435\u0301\u0441-\u68EE-\U0001F332", {{3, 1}, {0, 2}}}},
    {"longid.dat", {std::string(300, 'a'), {{7, 42}}}},
    {"negative.dat", {"neg", {{-1, 2147483647}, {-2147483647 - 1, 0}}}},
    {"capacity.dat", {"cap10", {{9, 4}, {8, 5}}}},
    {"trailing.dat", {"village_2", {{0, 1}, {1, 2}, {2, 0}}}},
    {"nulldata.dat", {"nulls", {}}},           // a null list reads as no entries
    {"nullid.dat", {std::nullopt, {{5, 9}}}},  // a null Id stays null
};

}  // namespace

TEST_F(SerializerTest, EveryGoodFixtureLoadsAsItsRecord) {
  LogCapture log;
  for (const GoodFixture& fixture : GoodFixtures) {
    // Every fixture goes under the same name, so each round also replaces the file that the last
    // round loaded.
    Place(fixture.File, "location");
    EXPECT_EQ(Serializer::Load<LocationSaveData>("location"), fixture.Record) << fixture.File;
  }
  EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(SerializerTest, SavingARecordWritesTheBytesTheDotNetSerializerWrote) {
  // Every fixture of a list filled by Add from empty; capacity.dat (a list made with capacity 10)
  // and nulldata.dat (a null list) have no LocationSaveData of their own; a null Id is kept.
  for (const char* file :
       {"empty.dat", "one.dat", "three.dat", "five.dat", "unicode.dat", "longid.dat", "negative.dat", "nullid.dat"}) {
    // A name added to the loop's list must also stand in GoodFixtures, since the iterator found
    // here is dereferenced straight away.
    const auto& fixture = *std::find_if(std::begin(GoodFixtures), std::end(GoodFixtures),
                                        [&](const GoodFixture& f) { return std::string_view(f.File) == file; });
    // One name is used for all the records, so a short record such as negative.dat is saved over
    // the 300-character Id of longid.dat, and leftover bytes would show in the comparison.
    Serializer::Save("saved", fixture.Record);
    EXPECT_EQ(ReadBytes(File("saved")), ReadBytes(NrbfFixtures() / file)) << file;
  }
}

TEST_F(SerializerTest, ABadFileLoadsAsNothingWithOneMessageAndItsBytesAreKept) {
  const struct {
    const char* File;
    const char* Message;
  } cases[] = {
      {"other_type.dat", "holds a Vexalo.OtherRecord, not a Vexalo.LocationSaveData"},
      {"truncated.dat", "the stream ends inside"},
      {"garbage.dat", "does not begin with a serialization header"},
  };
  for (const auto& test : cases) {
    // The fixture's full name is the save name here, so truncated.dat is stored as
    // truncated.dat.dat.
    Place(test.File, test.File);
    const std::string bytes = ReadBytes(File(test.File));
    // The second load shows that the message is logged again while no second copy is made.
    for (int attempt = 0; attempt < 2; ++attempt) {
      // A new capture for each attempt makes the expected count one per load, not one in total.
      LogCapture log;
      EXPECT_EQ(Serializer::Load<LocationSaveData>(test.File), std::nullopt) << test.File;
      ASSERT_THAT(log.Lines(), SizeIs(1)) << test.File;
      EXPECT_EQ(log.Lines()[0].Level, Engine::LogLevel::Error);
      EXPECT_THAT(log.Lines()[0].Text, HasSubstr(File(test.File).string())) << test.File;
      EXPECT_THAT(log.Lines()[0].Text, HasSubstr(test.Message)) << test.File;
    }
    // The file stays, and one copy of its bytes is kept however often it is loaded.
    EXPECT_EQ(ReadBytes(File(test.File)), bytes);
    const auto copies = Copies();
    // This count covers the whole folder, so it relies on the remove at the end of each round.
    // Without that, the second case would find two copies.
    ASSERT_THAT(copies, SizeIs(1)) << test.File;
    EXPECT_EQ(ReadBytes(copies[0]), bytes);
    // The fresh record the game then saves replaces the file, not the copy.
    Serializer::Save(test.File, LocationSaveData{"fresh", {{0, 0}}});
    EXPECT_EQ(Serializer::Load<LocationSaveData>(test.File), (LocationSaveData{"fresh", {{0, 0}}}));
    // The path was taken before the save, so this reads the same copy again and shows that the new
    // record did not touch it.
    EXPECT_EQ(ReadBytes(copies[0]), bytes);
    std::filesystem::remove(copies[0]);
  }
}

TEST_F(SerializerTest, AMissingFileLoadsAsNothingWithoutALogLine) {
  LogCapture log;
  EXPECT_EQ(Serializer::Load<LocationSaveData>("nowhere"), std::nullopt);
  EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(SerializerTest, AFileExistsFromItsFirstSaveUntilItIsDeleted) {
  LogCapture log;
  EXPECT_FALSE(Serializer::IsFileExist("forest"));
  Serializer::Save("forest", LocationSaveData{"forest", {{0, 0}}});
  EXPECT_TRUE(Serializer::IsFileExist("forest"));
  EXPECT_TRUE(std::filesystem::exists(File("forest")));
  Serializer::Delete("forest");
  EXPECT_FALSE(Serializer::IsFileExist("forest"));
  Serializer::Delete("forest");  // nothing to delete: no error
  EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(SerializerTest, AShorterRecordReplacesALongerOneCompletely) {
  Serializer::Save("castle", LocationSaveData{"castle", {{0, 0}, {1, 1}, {2, 0}, {3, 2}, {4, 1}}});
  Serializer::Save("castle", LocationSaveData{"forest", {{0, 0}}});
  EXPECT_EQ(Serializer::Load<LocationSaveData>("castle"), (LocationSaveData{"forest", {{0, 0}}}));
  // Comparing bytes would reveal a tail of the longer record even if loading stopped at the end of
  // the shorter one.
  EXPECT_EQ(ReadBytes(File("castle")), ReadBytes(NrbfFixtures() / "one.dat"));
}

TEST_F(SerializerTest, ASaveThatFailsThrowsAndLeavesTheOldRecord) {
  Serializer::Save("forest", LocationSaveData{"forest", {{0, 0}}});
  // A directory already holds the name that the save needs for its temporary file, so the file
  // cannot be opened there, whatever rights the test runs with.
  std::filesystem::create_directory(File("forest").string() + ".tmp");  // the temporary file cannot be made
  EXPECT_THROW(Serializer::Save("forest", LocationSaveData{"forest", {{0, 0}, {1, 1}}}), std::system_error);
  // The refused record had two entries and the old one has one, so this comparison can tell which
  // of them is on disk.
  EXPECT_EQ(Serializer::Load<LocationSaveData>("forest"), (LocationSaveData{"forest", {{0, 0}}}));
}

TEST_F(SerializerTest, AListLongerThanItsCapacityOrWithAForeignEntryIsRefused) {
  // Records a damaged or foreign writer could make, built at the graph level.
  using namespace Engine::Nrbf;
  using Record = Vexalo::NrbfRecord<LocationSaveData>;
  // Each case starts from a new valid document with two entries and makes one change to it, so a
  // refusal can come only from that change.
  const auto withList = [](auto change) {
    Document document = Record::ToDocument(LocationSaveData{"x", {{1, 2}, {3, 4}}});
    change(document);
    return document;
  };
  // Follows the root's second value to the list object: its Bits serve as the key into Objects.
  // The result is a reference into the document, so writing through it alters the case itself.
  const auto listOf = [](Document& document) -> ClassObject& {
    auto& root = std::get<ClassObject>(document.Objects[document.Root]);
    return std::get<ClassObject>(document.Objects[root.Values[1].Bits]);
  };
  // Two entries are filled. A _size of 3 therefore takes in one empty slot, while 5 runs past the
  // array, so the two cases reach different checks.
  const std::pair<const char*, Document> cases[] = {
      {"_size beyond _items", withList([&](Document& d) { listOf(d).Values[1] = Value::Int32(5); })},
      {"negative _size", withList([&](Document& d) { listOf(d).Values[1] = Value::Int32(-1); })},
      {"an entry within _size that is null", withList([&](Document& d) { listOf(d).Values[1] = Value::Int32(3); })},
      {"an entry of another class", withList([&](Document& d) {
         // The class description is copied before it is renamed, and only this entry is pointed at
         // the new one. The other entry keeps its proper class, so a single foreign entry has to
         // be enough for a refusal.
         auto& entry = std::get<ClassObject>(d.Objects[0]);
         ClassInfo other = *entry.Class;
         other.Name = "Vexalo.Other";
         entry.Class = d.AddClass(std::move(other));
       })},
      {"Id that is not a string", withList([&](Document& d) {
         auto& root = std::get<ClassObject>(d.Objects[d.Root]);
         root.Values[0] = Value::Int32(1);
       })},
  };
  for (const auto& [name, document] : cases) {
    std::string error;
    EXPECT_EQ(Record::FromDocument(document, error), std::nullopt) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}
