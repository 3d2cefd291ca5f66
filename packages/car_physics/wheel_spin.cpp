#include "packages/car_physics/wheel_spin.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace sc::pkg {
namespace {

constexpr float kRadToDeg = 57.2957795f;
constexpr float kSteerFollow = 12;  // 1/s: how fast the wheel follows the steering input

}  // namespace

SceneObject* WheelSpin::Body() const {
  if (car) return &car->Object();
  return Object().Parent();
}

void WheelSpin::Start() {
  if (!car) car = Object().GetComponentInParent<CarController>();
  rest_ = Object().LocalRotation();
  if (SceneObject* body = Body()) lastPosition_ = body->Position();
  started_ = true;
}

void WheelSpin::LateUpdate() {
  if (!started_) Start();
  SceneObject* body = Body();
  const float dt = GetWorld().Time().DeltaTime();
  if (!body) return;
  const Vec3 now = body->Position();
  const float ahead = Dot(now - lastPosition_, body->Forward());
  lastPosition_ = now;
  if (dt <= 0) return;
  if (radius > 0) roll_ = std::fmod(roll_ + ahead / radius * kRadToDeg + 360.0f, 360.0f);
  const float wanted =
      steers && car ? Clamp(car->inputs.steer, -1.0f, 1.0f) * car->maxSteerAngle : 0;
  steer_ += (wanted - steer_) * std::fmin(1.0f, kSteerFollow * dt);
  // Steer about the car's up, then the rest pose, then roll about the axle.
  Object().SetLocalRotation(Quat::Euler(0, steer_, 0) * rest_ * Quat::AngleAxis(roll_, Vec3::Up()));
}

}  // namespace sc::pkg
