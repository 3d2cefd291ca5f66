#include "game/robot_city/abilities/grappling_rope.h"

#include <algorithm>
#include <cmath>

#include "game/robot_city/abilities/grappling_hook.h"

namespace sc::game {

float GrapplingRope::Affect(float d) const {
  if (affectCurve.empty()) return 1;
  if (d <= affectCurve.front().x) return affectCurve.front().y;
  for (size_t i = 1; i < affectCurve.size(); ++i) {
    const sc::Vec2 a = affectCurve[i - 1];
    const sc::Vec2 b = affectCurve[i];
    if (d > b.x) continue;
    float span = b.x - a.x;
    return span > 0 ? sc::LerpUnclamped(a.y, b.y, (d - a.x) / span) : b.y;
  }
  return affectCurve.back().y;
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
  const int segments = std::max(quality, 1);
  if (lr->PositionCount() == 0) {
    spring.SetVelocity(velocity);
    lr->SetPositionCount(segments + 1);
  }
  spring.SetDamper(damper);
  spring.SetStrength(strength);
  spring.Update(dt);

  const sc::Vec3 hand = HandPosition();
  const sc::Vec3 hookPoint = grapplingHook->GetGrapplePoint();
  const sc::Vec3 toHook = hookPoint - hand;
  const sc::Vec3 up =
      toHook.Length() > 0 ? sc::Quat::LookRotation(toHook) * sc::Vec3::Up() : sc::Vec3::Up();
  currentGrapplePosition =
      sc::Lerp(currentGrapplePosition, hookPoint, sc::Clamp01(kCatchUpRate * dt));

  const float wave = waveHeight * spring.Value();
  for (int i = 0; i <= segments; ++i) {
    float d = static_cast<float>(i) / static_cast<float>(segments);
    sc::Vec3 offset = up * (wave * std::sin(d * waveCount * sc::kPi) * Affect(d));
    lr->positions[i] = sc::Lerp(hand, currentGrapplePosition, d) + offset;
  }
}

}  // namespace sc::game
