// One frame of a team deathmatch as the window draws it: sixteen soldiers (each a jointed
// figure of some twenty parts with its gun in hand) in the yard, and the game's own share of
// it (render_measure.h).
#include <benchmark/benchmark.h>

#include "bench/render_measure.h"
#include "tests/support/shooter_match.h"

namespace {

void RunShooter(benchmark::State& state, bool draw) {
  sc::test::ShooterMatch match(STEELCITY_SOURCE_DIR "/content");
  if (!match.error.empty()) {
    state.SkipWithError(match.error.c_str());
    return;
  }
  auto step = [&] { match.runtime->Step(sc::test::ShooterMatch::kFrame); };
  sc::World& world = match.runtime->GetWorld();
  if (draw) {
    sc::bench::MeasureRenderFrame(state, world, step);
  } else {
    sc::bench::MeasureCollect(state, world, step);
  }
}

void BM_Render_ShooterFrame(benchmark::State& state) { RunShooter(state, true); }
BENCHMARK(BM_Render_ShooterFrame)->Unit(benchmark::kMicrosecond);

void BM_Render_ShooterCollect(benchmark::State& state) { RunShooter(state, false); }
BENCHMARK(BM_Render_ShooterCollect)->Unit(benchmark::kMicrosecond);

}  // namespace
