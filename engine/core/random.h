// The run's pseudo-random numbers: one seedable generator, owned by the World.
// The generator is PCG32 (64-bit state, 32-bit output) written out here, and every draw is
// built from its integers with exact float arithmetic and no library distributions, so one
// seed gives the same sequence on every machine and compiler. Not for anything secret.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace sc {

class Random {
 public:
  static constexpr std::uint64_t kDefaultSeed = 0;

  Random() { Seed(kDefaultSeed); }
  explicit Random(std::uint64_t seed) { Seed(seed); }

  // Restarts the sequence; the same seed always gives the same draws.
  void Seed(std::uint64_t seed);

  // The next raw 32-bit output; every other draw is made of these.
  std::uint32_t NextUInt();

  // Uniform in [minInclusive, maxExclusive), without modulo bias. max <= min returns min.
  int Range(int minInclusive, int maxExclusive);
  // Uniform between the bounds, both included; the bounds may come in either order.
  float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1], both ends included, on a grid of 2^24 - 1 steps.
  float Value();
  // Uniform inside the ball of radius 1 (the surface included).
  Vec3 InsideUnitSphere();
  // Uniform inside the disc of radius 1 (the edge included).
  Vec2 InsideUnitCircle();

  // The whole generator state, for determinism hashes and checks.
  std::uint64_t State() const { return state_; }

 private:
  float Signed() { return Value() * 2.0f - 1.0f; }

  std::uint64_t state_ = 0;
};

}  // namespace sc
