// One frame of the robot city as the window draws it, with traffic and shadows, and the game's
// own share of it (render_measure.h). On a software GL the driver's share of the frame (vertex
// shading runs on the calling thread) hides the game's, which the collect figure shows.
#include <benchmark/benchmark.h>

#include "bench/render_measure.h"
#include "tests/support/robot_city_drive.h"

namespace {

constexpr int kKeepEvery = 30;  // frames between keeping the car on its lap

void RunCity(benchmark::State& state, bool draw) {
  sc::test::RobotCityDrive drive(STEELCITY_SOURCE_DIR "/content");
  if (!drive.error.empty()) {
    state.SkipWithError(drive.error.c_str());
    return;
  }
  int frame = 0;
  auto step = [&] {
    drive.Step();
    if (++frame % kKeepEvery == 0) drive.Keep();
  };
  if (draw) {
    sc::bench::MeasureRenderFrame(state, drive.GetWorld(), step);
  } else {
    sc::bench::MeasureCollect(state, drive.GetWorld(), step);
  }
}

void BM_Render_CityFrame(benchmark::State& state) { RunCity(state, true); }
BENCHMARK(BM_Render_CityFrame)->Unit(benchmark::kMicrosecond);

void BM_Render_CityCollect(benchmark::State& state) { RunCity(state, false); }
BENCHMARK(BM_Render_CityCollect)->Unit(benchmark::kMicrosecond);

}  // namespace
