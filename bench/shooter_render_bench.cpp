// One frame of a team deathmatch as the window draws it: sixteen soldiers (each a jointed
// figure of some twenty parts with its gun in hand) in the yard, collected into a draw list
// and drawn with shadows into an offscreen framebuffer. As in the city's frame, the GPU's own
// work is waited for outside the measured time: the figure is the CPU side of a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/window/draw_list.h"
#include "app/window/gl_renderer.h"
#include "app/window/gl_window.h"
#include "app/window/instance_batch.h"
#include "app/window/scene_collect.h"
#include "engine/platform/device.h"
#include "tests/support/shooter_match.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kHighQuality = 3;

void BM_Render_ShooterFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  sc::test::ShooterMatch match(STEELCITY_SOURCE_DIR "/content");
  if (!match.error.empty()) {
    state.SkipWithError(match.error.c_str());
    return;
  }
  sc::World& world = match.runtime->GetWorld();
  if (auto* device = world.GetService<sc::Device>()) device->SetQualityLevel(kHighQuality);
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
  int64_t drawCalls = 0, items = 0;
  for (auto _ : state) {
    collector.Collect(world, list);
    renderer.Draw(list, kWidth, kHeight);
    state.PauseTiming();
    glFinish();
    drawCalls += renderer.DrawCalls();
    items += static_cast<int64_t>(list.items.size());
    match.runtime->Step(sc::test::ShooterMatch::kFrame);
    state.ResumeTiming();
  }
  using benchmark::Counter;
  state.counters["draw_calls"] = Counter(static_cast<double>(drawCalls), Counter::kAvgIterations);
  state.counters["shapes"] = Counter(static_cast<double>(items), Counter::kAvgIterations);
}
BENCHMARK(BM_Render_ShooterFrame)->Unit(benchmark::kMicrosecond);

// The game's own share of that frame, whatever the driver: walking the match into a draw
// list and packing the instance stream.
void BM_Render_ShooterCollect(benchmark::State& state) {
  sc::test::ShooterMatch match(STEELCITY_SOURCE_DIR "/content");
  if (!match.error.empty()) {
    state.SkipWithError(match.error.c_str());
    return;
  }
  sc::app::SceneCollector collector;
  sc::app::DrawList list;
  sc::app::InstanceBatch batch;
  for (auto _ : state) {
    collector.Collect(match.runtime->GetWorld(), list);
    batch.Pack(list.items);
    benchmark::DoNotOptimize(batch.Data().data());
    state.PauseTiming();
    match.runtime->Step(sc::test::ShooterMatch::kFrame);
    state.ResumeTiming();
  }
  state.counters["shapes"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_Render_ShooterCollect)->Unit(benchmark::kMicrosecond);

}  // namespace
