/*
 * Computes which part of a rectangle a partial fill covers. Linear fills shrink one side; radial
 * fills go through SweepFor, which turns method, origin and direction into a pivot and signed
 * angles, and RayToEdge, which projects those angles onto the rectangle's border. Angles are in
 * degrees, with 0 along +x and growing counter-clockwise.
 */
#include "app/window/ui_fill.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sc::app {
namespace {

struct Sweep {
  Vec2 pivot;
  float startDeg;
  float sweepDeg;  // signed: negative runs clockwise
};

Sweep SweepFor(const UiRect& r, FillMethod method, int origin, bool clockwise, float amount) {
  Vec2 lo = r.min, hi = r.Max(), mid = r.Center();
  // Wraps any integer into 0..3, negatives included: -1 becomes 3 and 5 becomes 1.
  origin = ((origin % 4) + 4) % 4;
  Vec2 pivot = mid;
  // `facing` is the middle of the full sweep and `half` its reach to either side.
  float facing = 0, half = 180;
  if (method == FillMethod::Radial360) {
    const float facings[4] = {90, 180, 270, 0};  // bottom, right, top, left
    facing = facings[origin];
  } else if (method == FillMethod::Radial180) {
    const Vec2 pivots[4] = {{mid.x, lo.y}, {hi.x, mid.y}, {mid.x, hi.y}, {lo.x, mid.y}};
    const float facings[4] = {90, 180, 270, 0};
    pivot = pivots[origin];
    facing = facings[origin];
    half = 90;
  } else {
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const Vec2 pivots[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    const float facings[4] = {45, -45, 225, 135};
    pivot = pivots[origin];
    facing = facings[origin];
    half = 45;
  }
  float sweep = 2 * half * Clamp01(amount);
  // The start is one end of the full range. Radial360 from the bottom, clockwise at 0.25, starts
  // at 90 + 180 = 270, straight down, and sweeps -90 to 180, the left.
  return clockwise ? Sweep{pivot, facing + half, -sweep} : Sweep{pivot, facing - half, sweep};
}

// Where the ray from `p` (inside or on the rectangle) at `deg` leaves the rectangle.
Vec2 RayToEdge(const UiRect& r, Vec2 p, float deg) {
  float dx = std::cos(deg * kDeg2Rad), dy = std::sin(deg * kDeg2Rad);
  float t = 1e30f;
  // The nearest border in the ray's direction wins. Components close to zero are skipped to avoid
  // dividing by them. From the centre of a 100 × 100 square, 0 degrees gives t = 50, the middle of
  // the right edge.
  if (dx > 1e-6f) t = std::min(t, (r.Max().x - p.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.min.x - p.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.Max().y - p.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.min.y - p.y) / dy);
  if (t > 1e29f) t = 0;
  return {p.x + dx * t, p.y + dy * t};
}

}  // namespace

UiRect LinearFillRect(const UiRect& rect, FillMethod method, int origin, float amount) {
  float a = Clamp01(amount);
  UiRect out = rect;
  if (method == FillMethod::Horizontal) {
    out.size.x = rect.size.x * a;
    // Origin 1 keeps the far edge fixed: a width of 200 starting at 0 with amount 0.25 becomes 50
    // wide, starting at 150.
    if (origin == 1) out.min.x = rect.Max().x - out.size.x;
  } else {
    out.size.y = rect.size.y * a;
    if (origin == 1) out.min.y = rect.Max().y - out.size.y;
  }
  return out;
}

void RadialFillFan(const UiRect& rect, FillMethod method, int origin, bool clockwise, float amount,
                   std::vector<Vec2>& out) {
  out.clear();
  if (amount <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
  Sweep s = SweepFor(rect, method, origin, clockwise, amount);
  // Angles along the sweep: its ends, the rectangle's corners inside it, and enough steps
  // in between that the edge stays straight where the sweep crosses it.
  constexpr int kSteps = 48;
  float dir = s.sweepDeg < 0 ? -1.0f : 1.0f;
  float length = std::fabs(s.sweepDeg);
  // Room for the kSteps + 1 even steps and four corners. A new source of angles needs a larger
  // array.
  std::array<float, kSteps + 5> along{};  // degrees from the start, 0..length
  size_t count = 0;
  for (int i = 0; i <= kSteps; ++i) along[count++] = length * static_cast<float>(i) / kSteps;
  const Vec2 corners[4] = {
      rect.min, {rect.min.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.min.y}};
  for (const Vec2& c : corners) {
    Vec2 d = c - s.pivot;
    // For a corner pivot, one corner is the pivot itself and has no direction.
    if (d.Length() < 1e-6f) continue;
    float a = std::atan2(d.y, d.x) * kRad2Deg;
    // Distance travelled from the start in the sweep's direction. In a square filled clockwise
    // from 270, the bottom-left corner at -135 gives 405, wrapped to 45, and is kept if the sweep
    // is longer than that. Without it the fan would cut the corner off.
    float from = Repeat((a - s.startDeg) * dir, 360.0f);
    if (from > 0 && from < length) along[count++] = from;
  }
  // Sorts the filled part alone; unused zeros at the end would otherwise move to the front.
  std::sort(along.begin(), along.begin() + static_cast<std::ptrdiff_t>(count));
  out.push_back(s.pivot);
  for (size_t i = 0; i < count; ++i) {
    out.push_back(RayToEdge(rect, s.pivot, s.startDeg + dir * along[i]));
  }
}

}  // namespace sc::app
