// Fuzz target: the MS-NRBF reader fed arbitrary bytes as a save file.
//
// A stream must either fail with a message or give a document that the writer writes, and whose
// written bytes read back to a document that writes the same bytes again. When the document holds a
// LocationSaveData, that record must save and load back as itself. Any crash, hang, sanitizer report,
// runaway allocation or broken round trip is a finding.
//
// Seeds: fuzz/NrbfReader.seeds names the folder of the .NET serializer's fixture files.
#include "map/LocationSaveData.h"
#include "persistence/LocationSaveDataRecord.h"
#include "platform/storage/Nrbf.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Record = Vexalo::NrbfRecord<Vexalo::LocationSaveData>;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto document = Engine::Nrbf::Read(bytes, error);
  if (!document) {
    if (error.empty()) __builtin_trap();  // a failure must say why
    return 0;
  }
  const std::string written = Engine::Nrbf::Write(*document);
  const auto again = Engine::Nrbf::Read(written, error);
  if (!again || Engine::Nrbf::Write(*again) != written) __builtin_trap();

  if (const auto record = Record::FromDocument(*document, error)) {
    const auto reread = Engine::Nrbf::Read(Engine::Nrbf::Write(Record::ToDocument(*record)), error);
    if (!reread || Record::FromDocument(*reread, error) != record) __builtin_trap();
  }
  return 0;
}
