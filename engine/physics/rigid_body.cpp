/*
 * Connects a scene component to the simulated body named by id_. The setters for the public fields
 * store the value first and then hand the same value to the PhysicsWorld, so the scene's copy and
 * the live one change together. Velocities, forces and the sleep state have no field here and live
 * in the world alone. Moves take another path: they change the object's own transform and make no
 * physics call.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_service.h"

namespace sc {

// service_ is null for a component that no service took on, and then there is nothing to release.
RigidBody::~RigidBody() {
  if (service_) service_->ReleaseBody(*this);
}

// Looked up through the service on each call instead of being cached. It is null while service_ is
// null, so every caller tests the result.
PhysicsWorld* RigidBody::Physics() const { return service_ ? &service_->Physics() : nullptr; }

void RigidBody::SetMass(float kg) {
  mass = kg;
  if (PhysicsWorld* p = Physics()) p->SetMass(id_, kg);
}

void RigidBody::SetDrag(float value) {
  drag = value;
  if (PhysicsWorld* p = Physics()) p->SetDrag(id_, value);
}

void RigidBody::SetAngularDrag(float value) {
  angularDrag = value;
  if (PhysicsWorld* p = Physics()) p->SetAngularDrag(id_, value);
}

void RigidBody::SetFriction(float value) {
  friction = value;
  if (PhysicsWorld* p = Physics()) p->SetFriction(id_, value);
}

void RigidBody::SetUseGravity(bool use) {
  useGravity = use;
  if (PhysicsWorld* p = Physics()) p->SetUseGravity(id_, use);
}

void RigidBody::SetKinematic(bool kinematic) {
  isKinematic = kinematic;
  if (PhysicsWorld* p = Physics()) p->SetKinematic(id_, kinematic);
}

void RigidBody::SetInterpolate(bool value) {
  interpolate = value;
  if (PhysicsWorld* p = Physics()) p->SetInterpolate(id_, value);
}

void RigidBody::SetConstraints(int bits) {
  constraints = bits;
  if (PhysicsWorld* p = Physics()) p->SetConstraints(id_, static_cast<uint32_t>(bits));
}

// Zero is returned without a service too, so it does not prove that a body is at rest.
Vec3 RigidBody::Velocity() const {
  PhysicsWorld* p = Physics();
  return p ? p->GetVelocity(id_) : Vec3{};
}

// Nothing is stored here: without a service the value is dropped and Velocity() still gives zero.
void RigidBody::SetVelocity(Vec3 v) {
  if (PhysicsWorld* p = Physics()) p->SetVelocity(id_, v);
}

Vec3 RigidBody::AngularVelocity() const {
  PhysicsWorld* p = Physics();
  return p ? p->GetAngularVelocity(id_) : Vec3{};
}

void RigidBody::SetAngularVelocity(Vec3 w) {
  if (PhysicsWorld* p = Physics()) p->SetAngularVelocity(id_, w);
}

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
  PhysicsWorld* p = Physics();
  return p ? p->GetPointVelocity(id_, worldPoint) : Vec3{};
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (PhysicsWorld* p = Physics()) p->AddForce(id_, force, mode);
}

void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) {
  if (PhysicsWorld* p = Physics()) p->AddRelativeForce(id_, force, mode);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (PhysicsWorld* p = Physics()) p->AddForceAtPosition(id_, force, worldPoint, mode);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (PhysicsWorld* p = Physics()) p->AddTorque(id_, torque, mode);
}

void RigidBody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
  if (PhysicsWorld* p = Physics()) p->AddRelativeTorque(id_, torque, mode);
}

bool RigidBody::IsSleeping() const {
  PhysicsWorld* p = Physics();
  return p && p->IsSleeping(id_);
}

void RigidBody::WakeUp() {
  if (PhysicsWorld* p = Physics()) p->WakeUp(id_);
}

void RigidBody::Sleep() {
  if (PhysicsWorld* p = Physics()) p->Sleep(id_);
}

void RigidBody::MovePosition(Vec3 position) { Object().SetPosition(position); }

void RigidBody::MoveRotation(Quat rotation) { Object().SetRotation(rotation); }

}  // namespace sc
