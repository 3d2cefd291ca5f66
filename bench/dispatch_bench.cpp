// Per-frame dispatch cost: one engine frame over 10,000 components with an empty Update,
// against a plain loop of virtual calls on the very same components.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/core.h"

namespace {

class EmptyTick : public sc::Component {
  SC_COMPONENT(EmptyTick, sc::Component)
 public:
  void Update() override { benchmark::ClobberMemory(); }
};

constexpr int kCount = 10000;

struct DispatchScene {
  sc::World world;
  std::vector<sc::Component*> components;
  DispatchScene() {
    // Interleave other objects so components are scattered in memory, as in a real scene.
    for (int i = 0; i < kCount; ++i) {
      sc::SceneObject& o = world.CreateObject("obj");
      components.push_back(o.AddComponent<EmptyTick>());
      world.CreateObject("filler");
    }
    world.Step(1.0 / 60.0);
  }
};

void BM_Dispatch_Engine(benchmark::State& state) {
  DispatchScene scene;
  for (auto _ : state) scene.world.Step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Dispatch_Engine);

void BM_Dispatch_PlainVirtual(benchmark::State& state) {
  DispatchScene scene;
  for (auto _ : state) {
    for (sc::Component* c : scene.components) c->Update();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Dispatch_PlainVirtual);

}  // namespace

