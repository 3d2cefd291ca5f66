// What the render benchmarks share: a frame of a scene drawn with shadows into an offscreen
// framebuffer (SDL's offscreen driver over EGL), and the game's own share of it (walking the
// scene into a draw list and packing the instance stream). The GPU's work and `step`, which
// moves the game on a frame, run outside the measured time, so the figures are the CPU side.
#pragma once

#include <functional>

#include <benchmark/benchmark.h>

#include "engine/core/core.h"

namespace sc::bench {

// Reports the counters draw_calls and shapes (per frame); fails the run when a frame drew
// without shadows.
void MeasureRenderFrame(benchmark::State& state, World& world, const std::function<void()>& step);
// Reports the counter shapes (of the last frame).
void MeasureCollect(benchmark::State& state, World& world, const std::function<void()>& step);

}  // namespace sc::bench
