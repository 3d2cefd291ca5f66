// One frame of level 4 with 24 chasing enemies, their strikes, markers and health bars.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/nav/nav_service.h"
#include "tests/support/robot_city_enemies.h"

namespace {

void BM_RobotCity_Frame_Enemies(benchmark::State& state) {
  sc::test::EnemyLevel level(STEELCITY_SOURCE_DIR "/content");
  if (!level.error.empty()) {
    state.SkipWithError(level.error.c_str());
    return;
  }
  // Covers the start of the run, since the loop's own call first comes at frame 60.
  level.Keep();
  sc::World& world = level.runtime->GetWorld();
  int frame = 0;
  for (auto _ : state) {
    level.runtime->Step(sc::test::EnemyLevel::kFrame);
    // Runs with the clock going, so one call's cost is spread over 60 frames.
    if (++frame % 60 == 0) level.Keep();
  }
  // Counted once after the loop, so these counters describe the world after the last step and are
  // not averages per frame.
  std::vector<sc::game::RobotEnemyAICustom*> enemies;
  world.FindAllOfType(enemies);
  int attacking = 0;
  for (auto* e : enemies) attacking += e->IsAttacking() ? 1 : 0;
  state.counters["enemies"] = static_cast<double>(enemies.size());
  state.counters["attacking"] = attacking;
  state.counters["in_crowd"] = sc::NavigationService::Find(world)->Crowd().ActiveCount();
}
BENCHMARK(BM_RobotCity_Frame_Enemies)->Unit(benchmark::kMicrosecond);

}  // namespace
