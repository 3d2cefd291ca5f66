#include "engine/core/random.h"

namespace sc {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// The stream of the reference PCG32 demo (pcg32_srandom(seed, 54)), so its published
// outputs can check this generator.
constexpr std::uint64_t kIncrement = (54ULL << 1) | 1ULL;
constexpr float kValueSteps = 16777215.0f;  // 2^24 - 1: every step is an exact float

}  // namespace

void Random::Seed(std::uint64_t seed) {
  state_ = 0;
  NextUInt();
  state_ += seed;
  NextUInt();
}

std::uint32_t Random::NextUInt() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rotation = static_cast<std::uint32_t>(old >> 59U);
  return (xorShifted >> rotation) | (xorShifted << ((0U - rotation) & 31U));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) -
                                               static_cast<std::int64_t>(minInclusive));
  // Multiply-and-shift with rejection of the few low products that would favour some values.
  std::uint64_t product = std::uint64_t{NextUInt()} * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const std::uint32_t threshold = (0U - span) % span;
    while (low < threshold) {
      product = std::uint64_t{NextUInt()} * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                          static_cast<std::int64_t>(product >> 32U));
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float t = Value();
  const float v = minInclusive + (maxInclusive - minInclusive) * t;
  // Rounding can step a hair past the far bound; the promise is the closed interval.
  const float lo = minInclusive < maxInclusive ? minInclusive : maxInclusive;
  const float hi = minInclusive < maxInclusive ? maxInclusive : minInclusive;
  return Clamp(v, lo, hi);
}

float Random::Value() { return static_cast<float>(NextUInt() >> 8U) / kValueSteps; }

// Rejection sampling needs only products and sums, which round the same everywhere; a
// direction-and-radius draw would depend on each machine's sqrt, sin and cbrt.
Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 p{Signed(), Signed(), Signed()};
    if (p.LengthSquared() <= 1.0f) return p;
  }
}

Vec2 Random::InsideUnitCircle() {
  while (true) {
    const Vec2 p{Signed(), Signed()};
    if (Dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace sc
