// One frame of the gang city as a driver meets it: the gangster in his racer on the central
// avenue, 30 traffic cars on their rounds, each looking ahead for what to stop for.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "tests/support/gang_city_drive.h"

namespace {

void BM_GangCity_Frame(benchmark::State& state) {
  sc::test::GangCityDrive drive(STEELCITY_SOURCE_DIR "/content");
  if (!drive.error.empty()) {
    state.SkipWithError(drive.error.c_str());
    return;
  }
  int frame = 0;
  int64_t moving = 0;
  for (auto _ : state) {
    drive.Step();
    if (++frame % 30 == 0) {
      drive.Keep();
      moving += drive.MovingTraffic();
    }
  }
  using benchmark::Counter;
  state.counters["traffic_moving"] =
      Counter(static_cast<double>(moving) * 30, Counter::kAvgIterations);
  state.counters["speed_kmh"] = drive.Car().Speed();
}
BENCHMARK(BM_GangCity_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
