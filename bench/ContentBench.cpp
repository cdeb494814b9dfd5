// Content loading: parsing and building a level-sized scene file, instantiating a cached template,
// and loading a settings asset. The synthetic scene has a node per slot, each with a component of
// plain fields, node and component references and an event list, like a drag-and-drop level.
#include "platform/content/ContentEvent.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/content/SceneTypes.h"
#include "platform/scene/World.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

class Slot : public Component {
 public:
  static void Register(Registry& registry) {
    registry.Component<Slot>("Slot")
        .Field("_index", &Slot::_index)
        .Field("_range", &Slot::_range)
        .Field("_offset", &Slot::_offset)
        .Field("_label", &Slot::_label)
        .Field("_next", &Slot::_next)
        .Field("_targets", &Slot::_targets)
        .Field("_onDrop", &Slot::_onDrop)
        .Method("Drop", &Slot::Drop);
  }
  void Drop() { ++_index; }

 private:
  int _index = 0;
  float _range = 0;
  Vector2 _offset;
  std::string _label;
  Ref<Slot> _next;
  std::vector<Ref<SceneNode>> _targets;
  ContentEvent<> _onDrop;
};

struct Settings {
  int _coins = 0;
  std::vector<int> _table;
};

std::string SceneText(int slots) {
  std::string children;
  for (int i = 0; i < slots; ++i) {
    const std::string next = fmt::format("Board/Slot{}", (i + 1) % slots);
    if (i > 0) children += ',';
    children += fmt::format(
        R"({{"name": "Slot{0}", "components": [{{"type": "Slot", "_index": {0}, "_range": 12.5, "_offset": [1, 2],
        "_label": "slot", "_next": {{"node": "{1}", "type": "Slot"}}, "_targets": ["{1}", "Board"],
        "_onDrop": [{{"node": "{1}", "type": "Slot", "method": "Drop"}}]}}],
        "children": [{{"name": "Icon"}}, {{"name": "Shadow"}}]}})",
        i, next);
  }
  return fmt::format(R"({{"root": {{"name": "Level", "children": [{{"name": "Board", "children": [{}]}}]}}}})",
                     children);
}

struct Fixture {
  explicit Fixture(int slots) : library("bench-content", registry) {
    RegisterSceneTypes(registry);
    Slot::Register(registry);
    registry.Asset<Settings>("Settings").Field("_coins", &Settings::_coins).Field("_table", &Settings::_table);
    library.SetFileText("level.json", SceneText(slots));
    std::string table = "0";
    for (int i = 1; i < 1000; ++i) table += fmt::format(",{}", i);
    library.SetFileText("settings.json", fmt::format(R"({{"type": "Settings", "_coins": 5, "_table": [{}]}})", table));
  }
  Registry registry;
  ContentLibrary library;
  World world;
};

// Read, parse and build a scene file from nothing (what the first load of a level costs).
void ParseAndBuildScene(benchmark::State& state) {
  Fixture fixture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    fixture.library.ClearCache();
    auto loaded = fixture.library.LoadScene("level.json", fixture.world);
    if (!loaded.Ok()) state.SkipWithError("the scene did not load");
    benchmark::DoNotOptimize(loaded.Value);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 3);  // nodes
}
BENCHMARK(ParseAndBuildScene)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// Build another instance of an already parsed template (what each restart of a level costs).
void InstantiateCachedTemplate(benchmark::State& state) {
  Fixture fixture(static_cast<int>(state.range(0)));
  auto found = fixture.library.GetTemplate("level.json");
  for (auto _ : state) {
    auto built = found.Value->TryBuild(fixture.world);
    if (!built.Ok()) state.SkipWithError("the template did not build");
    benchmark::DoNotOptimize(built.Value);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}
BENCHMARK(InstantiateCachedTemplate)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// Load a settings asset with a thousand-entry table from nothing.
void LoadSettingsAsset(benchmark::State& state) {
  Fixture fixture(1);
  for (auto _ : state) {
    fixture.library.ClearCache();
    auto loaded = fixture.library.GetAsset<Settings>("settings.json");
    if (!loaded.Ok()) state.SkipWithError("the asset did not load");
    benchmark::DoNotOptimize(loaded.Value);
  }
}
BENCHMARK(LoadSettingsAsset)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
