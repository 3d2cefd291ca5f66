/*
 * Checks the geometry behind partly filled images: a radial fill yields a fan of points around a
 * hub, a linear fill a smaller rectangle. The radial tests measure the fan's area and where its
 * points lie; the linear test compares whole rectangles.
 */
#include "app/window/ui_fill.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sc::app {
namespace {

// Adds up the triangles between the hub fan[0] and each pair of neighbouring points. Taking each
// area without its sign makes either winding count alike; fewer than three points give 0.
float FanArea(const std::vector<Vec2>& fan) {
  float area = 0;
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
    area += 0.5f * std::fabs(a.x * b.y - a.y * b.x);
  }
  return area;
}

TEST(UiFill, RadialFillsCoverTheirShareOfTheImage) {
  const UiRect square{{10, 20}, {100, 100}};
  struct Row {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float share;  // of the rectangle's area
  } rows[] = {
      {FillMethod::Radial360, 0, true, 1, 1},
      {FillMethod::Radial360, 0, true, 0.25f, 0.25f},
      {FillMethod::Radial360, 2, false, 0.5f, 0.5f},
      {FillMethod::Radial360, 1, true, 0.125f, 0.125f},
      {FillMethod::Radial180, 0, true, 1, 1},
      {FillMethod::Radial180, 3, false, 0.5f, 0.5f},
      {FillMethod::Radial90, 0, true, 1, 1},
      {FillMethod::Radial90, 2, false, 0.5f, 0.5f},
      {FillMethod::Radial360, 0, true, 0, 0},
  };
  std::vector<Vec2> fan;
  for (const Row& r : rows) {
    RadialFillFan(square, r.method, r.origin, r.clockwise, r.amount, fan);
    EXPECT_NEAR(FanArea(fan), r.share * 10000, 1)
        << static_cast<int>(r.method) << " origin " << r.origin << " amount " << r.amount;
    // The right area could still come from misplaced points, so each one after the hub is also
    // held to the square, with 0.01 of slack for rounding.
    for (size_t i = 1; i < fan.size(); ++i) {
      EXPECT_TRUE(UiRect({9.99f, 19.99f}, {100.02f, 100.02f}).Contains(fan[i])) << "stays inside";
    }
  }
}

// A quarter of a clockwise 360 fill from the bottom covers the bottom-left quadrant: it
// sweeps from the bottom towards the left, as a clock hand does.
TEST(UiFill, ClockwiseSweepsTheWayAClockDoes) {
  const UiRect square{{0, 0}, {100, 100}};
  std::vector<Vec2> fan;
  RadialFillFan(square, FillMethod::Radial360, 0, true, 0.25f, fan);
  // An empty fan would pass the loop below without a single check.
  ASSERT_GE(fan.size(), 3u);
  for (size_t i = 1; i < fan.size(); ++i) {
    EXPECT_LE(fan[i].x, 50.01f);
    EXPECT_LE(fan[i].y, 50.01f);
  }
}

TEST(UiFill, LinearFillsShrinkFromTheFarSide) {
  const UiRect r{{0, 0}, {200, 50}};
  EXPECT_EQ(LinearFillRect(r, FillMethod::Horizontal, 0, 0.25f), (UiRect{{0, 0}, {50, 50}}));
  // Origin 1 keeps the right-hand end: a quarter of 200 is 50, so the rectangle starts at 200 - 50
  // = 150.
  EXPECT_EQ(LinearFillRect(r, FillMethod::Horizontal, 1, 0.25f), (UiRect{{150, 0}, {50, 50}}));
  EXPECT_EQ(LinearFillRect(r, FillMethod::Vertical, 1, 0.5f), (UiRect{{0, 25}, {200, 25}}));
  EXPECT_EQ(LinearFillRect(r, FillMethod::Vertical, 0, 2.0f), r) << "amounts clamp to 1";
}

}  // namespace
}  // namespace sc::app
