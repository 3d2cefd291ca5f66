#include "packages/vehicle_common/ground_drive.h"

namespace sc::pkg {

void DriveOnGround(SceneObject& self, RigidBody* body, float speed, float yawRateDeg, float dt) {
  Vec3 heading = self.Forward();
  heading.y = 0;
  heading = heading.Normalized();
  if (body && !body->isKinematic && body->IsActiveAndEnabled()) {
    // A vehicle at rest is left alone so its body can fall asleep.
    if (speed == 0 && yawRateDeg == 0) return;
    Vec3 v = body->Velocity();
    body->SetVelocity(heading * speed + Vec3{0, v.y, 0});
    body->SetAngularVelocity({0, yawRateDeg * kDeg2Rad, 0});
    return;
  }
  if (yawRateDeg != 0) self.Rotate({0, yawRateDeg * dt, 0}, Space::World);
  if (speed != 0) self.SetPosition(self.Position() + heading * (speed * dt));
}

}  // namespace sc::pkg
