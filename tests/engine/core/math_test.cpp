/*
 * Checks the vector, scalar and quaternion helpers on small hand-worked values. The cases lean
 * towards the edges: zero-length input, factors beyond 1, negative operands and angles that pass
 * 360 degrees.
 */
#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace sc {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Math, VectorsTable) {
  EXPECT_EQ(Vec3(0, 0, 0).Normalized(), Vec3::Zero());
  // A length this close to zero counts as zero, which avoids blowing rounding noise up into a
  // direction.
  EXPECT_EQ(Vec3(0.000001f, 0, 0).Normalized(), Vec3::Zero());
  ExpectNear(Vec3(3, 0, 4).Normalized(), {0.6f, 0, 0.8f});
  EXPECT_FLOAT_EQ(Distance({1, 1, 1}, {1, 4, 5}), 5);
  EXPECT_EQ(Cross(Vec3::Right(), Vec3::Up()), Vec3::Forward());
  EXPECT_NEAR(Angle(Vec3::Forward(), Vec3::Right()), 90, 1e-4);
  EXPECT_EQ(Angle(Vec3::Zero(), Vec3::Right()), 0);
  ExpectNear(MoveTowards(Vec3{0, 0, 0}, Vec3{10, 0, 0}, 3), {3, 0, 0});
  // The step limit of 3 exceeds the distance of 1, so the result stops at the target. Lerp below
  // likewise holds its factor of 2 at 1.
  ExpectNear(MoveTowards(Vec3{0, 0, 0}, Vec3{1, 0, 0}, 3), {1, 0, 0});
  ExpectNear(Lerp(Vec3{0, 0, 0}, Vec3{10, 0, 0}, 2), {10, 0, 0});
}

TEST(Math, ScalarsTable) {
  EXPECT_EQ(Clamp01(-2.0f), 0);
  EXPECT_EQ(Clamp(5, 0, 3), 3);
  EXPECT_FLOAT_EQ(Mod(-7.0f, 3.0f), -1.0f);  // sign of the dividend
  EXPECT_FLOAT_EQ(Mod(7.5f, 60.0f), 7.5f);
  EXPECT_EQ(FloorToInt(-0.5f), -1);
  EXPECT_EQ(RoundToIntHalfEven(2.5f), 2);
  EXPECT_EQ(RoundToIntHalfEven(3.5f), 4);
  EXPECT_EQ(RoundToIntHalfEven(-2.5f), -2);
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, -10.0f, 4.0f), -4.0f);
  // The shorter signed way round: from 350 to 10 is +20, not -340.
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Math, QuaternionsEulerRoundTripAndRotation) {
  struct Row {
    Vec3 euler;
  } rows[] = {{{0, 90, 0}}, {{30, 45, 0}}, {{10, 200, 30}}, {{0, 0, 270}}, {{-20, 10, 5}}};
  for (const Row& r : rows) {
    Quat q = Quat::Euler(r.euler);
    // Rotations are compared, not the angles, since different angles can name the same one: -20
    // and 340 degrees, for example.
    Quat back = Quat::Euler(q.EulerAngles());
    EXPECT_NEAR(Angle(q, back), 0, 0.05) << r.euler.x << "," << r.euler.y << "," << r.euler.z;
  }
  ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
  ExpectNear(Quat::Euler(-90, 0, 0) * Vec3::Forward(), Vec3::Up());
  ExpectNear(Quat::LookRotation({1, 0, 0}) * Vec3::Forward(), {1, 0, 0});
  // A zero vector has no direction, so identity is the defined answer.
  EXPECT_EQ(Quat::LookRotation(Vec3::Zero()), Quat::Identity());
  Quat half = Slerp(Quat::Identity(), Quat::Euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(half.EulerAngles().y, 45, 1e-3);
}

}  // namespace
}  // namespace sc
