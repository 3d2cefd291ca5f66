/*
 * Draws a rope that shoots out, waves and settles straight. LateUpdate picks the path: DrawRope
 * while the hook is grappling, Slack otherwise. The two talk through the line's point count, where
 * zero means no shot is under way and makes the next DrawRope kick the spring and shape the wave.
 */
#include "game/robot_city/abilities/grappling_rope.h"

#include <algorithm>
#include <cmath>

#include "game/robot_city/abilities/grappling_hook.h"

namespace sc::game {

float GrapplingRope::Affect(float d) const {
  size_t key = 0;
  return AffectFrom(d, key);
}

// Keys must be sorted by x, and a carried key suits only a d that does not fall. With keys (0,0),
// (0.5,1), (1,0), d = 0.75 moves key to 1 and gives 1 + (0 - 1) * 0.5 = 0.5.
float GrapplingRope::AffectFrom(float d, size_t& key) const {
  const size_t n = affectCurve.size();
  if (n == 0) return 1;
  if (d <= affectCurve[0].x) return affectCurve[0].y;
  while (key + 1 < n && d > affectCurve[key + 1].x) ++key;
  if (key + 1 >= n) return affectCurve[n - 1].y;
  const sc::Vec2 a = affectCurve[key];
  const sc::Vec2 b = affectCurve[key + 1];
  const float span = b.x - a.x;
  return span > 0 ? sc::LerpUnclamped(a.y, b.y, (d - a.x) / span) : b.y;
}

void GrapplingRope::ShapeWave(int segments) {
  // The points run from the hand out, so the curve is walked once, key by key.
  wave_.resize(static_cast<size_t>(segments) + 1);
  size_t key = 0;
  for (int i = 0; i <= segments; ++i) {
    const float d = static_cast<float>(i) / static_cast<float>(segments);
    // Each unit of waveCount is half a wave, so a whole number brings the sine back to about 0 at
    // the hook end.
    wave_[i] = std::sin(d * waveCount * sc::kPi) * AffectFrom(d, key);
  }
}

sc::Vec3 GrapplingRope::HandPosition() const {
  const GrapplingHook* hook = grapplingHook.Get();
  if (hook && hook->_handPos) return hook->_handPos->Position();
  return Object().Position();
}

void GrapplingRope::LateUpdate() {
  if (grapplingHook && grapplingHook->IsGrappling()) {
    DrawRope(GetWorld().Time().DeltaTime());
  } else {
    Slack();
  }
}

void GrapplingRope::Slack() {
  currentGrapplePosition = HandPosition();
  spring.SetVelocity(0);
  spring.SetValue(0);
  if (lr && lr->PositionCount() > 0) lr->SetPositionCount(0);
}

void GrapplingRope::DrawRope(float dt) {
  if (!lr || !grapplingHook) return;
  // At least one segment, because the segment count is a divisor below and in ShapeWave.
  const int segments = std::max(quality, 1);
  if (lr->PositionCount() == 0) {
    spring.SetVelocity(velocity);
    lr->SetPositionCount(segments + 1);
    ShapeWave(segments);
  }
  spring.SetDamper(damper);
  spring.SetStrength(strength);
  spring.Update(dt);

  const sc::Vec3 hand = HandPosition();
  const sc::Vec3 hookPoint = grapplingHook->GetGrapplePoint();
  const sc::Vec3 toHook = hookPoint - hand;
  const sc::Vec3 up =
      toHook.Length() > 0 ? sc::Quat::LookRotation(toHook) * sc::Vec3::Up() : sc::Vec3::Up();
  // At 60 frames a second the tip covers 12 / 60 = 0.2 of the remaining gap per frame; the clamp
  // stops it overshooting when a frame is longer than 1/12 s.
  currentGrapplePosition =
      sc::Lerp(currentGrapplePosition, hookPoint, sc::Clamp01(kCatchUpRate * dt));

  const float wave = waveHeight * spring.Value();
  const float step = 1.0f / static_cast<float>(segments);
  const sc::Vec3 span = currentGrapplePosition - hand;
  std::vector<sc::Vec3>& points = lr->positions;
  for (int i = 0; i <= segments; ++i) {
    points[i] = hand + span * (static_cast<float>(i) * step) + up * (wave * wave_[i]);
  }
}

}  // namespace sc::game
