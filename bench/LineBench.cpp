// The cost of a drawn stroke, per point: recording a stroke of 200 to 2,000 points into a line
// renderer one point at a time (as a finger's drag steps do) and baking it into a mesh at the end.
// The cost per point should stay flat as strokes get longer.
#include "platform/scene/World.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Mesh.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void BM_StrokeRecordedAndBaked(benchmark::State& state) {
  Engine::World world;
  Engine::LineRenderer& line = world.CreateNode("Stroke").AddComponent<Engine::LineRenderer>();
  line.SetStartWidth(20);
  line.SetEndWidth(20);
  const int points = static_cast<int>(state.range(0));
  Engine::Mesh mesh;
  for (auto _ : state) {
    line.SetPositionCount(0);
    for (int i = 0; i < points; ++i) {
      // A wavy stroke across the screen, a few units per step.
      const float x = static_cast<float>(i) * 3.0f;
      line.SetPositionCount(i + 1);
      line.SetPosition(i, {x, 100.0f * std::sin(x * 0.01f), -10.0f});
    }
    line.BakeMesh(mesh, nullptr, true);
    benchmark::DoNotOptimize(mesh.Vertices.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["ns_per_point"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StrokeRecordedAndBaked)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
