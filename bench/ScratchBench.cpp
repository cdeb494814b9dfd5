// One touch step of the scratch-off picture with a brush of radius 40 pixels: the bounding-box
// brush at 256², 1024² and 2048², and the scan that tests every pixel at 1024² (what the brush's
// running count replaces). Steps land on fresh dirt, 80 pixels apart in rows across the picture;
// when they have been everywhere the dirt is restored outside the timing (each step is timed on its
// own).
#include "input/ScratchBrush.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

constexpr float Radius = 40.0f;
constexpr Engine::Color32 Dirt{90, 70, 40, 255};

/// The centres of non-overlapping brush steps covering a size × size picture.
std::vector<Engine::Vector2> StepPoints(int size) {
  std::vector<Engine::Vector2> points;
  for (float y = Radius; y < float(size); y += 2 * Radius)
    for (float x = Radius; x < float(size); x += 2 * Radius) points.push_back({x, y});
  return points;
}

template <typename Step>
void RunSteps(benchmark::State& state, Step&& step, auto&& restore) {
  const int size = int(state.range(0));
  const std::vector<Engine::Vector2> points = StepPoints(size);
  std::size_t next = 0;
  for (auto _ : state) {
    if (next == points.size()) {
      restore();
      next = 0;
    }
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(step(points[next++]));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

const ImageDrawer::PixelGrid UnitPixels{{0.0f, 0.0f}, 1.0f, 1.0f};

void BM_ScratchStepBoundingBox(benchmark::State& state) {
  const int size = int(state.range(0));
  Engine::Texture picture(size, size, Dirt);
  Engine::Texture working(size, size, Dirt);
  ImageDrawer::ScratchBrush brush;
  brush.Recount(working);
  RunSteps(
      state,
      [&](Engine::Vector2 point) {
        const float fraction = brush.Erase(working, UnitPixels, point, Radius);
        working.TakeDirtyRegion();  // what the renderer uploads
        return fraction;
      },
      [&] {
        working.CopyPixelsFrom(picture);
        brush.Recount(working);
      });
}
BENCHMARK(BM_ScratchStepBoundingBox)->Arg(256)->Arg(1024)->Arg(2048)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ScratchStepFullScan(benchmark::State& state) {
  const int size = int(state.range(0));
  Engine::Texture picture(size, size, Dirt);
  Engine::Texture working(size, size, Dirt);
  RunSteps(
      state,
      [&](Engine::Vector2 point) {
        const float fraction = ImageDrawer::EraseByFullScan(working, UnitPixels, point, Radius);
        working.TakeDirtyRegion();
        return fraction;
      },
      [&] { working.CopyPixelsFrom(picture); });
}
BENCHMARK(BM_ScratchStepFullScan)->Arg(1024)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
