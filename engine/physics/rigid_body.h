// RigidBody: puts its object under physics. A dynamic body's transform is written by the
// physics service after every tick; a kinematic one follows its transform (set it, or use
// MovePosition/MoveRotation) and pushes dynamic bodies out of its way. Colliders on the
// object and its children (down to the next RigidBody) make up its shape.
//
// Scene fields are read when the body goes live; at run time use the setters. Calls made
// before the body first goes live only store their values (forces are dropped).
#pragma once

#include "engine/core/core.h"
#include "engine/physics/physics_types.h"

namespace sc {

class PhysicsService;
class PhysicsWorld;

class RigidBody : public Component {
  SC_COMPONENT(RigidBody, Component)
 public:
  ~RigidBody() override;

  float mass = 1;            // kg
  float drag = 0;            // 1/s, velocity *= 1 / (1 + drag * dt) per tick
  float angularDrag = 0.05f;
  float friction = 0.6f;  // 0..1 against what the body touches
  bool useGravity = true;
  bool isKinematic = false;
  bool interpolate = false;  // kept for the renderer; the simulation ignores it
  int constraints = 0;       // BodyConstraints bits (freeze position/rotation per axis)

  void SetMass(float kg);
  void SetDrag(float value);
  void SetAngularDrag(float value);
  void SetFriction(float value);
  void SetUseGravity(bool use);
  void SetKinematic(bool kinematic);
  void SetInterpolate(bool value);
  void SetConstraints(int bits);

  // m/s and rad/s, world axes.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 v);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 w);
  Vec3 PointVelocity(Vec3 worldPoint) const;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  // Moves the object now; the body follows at the next tick (a kinematic body sweeps there,
  // pushing what is in the way; a dynamic one is placed there).
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  // The handle in the physics world (invalid until the body first goes live).
  BodyId Id() const { return id_; }

  static void Describe(TypeBuilder<RigidBody>& t) {
    SC_FIELD(t, mass);
    SC_FIELD(t, drag);
    SC_FIELD(t, angularDrag);
    SC_FIELD(t, friction);
    SC_FIELD(t, useGravity);
    SC_FIELD(t, isKinematic);
    SC_FIELD(t, interpolate);
    SC_FIELD(t, constraints);
    SC_OP(t, WakeUp);
    SC_OP(t, Sleep);
  }

 private:
  friend class PhysicsService;
  PhysicsWorld* Physics() const;

  PhysicsService* service_ = nullptr;
  BodyId id_;
  int liveIndex_ = -1;
  // The object pose last exchanged with the physics world, to notice moves by game code.
  Vec3 syncedPosition_;
  Quat syncedRotation_;
};

}  // namespace sc
