// One frame of a team deathmatch with 16 AI shooters firing: hit scans, steering, the
// crosshair's ray, the clocks and the HUD.
#include <benchmark/benchmark.h>

#include "tests/support/shooter_match.h"

namespace {

void BM_Shooter_Frame(benchmark::State& state) {
  sc::test::ShooterMatch match(STEELCITY_SOURCE_DIR "/content");
  if (!match.error.empty()) {
    state.SkipWithError(match.error.c_str());
    return;
  }
  for (auto _ : state) match.runtime->Step(sc::test::ShooterMatch::kFrame);
  int fighting = 0;
  for (sc::pkg::AIShooter* bot : match.Bots()) fighting += bot->Target() ? 1 : 0;
  state.counters["shooters"] = static_cast<double>(match.Bots().size());
  state.counters["fighting"] = fighting;
}
BENCHMARK(BM_Shooter_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
