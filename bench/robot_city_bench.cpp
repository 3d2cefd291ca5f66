// One frame of the robot city as a player meets it: a mission running, the car driving
// and the GPS route redrawn over the navigation mesh every frame.
#include <benchmark/benchmark.h>

#include "tests/support/robot_city_drive.h"

namespace {

void BM_RobotCity_Frame(benchmark::State& state) {
  sc::test::RobotCityDrive drive(STEELCITY_SOURCE_DIR "/content");
  if (!drive.error.empty()) {
    state.SkipWithError(drive.error.c_str());
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    drive.Step();
    if (++frame % 30 == 0) drive.Keep();
  }
  state.counters["speed_kmh"] = drive.Car().Speed();
}
BENCHMARK(BM_RobotCity_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
