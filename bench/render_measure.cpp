/*
 * Times a world's frame in two ways with one pattern: collect the world into a draw list, consume
 * the list, then stop the clock and call step. One path hands the list to a GL renderer; the other
 * packs it into an instance batch and needs no window. The first timed frame shows the world as
 * the caller passed it.
 */
#include "bench/render_measure.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/window/draw_list.h"
#include "app/window/gl_renderer.h"
#include "app/window/gl_window.h"
#include "app/window/instance_batch.h"
#include "app/window/scene_collect.h"
#include "engine/platform/device.h"

namespace sc::bench {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kHighQuality = 3;

}  // namespace

void MeasureRenderFrame(benchmark::State& state, World& world, const std::function<void()>& step) {
  // The final 0 keeps a driver already set in the environment. This has to come before the window
  // opens.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (auto* device = world.GetService<Device>()) device->SetQualityLevel(kHighQuality);
  app::GlWindow window;
  std::string error;
  if (!window.Open("bench", kWidth, kHeight, false, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  app::GlRenderer renderer;
  if (!renderer.Init(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  app::SceneCollector collector;
  app::DrawList list;
  int64_t drawCalls = 0, items = 0;
  for (auto _ : state) {
    collector.Collect(world, list);
    renderer.Draw(list, kWidth, kHeight);
    state.PauseTiming();
    // Waits out this frame's GL work while the clock is stopped, so it can't spill into the next
    // timed frame.
    glFinish();
    drawCalls += renderer.DrawCalls();
    items += static_cast<int64_t>(list.items.size());
    step();
    state.ResumeTiming();
  }
  if (!list.shadows) state.SkipWithError("the frame drew without shadows");
  using benchmark::Counter;
  // The sum is divided by the iterations: 300 calls over 3 frames report 100.
  state.counters["draw_calls"] = Counter(static_cast<double>(drawCalls), Counter::kAvgIterations);
  state.counters["shapes"] = Counter(static_cast<double>(items), Counter::kAvgIterations);
}

void MeasureCollect(benchmark::State& state, World& world, const std::function<void()>& step) {
  app::SceneCollector collector;
  app::DrawList list;
  app::InstanceBatch batch;
  for (auto _ : state) {
    collector.Collect(world, list);
    batch.Pack(list.items);
    benchmark::DoNotOptimize(batch.Data().data());
    state.PauseTiming();
    step();
    state.ResumeTiming();
  }
  state.counters["shapes"] = static_cast<double>(list.items.size());
}

}  // namespace sc::bench
