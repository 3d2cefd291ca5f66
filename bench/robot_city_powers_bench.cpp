// One frame of the robot's powers at their busiest: the octopus's tornado spinning with twelve
// sparring robots in its hold, and both arm cannons aiming by IK and firing.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "tests/support/robot_city_powers.h"

namespace {

void BM_RobotCity_Frame_Powers(benchmark::State& state) {
  sc::test::RobotCityPowers powers(STEELCITY_SOURCE_DIR "/content");
  if (!powers.error.empty()) {
    state.SkipWithError(powers.error.c_str());
    return;
  }
  // Checked, not assumed: a frame whose guns stopped or whose tornado let go would be cheaper.
  int64_t firingFrames = 0;
  for (auto _ : state) {
    powers.Step();
    firingFrames += powers.Robot().shooting ? 1 : 0;
  }
  state.counters["held"] = static_cast<double>(powers.Spin().caught.size());
  state.counters["firing_share"] =
      static_cast<double>(firingFrames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RobotCity_Frame_Powers)->Unit(benchmark::kMicrosecond);

}  // namespace
