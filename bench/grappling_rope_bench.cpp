// The grappling rope's frame: the spring advanced and every point of the line laid out along
// the wave, with the scene's segment count, against a plain loop writing the same points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/line_renderer.h"
#include "game/robot_city/abilities/grappling_hook.h"
#include "game/robot_city/abilities/grappling_rope.h"

namespace {

constexpr int kSegments = 100;  // the robot's ropes in "GamePlayNew"
constexpr float kFrame = 1.0f / 60;
const sc::Vec3 kHand{0.7f, 1.5f, 0.3f};
const sc::Vec3 kHookPoint{30, 1, -107};

void BM_Spring_Rope(benchmark::State& state) {
  sc::World world;
  sc::SceneObject& hand = world.CreateObject("Hand");
  hand.SetPosition(kHand);
  auto* hook = hand.AddComponent<sc::game::GrapplingHook>();
  hook->_handPos = &hand;
  hook->_hookPoint = kHookPoint;
  hook->isGrappling = true;
  auto* line = hand.AddComponent<sc::LineRenderer>();
  auto* rope = hand.AddComponent<sc::game::GrapplingRope>();
  rope->grapplingHook = hook;
  rope->lr = line;
  rope->quality = kSegments;
  rope->affectCurve = {{0, 0}, {0.5f, 1}, {1, 0}};
  int frame = 0;
  for (auto _ : state) {
    // A fresh shot every few seconds keeps the spring swinging, as in play.
    if (++frame % 240 == 0) line->SetPositionCount(0);
    rope->DrawRope(kFrame);
    benchmark::DoNotOptimize(line->positions.data());
  }
  state.counters["points"] = line->PositionCount();
}
BENCHMARK(BM_Spring_Rope);

void BM_Spring_Rope_Plain(benchmark::State& state) {
  std::vector<sc::Vec3> points(kSegments + 1);
  const sc::Vec3 up{0, 1, 0};
  float head = 0;
  for (auto _ : state) {
    head = head < 1 ? head + 0.01f : 0;
    const sc::Vec3 end = sc::Lerp(kHand, kHookPoint, head);
    const float wave = 0.5f * head;
    for (int i = 0; i <= kSegments; ++i) {
      float d = static_cast<float>(i) / kSegments;
      points[i] = sc::Lerp(kHand, end, d) + up * (wave * std::sin(d * 3 * sc::kPi));
    }
    benchmark::DoNotOptimize(points.data());
  }
  state.counters["points"] = static_cast<double>(points.size());
}
BENCHMARK(BM_Spring_Rope_Plain);

}  // namespace
