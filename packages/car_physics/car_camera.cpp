/*
 * Places the camera behind the car, either eased once per frame or snapped at once. `yaw_` and
 * `height_` carry the eased state between frames, and a snap overwrites both so that no old angle
 * lingers.
 */
#include "packages/car_physics/car_camera.h"

namespace sc::pkg {

void CarCamera::SetTarget(CarController* car) {
  playerCar = car;
  Place(0, true);
}

void CarCamera::OnEnable() { Place(0, true); }

void CarCamera::LateUpdate() { Place(GetWorld().Time().DeltaTime(), false); }

void CarCamera::Place(float dt, bool snap) {
  CarController* car = playerCar.Get();
  if (!car) return;
  SceneObject& target = car->Object();
  float wantedYaw = target.EulerAngles().y;
  float wantedHeight = target.Position().y + height;
  if (snap) {
    yaw_ = wantedYaw;
    height_ = wantedHeight;
  } else {
    // At 0.02 s a frame turns 3 × 0.02 = 6% of the remaining angle; the clamp stops a long frame
    // from overshooting.
    yaw_ += DeltaAngle(yaw_, wantedYaw) * Clamp01(rotationDamping * dt);
    height_ = Lerp(height_, wantedHeight, heightDamping * dt);
  }
  Vec3 behind = Quat::Euler(0, yaw_, 0) * Vec3::Back() * distance;
  Vec3 position = target.Position() + behind;
  position.y = height_;
  SceneObject& self = Object();
  self.SetPosition(position);
  self.LookAt(target.Position() + Vec3::Up() * lookHeight);
}

}  // namespace sc::pkg
