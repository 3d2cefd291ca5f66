// One frame of the robot city as a player meets it: a mission running, the car driving
// and the GPS route redrawn over the navigation mesh every frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "tests/support/robot_city_drive.h"

namespace {

void BM_RobotCity_Frame(benchmark::State& state) {
  sc::test::RobotCityDrive drive(STEELCITY_SOURCE_DIR "/content");
  if (!drive.error.empty()) {
    state.SkipWithError(drive.error.c_str());
    return;
  }
  // What the comment promises is checked, not assumed: a frame without a route or with a
  // car that stopped would measure a cheaper frame than a player's.
  int frame = 0;
  int64_t corners = 0;
  int64_t emptyRoutes = 0;
  int64_t moved = 0;
  for (auto _ : state) {
    drive.Step();
    const size_t routeCorners = drive.Gps().points.size();
    corners += static_cast<int64_t>(routeCorners);
    emptyRoutes += routeCorners == 0;
    moved += static_cast<int64_t>(drive.Physics().MovedBodies().size());
    if (++frame % 30 == 0) drive.Keep();
  }
  if (emptyRoutes > 0) {
    const std::string error =
        "the GPS route was empty on " + std::to_string(emptyRoutes) + " frames";
    state.SkipWithError(error.c_str());
    return;
  }
  using benchmark::Counter;
  state.counters["route_corners"] = Counter(static_cast<double>(corners), Counter::kAvgIterations);
  state.counters["bodies"] = drive.Physics().BodyCount();
  state.counters["bodies_moved"] = Counter(static_cast<double>(moved), Counter::kAvgIterations);
  state.counters["speed_kmh"] = drive.Car().Speed();
}
BENCHMARK(BM_RobotCity_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
