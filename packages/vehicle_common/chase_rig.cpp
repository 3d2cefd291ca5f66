/*
 * Places a camera behind a target from a yaw and a height that ease towards their wanted values
 * and persist between calls, so each camera needs its own rig.
 */
#include "packages/vehicle_common/chase_rig.h"

namespace sc::pkg {

void ChaseRig::Place(SceneObject& camera, const SceneObject& target, float wantedYaw, float dt,
                     bool snap) {
  float wantedHeight = target.Position().y + height;
  if (snap) {
    yaw_ = wantedYaw;
    height_ = wantedHeight;
  } else {
    // Easing the difference from DeltaAngle, limited to a share of 1, keeps a long frame from
    // overshooting.
    yaw_ += DeltaAngle(yaw_, wantedYaw) * Clamp01(rotationDamping * dt);
    height_ = Lerp(height_, wantedHeight, Clamp01(heightDamping * dt));
  }
  Vec3 position = target.Position() + Quat::Euler(0, yaw_, 0) * Vec3::Back() * distance;
  position.y = height_;
  camera.SetPosition(position);
  camera.LookAt(target.Position() + Vec3::Up() * lookHeight);
}

}  // namespace sc::pkg
