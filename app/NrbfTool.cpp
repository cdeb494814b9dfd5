// vexalo-nrbf: looks at and writes a location's save file (<data folder>/<location id>.dat).
//
//   vexalo-nrbf dump FILE    prints the record as one JSON line, {"Id":"forest","Data":[[0,0],[1,2]]}
//                            (each entry is [Level, EntityId]; a null Id is null), exactly as the game
//                            reads it
//   vexalo-nrbf write FILE   reads such a line on standard input and writes the record to FILE as the
//                            game does (durably; the bytes the .NET serializer would write)
//
// Errors go to standard error in one line; the exit code is 1 for a file or record that cannot be
// read or written, 2 for a wrong command line.
#include "map/LocationSaveData.h"
#include "persistence/LocationSaveDataRecord.h"
#include "persistence/Serializer.h"
#include "platform/storage/DurableFile.h"
#include "platform/storage/Nrbf.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace {

using Vexalo::LocationSaveData;
using Record = Vexalo::NrbfRecord<LocationSaveData>;
using Json = nlohmann::ordered_json;

int Usage(std::FILE* out) {
  std::fprintf(out,
               "usage: vexalo-nrbf dump FILE     print a location's save file as one JSON line\n"
               "       vexalo-nrbf write FILE    write a location's save file from a JSON line on standard input\n"
               "The line is {\"Id\":\"<location id>\" (or null),\"Data\":[[<Level>,<EntityId>],...]}.\n");
  return out == stderr ? 2 : 0;
}

int Fail(std::string_view message) {
  std::fprintf(stderr, "vexalo-nrbf: %.*s\n", static_cast<int>(message.size()), message.data());
  return 1;
}

int Dump(const std::string& file) {
  std::string error;
  const auto bytes = Engine::ReadWholeFile(file, Vexalo::Serializer::MaxFileBytes, error);
  if (!bytes) return Fail(error);
  const auto document = Engine::Nrbf::Read(*bytes, error);
  const auto record = document ? Record::FromDocument(*document, error) : std::nullopt;
  if (!record) return Fail(file + ": " + error);
  Json data = Json::array();
  for (const auto& entry : record->Data) data.push_back(Json::array({entry.Level, entry.EntityId}));
  const Json line = {{"Id", record->Id ? Json(*record->Id) : Json(nullptr)}, {"Data", std::move(data)}};
  std::printf("%s\n", line.dump(-1, ' ', false, Json::error_handler_t::replace).c_str());
  return 0;
}

std::optional<std::int32_t> Int32(const Json& value) {
  if (value.is_number_integer() && !value.is_number_unsigned()) {
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
      return static_cast<std::int32_t>(number);
  } else if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
      return static_cast<std::int32_t>(number);
  }
  return std::nullopt;
}

int Write(const std::string& file) {
  const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  const Json line = Json::parse(input, nullptr, false);
  if (line.is_discarded()) return Fail("standard input is not one JSON value");
  const auto id = line.is_object() ? line.find("Id") : line.end();
  const auto data = line.is_object() ? line.find("Data") : line.end();
  if (id == line.end() || !(id->is_string() || id->is_null()) || data == line.end() || !data->is_array())
    return Fail(R"(standard input is not {"Id":"<location id>" or null,"Data":[[<Level>,<EntityId>],...]})");
  LocationSaveData record;
  if (id->is_string()) record.Id = id->get<std::string>();
  for (const Json& entry : *data) {
    const auto level = entry.is_array() && entry.size() == 2 ? Int32(entry[0]) : std::nullopt;
    const auto entityId = entry.is_array() && entry.size() == 2 ? Int32(entry[1]) : std::nullopt;
    if (!level || !entityId)
      return Fail("an entry of Data is not [Level, EntityId] with two 32-bit integers: " + entry.dump());
    record.Data.push_back({*level, *entityId});
  }
  try {
    Engine::WriteFileDurably(file, Engine::Nrbf::Write(Record::ToDocument(record)));
  } catch (const std::system_error& error) {
    return Fail(error.what());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) return Usage(stdout);
  if (argc != 3) return Usage(stderr);
  const std::string_view command = argv[1];
  if (command == "dump") return Dump(argv[2]);
  if (command == "write") return Write(argv[2]);
  std::fprintf(stderr, "vexalo-nrbf: unknown command \"%s\"\n", argv[1]);
  return Usage(stderr);
}
