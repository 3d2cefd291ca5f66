/*
 * Pins a seeded random generator from its raw 32-bit stream up to the draws built on it: integers,
 * floats, and points in a ball and a disc. Each test makes its own generator from a constant seed,
 * so a run repeats exactly and the statistical limits cannot fail by chance on one run and pass on
 * the next. Integer ranges leave out their maximum, while float ranges may return either bound.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>

namespace sc {
namespace {

// The published first outputs of the reference PCG32 demo for seed 42: a changed constant or
// shift shows here, before it changes every recorded determinism hash.
TEST(Random, MatchesTheReferenceGenerator) {
  Random rng(42);
  const std::uint32_t expected[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                    0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
  for (std::uint32_t e : expected) EXPECT_EQ(rng.NextUInt(), e);
}

TEST(Random, SameSeedGivesTheSameSequence) {
  Random a(1234);
  Random b(99);
  b.Seed(1234);
  // Seeding again must replace all state left from seed 99, or the two sequences below would drift
  // apart.
  EXPECT_EQ(a.State(), b.State());
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(a.Range(0, 100), b.Range(0, 100));
    ASSERT_EQ(a.Value(), b.Value());
    const Vec3 pa = a.InsideUnitSphere();
    const Vec3 pb = b.InsideUnitSphere();
    ASSERT_EQ(pa, pb);
  }
  EXPECT_EQ(a.State(), b.State());

  Random other(1235);
  Random again(1234);
  int same = 0;
  // Neighbouring seeds must give unrelated streams. Two independent 32-bit streams hardly ever
  // agree at the same position, so the limit of 3 in 100 leaves ample room for chance.
  for (int i = 0; i < 100; ++i) same += other.NextUInt() == again.NextUInt() ? 1 : 0;
  EXPECT_LT(same, 3);

  const std::uint64_t before = a.State();
  a.NextUInt();
  EXPECT_NE(a.State(), before);
}

TEST(Random, IntRangeStaysInsideItsBounds) {
  struct Row {
    int min, max;
  };
  const Row rows[] = {
      {0, 3}, {-5, 5}, {7, 8}, {-1, 0}, {INT_MIN, INT_MAX}, {0, INT_MAX}, {INT_MIN, INT_MIN + 2}};
  Random rng(7);
  for (const Row& row : rows) {
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i) {
      const int v = rng.Range(row.min, row.max);
      ASSERT_GE(v, row.min) << row.min << ".." << row.max;
      ASSERT_LT(v, row.max) << row.min << ".." << row.max;
      // The cap keeps the set small for huge ranges. The widest range checked for completeness is
      // -5..5 with 10 values, well under it.
      if (seen.size() < 64) seen.insert(v);
    }
    // Widened before subtracting: INT_MAX - INT_MIN is 4294967295, which overflows an int.
    const long long width = static_cast<long long>(row.max) - row.min;
    if (width <= 16) {
      EXPECT_EQ(static_cast<long long>(seen.size()), width) << "every value turns up";
    }
  }
}

TEST(Random, EmptyOrInvertedIntRangeGivesItsMinimum) {
  Random rng(3);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(7, 3), 7);
    EXPECT_EQ(rng.Range(INT_MAX, INT_MIN), INT_MAX);
  }
}

TEST(Random, FloatDrawsStayInsideClosedBounds) {
  Random rng(11);
  // Each starts at the opposite end, so real draws replace both.
  float lowest = 1, highest = 0;
  double sum = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const float v = rng.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = v < lowest ? v : lowest;
    highest = v > highest ? v : highest;
    sum += v;

    const float r = rng.Range(-2.5f, 4.0f);
    ASSERT_GE(r, -2.5f);
    ASSERT_LE(r, 4.0f);
    // Float bounds may come in either order, unlike integer ones, where an inverted range
    // collapses to its first argument.
    const float flipped = rng.Range(1.0f, -1.0f);
    ASSERT_GE(flipped, -1.0f);
    ASSERT_LE(flipped, 1.0f);
    ASSERT_EQ(rng.Range(2.0f, 2.0f), 2.0f);
  }
  // Of 20000 uniform draws about 20 fall below 0.001 and about 20 above 0.999, so both ends are
  // expected to be reached.
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
  EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(Random, UnitSphereAndCirclePointsLieInside) {
  Random rng(5);
  float farthest = 0;
  int octants[8] = {};
  for (int i = 0; i < 5000; ++i) {
    const Vec3 p = rng.InsideUnitSphere();
    ASSERT_LE(p.LengthSquared(), 1.0f);
    farthest = p.LengthSquared() > farthest ? p.LengthSquared() : farthest;
    // The three signs form a bit index: negative x and z with positive y gives 1 + 4 = 5.
    ++octants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0) + (p.z < 0 ? 4 : 0)];

    const Vec2 q = rng.InsideUnitCircle();
    ASSERT_LE(Dot(q, q), 1.0f);
  }
  // A squared length above 0.99 means the outer 1.5 % of the volume, where about 75 of 5000
  // uniform points belong.
  EXPECT_GT(farthest, 0.99f);
  // A uniform ball puts an eighth of its points in each octant (625 of 5000).
  for (int count : octants) EXPECT_NEAR(count, 625, 100);
}

}  // namespace
}  // namespace sc
