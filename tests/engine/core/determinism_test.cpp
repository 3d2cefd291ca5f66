/*
 * Checks two promises of the world's frame loop: a run is fully determined by its seed, and a
 * settled frame does no heap allocation. The first compares state hashes of whole simulations, the
 * second compares an allocation counter before and after 100 frames.
 */
#include <gtest/gtest.h>

#include "tests/support/allocation_counter.h"


#include "tests/engine/core/test_components.h"


namespace sc::test {
namespace {

class Wanderer : public Component {
  SC_COMPONENT(Wanderer, Component)
 public:
  void Start() override { StartRoutine(Hop()); }
  void Update() override {
    // Braces evaluate the two draws left to right. As constructor arguments in parentheses their
    // order would be unspecified, and x and z could swap between compilers.
    Vec3 step{GetWorld().Rng().Range(-1.0f, 1.0f), 0, GetWorld().Rng().Range(-1.0f, 1.0f)};
    Object().Translate(step * GetWorld().Time().DeltaTime(), Space::World);
  }
  Routine Hop() {
    while (true) {
      co_await WaitForSeconds(0.25);
      if (GetWorld().Rng().Range(0, 4) == 0) Object().SetActive(!Object().ActiveSelf());
    }
  }
};

uint64_t RunSimulation(uint64_t seed) {
  World w;
  w.Rng().Seed(seed);
  for (int i = 0; i < 20; ++i) w.CreateObject("walker" + std::to_string(i)).AddComponent<Wanderer>();
  for (int f = 0; f < 300; ++f) w.Step(1.0 / 60.0);
  return w.StateHash();
}

TEST(Determinism, SameSeedSameStateHash) {
  EXPECT_EQ(RunSimulation(7), RunSimulation(7));
  // A different seed must change the hash, or a hash that ignored the state would pass the line
  // above.
  EXPECT_NE(RunSimulation(7), RunSimulation(8));
}

class Idle : public Component {
  SC_COMPONENT(Idle, Component)
 public:
  int n = 0;
  void Update() override { ++n; }
  void FixedUpdate() override { ++n; }
  void LateUpdate() override { ++n; }
};

TEST(Determinism, SteadyStateFrameAllocatesNothing) {
  World w;
  for (int i = 0; i < 100; ++i) {
    SceneObject& o = w.CreateObject("o");
    o.AddComponent<Idle>();
    // Disabled, so that its callbacks do not run and add journal text, which could allocate.
    o.AddComponent<Recorder>()->SetEnabled(false);
  }
  for (int f = 0; f < 10; ++f) w.Step(1.0 / 60.0);  // warm up: lists and scratch grow once
  long before = gAllocations.load();
  for (int f = 0; f < 100; ++f) w.Step(1.0 / 60.0);
  EXPECT_EQ(gAllocations.load() - before, 0);
}

}  // namespace
}  // namespace sc::test
