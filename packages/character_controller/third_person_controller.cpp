/*
 * Each physics tick turns the stored move input into a camera-relative direction, rotates the
 * object towards it and moves it by a step that a sphere sweep may shorten. SetMoveInput only
 * stores the input, so it can be called at any time between ticks. Fall runs last and reads the
 * position again, because the horizontal move has just changed it.
 */
#include "packages/character_controller/third_person_controller.h"

#include <cmath>

#include "engine/physics/physics_service.h"

namespace sc::pkg {

namespace {
constexpr float kWalkInputLimit = 0.5f;
constexpr float kRotationSpeedScale = 100;
constexpr float kSkin = 0.02f;  // m kept between the sphere and what it hit
}  // namespace

void ThirdPersonController::Start() { physics_ = PhysicsService::Find(GetWorld()); }

Vec3 ThirdPersonController::BlockedStep(Vec3 step) const {
  if (!physics_ || collisionRadius <= 0) return step;
  const SceneObject& self = Object();
  const uint32_t mask = ~(1u << self.Layer());
  Vec3 origin = self.Position() + Vec3::Up() * chestHeight;
  Vec3 moved;
  // The first pass goes straight and the second slides what is left; anything still blocked after
  // that is dropped.
  for (int pass = 0; pass < 2; ++pass) {
    float length = step.Length();
    if (length < 1e-6f) break;
    Vec3 dir = step / length;
    PhysicsHit hit;
    // Sweeping kSkin further than the step finds a wall just past its end, so the gap is kept
    // there too.
    if (!physics_->SphereCast(origin + moved, collisionRadius, dir, length + kSkin, mask, false,
                              hit)) {
      return moved + step;
    }
    // A hit at 0.05 m allows 0.03 m; one at 0.01 m allows none rather than a step backwards.
    float allowed = std::fmax(0.0f, hit.distance - kSkin);
    moved = moved + dir * allowed;
    // What is left slides along the wall, kept on the ground plane.
    Vec3 normal = ProjectOnPlane(hit.normal, Vec3::Up()).Normalized();
    Vec3 rest = dir * (length - allowed);
    // Removes the part that points into the wall: a rest of (0.3, 0, 0.4) against normal (0, 0,
    // -1) leaves (0.3, 0, 0).
    step = rest - normal * Dot(rest, normal);
  }
  return moved;
}

void ThirdPersonController::SetMoveInput(Vec2 input) {
  input.x = Clamp(input.x, -1.0f, 1.0f);
  input.y = Clamp(input.y, -1.0f, 1.0f);
  float length = input.Length();
  // Input (1, 1) becomes about (0.71, 0.71), so diagonals are no faster, while shorter input keeps
  // its length and scales the speed.
  input_ = length > 1 ? input / length : input;
}

Vec3 ThirdPersonController::MoveDirection() const {
  Vec3 forward = Vec3::Forward();
  if (SceneObject* cam = cameraTransform.Get()) {
    forward = ProjectOnPlane(cam->Forward(), Vec3::Up()).Normalized();
    // A camera looking straight up or down has no horizontal direction to follow.
    if (forward.LengthSquared() == 0) forward = Vec3::Forward();
  }
  Vec3 right = Cross(Vec3::Up(), forward);
  return forward * input_.y + right * input_.x;
}

void ThirdPersonController::FixedUpdate() {
  float dt = GetWorld().Time().FixedDeltaTime();
  if (dt <= 0) return;
  SceneObject& self = Object();
  Vec3 direction = MoveDirection();
  float amount = direction.Length();
  groundSpeed_ = 0;
  if (amount > 0) {
    bool walking = walkByDefault || (!sprint_ && amount <= kWalkInputLimit);
    groundSpeed_ = (walking ? walkSpeed : runSpeed) * amount;
    Vec3 heading = direction / amount;
    Quat facing = Quat::LookRotation(heading);
    // With the default of 10 and a 0.02 s tick this is 20 degrees.
    float maxTurn = freeMovementRotationSpeed * kRotationSpeedScale * dt;
    self.SetRotation(RotateTowards(self.Rotation(), facing, maxTurn));
    self.SetPosition(self.Position() + BlockedStep(heading * (groundSpeed_ * dt)));
  }
  Fall(dt);
}

void ThirdPersonController::Fall(float dt) {
  SceneObject& self = Object();
  Vec3 p = self.Position();
  if (p.y <= groundHeight && verticalVelocity_ <= 0) {
    grounded_ = true;
    verticalVelocity_ = 0;
    if (p.y < groundHeight) self.SetPosition({p.x, groundHeight, p.z});
    return;
  }
  grounded_ = false;
  verticalVelocity_ += (-9.81f + extraGravity) * dt;
  // Stops at the ground in the tick that reaches it; grounded_ turns true and the velocity clears
  // on the next tick.
  p.y = std::fmax(groundHeight, p.y + verticalVelocity_ * dt);
  self.SetPosition(p);
}

}  // namespace sc::pkg
