// The cost of one frame of a synthetic scene, per component: nodes in a shallow tree, each with a
// component that does a little work in Update, stepped like the headless game.
#include "platform/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public Engine::Component {
 public:
  float Angle = 0.0f;

 protected:
  void Update() override { Angle += static_cast<float>(GetTime().DeltaTime()) * 90.0f; }
};

void BuildScene(Engine::World& world, int components) {
  // Groups of 10 nodes under 100-node branches, one component each.
  Engine::SceneNode& root = world.CreateNode("Root");
  Engine::SceneNode* branch = nullptr;
  for (int i = 0; i < components; ++i) {
    if (i % 100 == 0) branch = &root.CreateChild("Branch" + std::to_string(i / 100));
    branch->CreateChild("Node" + std::to_string(i)).AddComponent<Spinner>();
  }
}

void BM_FrameOfSyntheticScene(benchmark::State& state) {
  Engine::World world;
  BuildScene(world, static_cast<int>(state.range(0)));
  world.Step(1.0 / 60.0);  // everyone starts
  for (auto _ : state) world.Step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["ns_per_component"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// 1k to 20k: the cost per component should stay flat as the scene grows.
BENCHMARK(BM_FrameOfSyntheticScene)->Arg(1000)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroyTemplate(benchmark::State& state) {
  Engine::World world;
  Engine::FunctionTemplate level("Level", [](Engine::SceneNode& root) {
    for (int i = 0; i < 50; ++i) root.CreateChild("Item").AddComponent<Spinner>();
  });
  for (auto _ : state) {
    Engine::SceneNode& instance = world.Instantiate(level);
    world.Destroy(instance);
    world.Step(1.0 / 60.0);
  }
}
BENCHMARK(BM_InstantiateAndDestroyTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
