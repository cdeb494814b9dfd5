// The cost of saving the game's state: one durable preference change (set and flush, as every coin
// or hammer change does), and the save and the load of a location record of 50 entries (as each
// building purchase and each won level does), on disk and in memory alone.
//
// The files live in a fresh folder under the system's temporary folder ($TMPDIR), so the numbers
// are those of that file system's fsync.
#include "map/LocationSaveData.h"
#include "persistence/LocationSaveDataRecord.h"
#include "persistence/PrefsNumber.h"
#include "persistence/Serializer.h"
#include "platform/storage/Nrbf.h"
#include "platform/storage/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

/// A folder for one benchmark, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexalo-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    _path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

Vexalo::LocationSaveData RecordOf50() {
  Vexalo::LocationSaveData record{"village_2", {}};
  for (std::int32_t level = 0; level < 50; ++level) record.Data.push_back({level, level % 3});
  return record;
}

void BM_DurablePreferenceChange(benchmark::State& state) {
  ScratchFolder folder;
  Engine::PreferenceStore store(folder.Path() / "preferences.json");
  // A store as full as the game's: a dozen values.
  for (const char* key : {"PrivacyPolicy", "SoundSetting", "VibrationSetting", "HardCurrency", "Level", "ChestKeys",
                          "ForceRewardedAds", "Hammer", "FirstApplicationStart"})
    store.SetInt(key, 1);
  store.SetString("CurrentApplicationVersion", "");
  store.SetString("Location", "village_2");
  Modules::Saves::PrefsInt coins(store, "SoftCurrency");
  for (auto _ : state) coins.Add(1);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DurablePreferenceChange)->Unit(benchmark::kMicrosecond);

void BM_SaveLocationRecord50(benchmark::State& state) {
  ScratchFolder folder;
  Vexalo::Serializer::Attach(folder.Path());
  const Vexalo::LocationSaveData record = RecordOf50();
  for (auto _ : state) Vexalo::Serializer::Save("village_2", record);
  Vexalo::Serializer::Detach();
}
BENCHMARK(BM_SaveLocationRecord50)->Unit(benchmark::kMicrosecond);

void BM_LoadLocationRecord50(benchmark::State& state) {
  ScratchFolder folder;
  Vexalo::Serializer::Attach(folder.Path());
  Vexalo::Serializer::Save("village_2", RecordOf50());
  for (auto _ : state) benchmark::DoNotOptimize(Vexalo::Serializer::Load<Vexalo::LocationSaveData>("village_2"));
  Vexalo::Serializer::Detach();
}
BENCHMARK(BM_LoadLocationRecord50)->Unit(benchmark::kMicrosecond);

void BM_EncodeAndDecodeLocationRecord50InMemory(benchmark::State& state) {
  using Record = Vexalo::NrbfRecord<Vexalo::LocationSaveData>;
  const Vexalo::LocationSaveData record = RecordOf50();
  std::string error;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string stream = Engine::Nrbf::Write(Record::ToDocument(record));
    bytes = stream.size();
    benchmark::DoNotOptimize(Record::FromDocument(*Engine::Nrbf::Read(stream, error), error));
  }
  state.counters["stream_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeAndDecodeLocationRecord50InMemory)->Unit(benchmark::kMicrosecond);

// The four steps of the round trip on their own: record to graph, graph to bytes, bytes to graph,
// graph to record.
void BM_LocationRecord50Steps(benchmark::State& state) {
  using Record = Vexalo::NrbfRecord<Vexalo::LocationSaveData>;
  const Vexalo::LocationSaveData record = RecordOf50();
  const Engine::Nrbf::Document document = Record::ToDocument(record);
  const std::string stream = Engine::Nrbf::Write(document);
  std::string error;
  const Engine::Nrbf::Document read = *Engine::Nrbf::Read(stream, error);
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0:
        benchmark::DoNotOptimize(Record::ToDocument(record));
        break;
      case 1:
        benchmark::DoNotOptimize(Engine::Nrbf::Write(document));
        break;
      case 2:
        benchmark::DoNotOptimize(Engine::Nrbf::Read(stream, error));
        break;
      default:
        benchmark::DoNotOptimize(Record::FromDocument(read, error));
    }
  }
  static constexpr const char* steps[] = {"ToDocument", "Write", "Read", "FromDocument"};
  state.SetLabel(steps[state.range(0)]);
}
BENCHMARK(BM_LocationRecord50Steps)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
