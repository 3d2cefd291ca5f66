// Third-person character motion: walks and turns a character on flat ground from a 2D move
// input (x = strafe/turn, y = forward), relative to a camera's yaw when one is given.
//
// Motion is kinematic and runs on physics ticks: the controller writes its object's
// transform. Ground is the plane y = groundHeight; above it the character falls with gravity
// plus extraGravity. Someone must feed the move input (ThirdPersonInput does, every frame);
// it is kept until changed, so a frame's input moves the character from the next tick on,
// whatever order components run in.
#pragma once

#include "engine/core/core.h"

namespace sc {
class PhysicsService;
}

namespace sc::pkg {

class ThirdPersonController : public Component {
  SC_COMPONENT(ThirdPersonController, Component)
 public:
  // Ground speeds, m/s. Walking is used when walkByDefault is set or while sprint is off
  // and the input is small (|input| <= 0.5).
  float walkSpeed = 2;
  float runSpeed = 4;
  bool walkByDefault = false;
  // Turn rate towards the direction of travel, in degrees per second per unit (×100 so the
  // package's usual values of 5..20 stay readable: 10 turns 1000°/s).
  float freeMovementRotationSpeed = 10;
  // Extra vertical acceleration while airborne, m/s² (negative pulls down harder).
  float extraGravity = -4;
  // Stored for the animator. The stand-in has no clips, so motion keeps the same speeds.
  bool useRootMotion = false;
  // World y of the ground plane, m.
  float groundHeight = 0;
  // Optional: movement is relative to this object's yaw (the player camera).
  Ref<SceneObject> cameraTransform;
  // Solid colliders stop the character (it slides along them): a sphere of this radius at
  // chest height is swept ahead of each step. Colliders on the character's own layer and
  // triggers are passed through. Without a physics service nothing blocks.
  float collisionRadius = 0.35f;  // m
  float chestHeight = 1;          // m above the feet

  // -1..1 per axis, clamped to length 1.
  void SetMoveInput(Vec2 input);
  Vec2 MoveInput() const { return input_; }
  void SetSprint(bool sprint) { sprint_ = sprint; }
  bool IsGrounded() const { return grounded_; }
  // Speed along the ground this frame, m/s.
  float GroundSpeed() const { return groundSpeed_; }
  float VerticalVelocity() const { return verticalVelocity_; }

  void Start() override;
  void FixedUpdate() override;

  static void Describe(TypeBuilder<ThirdPersonController>& t) {
    SC_FIELD(t, walkSpeed);
    SC_FIELD(t, runSpeed);
    SC_FIELD(t, walkByDefault);
    SC_FIELD(t, freeMovementRotationSpeed);
    SC_FIELD(t, extraGravity);
    SC_FIELD(t, useRootMotion);
    SC_FIELD(t, groundHeight);
    SC_FIELD(t, cameraTransform);
    SC_FIELD(t, collisionRadius);
    SC_FIELD(t, chestHeight);
  }

 private:
  Vec3 MoveDirection() const;
  // How far the character gets along `step` before a solid collider, with one slide along it.
  Vec3 BlockedStep(Vec3 step) const;
  void Fall(float dt);

  PhysicsService* physics_ = nullptr;
  Vec2 input_;
  bool sprint_ = true;
  bool grounded_ = true;
  float groundSpeed_ = 0;
  float verticalVelocity_ = 0;
};

}  // namespace sc::pkg
