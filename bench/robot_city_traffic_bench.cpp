// One frame of the robot city's streets at their busiest: a mission running with the player's
// car driving up the east avenue, 40 traffic cars driving the street graph on the AI car and
// 6 enemy cars chasing the player's car over the navigation mesh, replanning as it moves and
// firing their lasers when close.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "tests/support/robot_city_traffic.h"

namespace {

void BM_RobotCity_Frame_Traffic(benchmark::State& state) {
  sc::test::RobotCityTraffic city(STEELCITY_SOURCE_DIR "/content");
  if (!city.error.empty()) {
    state.SkipWithError(city.error.c_str());
    return;
  }
  int frame = 0;
  int64_t moving = 0;
  int64_t firing = 0;
  for (auto _ : state) {
    city.Step();
    if (++frame % 30 == 0) {
      // Outside the measured frame: what the counters report, and what keeps the run going.
      state.PauseTiming();
      moving += city.MovingTraffic();
      for (auto* e : city.Enemies()) firing += e->canFire ? 1 : 0;
      city.Keep();
      state.ResumeTiming();
    }
  }
  const double samples = frame / 30 > 0 ? frame / 30 : 1;
  state.counters["traffic"] = city.TrafficCount();
  state.counters["traffic_moving"] = static_cast<double>(moving) / samples;
  state.counters["enemies"] = static_cast<double>(city.Enemies().size());
  state.counters["enemies_firing"] = static_cast<double>(firing) / samples;
}
BENCHMARK(BM_RobotCity_Frame_Traffic)->Unit(benchmark::kMicrosecond);

}  // namespace
