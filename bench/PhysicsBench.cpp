// One fixed physics step of a scene of 50 falling boxes over a floor, in flight and at rest.
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Engine;

constexpr int FallingBodies = 50;

// A floor and 50 boxes in five staggered rows above it.
void BuildScene(World& world) {
  SceneNode& floor = world.CreateNode("Floor");
  floor.AddComponent<EdgeCollider2D>().SetPoints({{-600.0f, -900.0f}, {600.0f, -900.0f}});
  for (int i = 0; i < FallingBodies; ++i) {
    SceneNode& node = world.CreateNode("Box");
    UiRect::Of(node).SetWorldPosition(
        {-450.0f + 100.0f * static_cast<float>(i % 10) + 20.0f * static_cast<float>(i / 10 % 2),
         200.0f + 120.0f * static_cast<float>(i / 10), 0.0f});
    node.AddComponent<Rigidbody2D>();
    node.AddComponent<BoxCollider2D>().SetSize({60.0f, 60.0f});
  }
}

constexpr int StepsOfTheFall = 100;  // two seconds: from release until the pile is settling

// The boxes' first two seconds, from release: each iteration builds the scene afresh (untimed) and
// times its 100 steps; "per_step" is the time of one step.
void BM_PhysicsStep50FallingBodies(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>();
    InstallUi(*world);
    PhysicsWorld& physics = PhysicsWorld::Install(*world);
    BuildScene(*world);
    state.ResumeTiming();
    for (int i = 0; i < StepsOfTheFall; ++i) physics.PhysicsStep(Time::FixedDeltaTime());
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["per_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * StepsOfTheFall,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsStep50FallingBodies)->Unit(benchmark::kMillisecond);

// One step of the same 50 boxes once they lie piled on the floor (mostly asleep).
void BM_PhysicsStep50RestingBodies(benchmark::State& state) {
  World world;
  InstallUi(world);
  PhysicsWorld& physics = PhysicsWorld::Install(world);
  BuildScene(world);
  for (int i = 0; i < 10 * StepsOfTheFall; ++i) physics.PhysicsStep(Time::FixedDeltaTime());
  for (auto _ : state) physics.PhysicsStep(Time::FixedDeltaTime());
}
BENCHMARK(BM_PhysicsStep50RestingBodies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
