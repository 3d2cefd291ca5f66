// One frame of the robot city as the window draws it: the scene collected into a draw list
// and drawn with shadows into an offscreen framebuffer (SDL's offscreen driver over EGL).
// The GPU's own work is waited for outside the measured time, so the figure is the CPU
// side of a frame: collecting, packing instances and issuing the passes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/window/draw_list.h"
#include "app/window/gl_renderer.h"
#include "app/window/gl_window.h"
#include "app/window/instance_batch.h"
#include "app/window/scene_collect.h"
#include "engine/platform/device.h"
#include "tests/support/robot_city_drive.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kHighQuality = 3;

void BM_Render_CityFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  sc::test::RobotCityDrive drive(STEELCITY_SOURCE_DIR "/content");
  if (!drive.error.empty()) {
    state.SkipWithError(drive.error.c_str());
    return;
  }
  if (auto* device = drive.GetWorld().GetService<sc::Device>()) {
    device->SetQualityLevel(kHighQuality);
  }
  sc::app::GlWindow window;
  std::string error;
  if (!window.Open("bench", kWidth, kHeight, false, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  sc::app::GlRenderer renderer;
  if (!renderer.Init(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  sc::app::SceneCollector collector;
  sc::app::DrawList list;
  int frame = 0;
  int64_t drawCalls = 0, items = 0;
  for (auto _ : state) {
    collector.Collect(drive.GetWorld(), list);
    renderer.Draw(list, kWidth, kHeight);
    state.PauseTiming();
    glFinish();
    drawCalls += renderer.DrawCalls();
    items += static_cast<int64_t>(list.items.size());
    drive.Step();
    if (++frame % 30 == 0) drive.Keep();
    state.ResumeTiming();
  }
  if (!list.shadows) state.SkipWithError("the frame drew without shadows");
  using benchmark::Counter;
  state.counters["draw_calls"] = Counter(static_cast<double>(drawCalls), Counter::kAvgIterations);
  state.counters["shapes"] = Counter(static_cast<double>(items), Counter::kAvgIterations);
}
BENCHMARK(BM_Render_CityFrame)->Unit(benchmark::kMicrosecond);

// The part of a frame that is this game's own code whatever the driver: walking the scene
// into a draw list and packing the instance stream. On a software GL the driver's share of
// BM_Render_CityFrame (vertex shading runs on the calling thread) hides it.
void BM_Render_CityCollect(benchmark::State& state) {
  sc::test::RobotCityDrive drive(STEELCITY_SOURCE_DIR "/content");
  if (!drive.error.empty()) {
    state.SkipWithError(drive.error.c_str());
    return;
  }
  sc::app::SceneCollector collector;
  sc::app::DrawList list;
  sc::app::InstanceBatch batch;
  int frame = 0;
  for (auto _ : state) {
    collector.Collect(drive.GetWorld(), list);
    batch.Pack(list.items);
    benchmark::DoNotOptimize(batch.Data().data());
    state.PauseTiming();
    drive.Step();
    if (++frame % 30 == 0) drive.Keep();
    state.ResumeTiming();
  }
  state.counters["shapes"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_Render_CityCollect)->Unit(benchmark::kMicrosecond);

}  // namespace
