// PhysicsWorld: body poses, velocities, forces and sleep.
#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"

namespace sc {

namespace {

// The world inertia tensor, also for bodies whose rotation is frozen (their inverse is 0).
btMatrix3x3 WorldInertia(const btRigidBody& rb) {
  const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
  // scaled() multiplies the columns of the basis by the local inertia, so the product is R *
  // diag(I) * R^T. For I = (1, 2, 3) and a quarter turn about y this gives diag(3, 2, 1).
  return basis.scaled(rb.getLocalInertia()) * basis.transpose();
}

// Takes null, so a failed lookup can be passed straight in; the setters and force methods below do
// nothing when this is false.
bool IsDynamic(const BodySlot* b) { return b && !b->kinematic; }

}  // namespace

// Moves a body at once, whether or not it is in the world. lastPose is left alone, so the next
// CollectMoved still notices the change.
void PhysicsWorld::SetBodyPose(BodyId id, Vec3 position, Quat rotation) {
  Impl& s = *impl_;
  BodySlot* b = s.Body(id);
  if (!b) return;
  btTransform pose = ToBt(position, rotation.Normalized());
  btRigidBody& rb = *b->rb;
  if (b->kinematic) {
    // Bullet takes the motion state's pose at the next tick and derives the velocity that
    // pushes dynamic bodies; the interpolation pose keeps the previous tick's for that.
    b->motion->setWorldTransform(pose);
    rb.setWorldTransform(pose);
  } else {
    rb.setWorldTransform(pose);
    // A dynamic body's velocity does not come from its poses, so both move together; an
    // interpolation pose left behind would still describe the old place. The velocity itself is
    // kept.
    rb.setInterpolationWorldTransform(pose);
    rb.activate(true);
  }
  if (b->inWorld) {
    s.world.updateSingleAabb(&rb);
    // Triggers are separate collision objects, so they are synced to the body first and their
    // boxes recomputed after, because updateSingleAabb reads an object's current transform.
    s.SyncTriggers(*b);
    for (uint32_t t : b->triggers) s.world.updateSingleAabb(s.colliders[t].object.get());
  }
}

// SetBodyPose leaves a kinematic body's interpolation pose behind, and Bullet would turn that gap
// into speed: a 10 m jump in a 0.02 s tick would push others at 500 m/s. Closing the gap here
// makes the derived velocity zero. Dynamic bodies need no such step and keep their velocity.
void PhysicsWorld::TeleportBody(BodyId id, Vec3 position, Quat rotation) {
  SetBodyPose(id, position, rotation);
  BodySlot* b = impl_->Body(id);
  if (!b || !b->kinematic) return;
  b->rb->setInterpolationWorldTransform(b->rb->getWorldTransform());
  b->rb->setLinearVelocity(btVector3(0, 0, 0));
  b->rb->setAngularVelocity(btVector3(0, 0, 0));
}

Vec3 PhysicsWorld::GetBodyPosition(BodyId id) const {
  const BodySlot* b = impl_->Body(id);
  return b ? FromBt(b->rb->getWorldTransform().getOrigin()) : Vec3{};
}

Quat PhysicsWorld::GetBodyRotation(BodyId id) const {
  const BodySlot* b = impl_->Body(id);
  return b ? FromBt(b->rb->getWorldTransform().getRotation()) : Quat{};
}

Vec3 PhysicsWorld::GetVelocity(BodyId id) const {
  const BodySlot* b = impl_->Body(id);
  return b ? FromBt(b->rb->getLinearVelocity()) : Vec3{};
}

void PhysicsWorld::SetVelocity(BodyId id, Vec3 velocity) {
  BodySlot* b = impl_->Body(id);
  if (!IsDynamic(b)) return;
  // The factor is 0 on frozen axes: with (1, 0, 1), a velocity of (3, 5, 0) is stored as (3, 0,
  // 0).
  b->rb->setLinearVelocity(ToBt(velocity) * b->rb->getLinearFactor());
  b->rb->activate(true);
}

Vec3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
  const BodySlot* b = impl_->Body(id);
  return b ? FromBt(b->rb->getAngularVelocity()) : Vec3{};
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vec3 velocity) {
  BodySlot* b = impl_->Body(id);
  if (!IsDynamic(b)) return;
  b->rb->setAngularVelocity(ToBt(velocity) * b->rb->getAngularFactor());
  b->rb->activate(true);
}

Vec3 PhysicsWorld::GetPointVelocity(BodyId id, Vec3 worldPoint) const {
  const BodySlot* b = impl_->Body(id);
  if (!b) return {};
  btVector3 rel = ToBt(worldPoint) - b->rb->getWorldTransform().getOrigin();
  // Despite its name, the Bullet call wants a world-space offset from the centre of mass and
  // returns v + w x rel. At rest with w = (0, 2, 0), the point at rel = (3, 0, 0) moves at (0, 0,
  // -6).
  return FromBt(b->rb->getVelocityInLocalPoint(rel));
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
  const BodySlot* b = impl_->Body(id);
  return b && b->rb->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeUp(BodyId id) {
  BodySlot* b = impl_->Body(id);
  if (IsDynamic(b)) b->rb->activate(true);
}

void PhysicsWorld::Sleep(BodyId id) {
  BodySlot* b = impl_->Body(id);
  if (!IsDynamic(b)) return;
  // Velocities are cleared before the state changes, otherwise the body would resume its old
  // motion when something wakes it.
  b->rb->setLinearVelocity(btVector3(0, 0, 0));
  b->rb->setAngularVelocity(btVector3(0, 0, 0));
  b->rb->setActivationState(ISLAND_SLEEPING);
}

// Force and Acceleration add to Bullet's force total, which the next tick integrates and clears;
// Impulse and VelocityChange alter the velocity at once. For mass 2, a 0.02 s tick and a force of
// 10 on a free axis, the gain is 0.1, 0.2, 5 and 10 m/s in the order of the cases.
void PhysicsWorld::AddForce(BodyId id, Vec3 force, ForceMode mode) {
  BodySlot* b = impl_->Body(id);
  if (!IsDynamic(b)) return;
  btRigidBody& rb = *b->rb;
  btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      rb.applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass when it integrates, so multiplying here cancels it and bodies
      // of different mass gain the same speed.
      rb.applyCentralForce(f * b->mass);
      break;
    case ForceMode::Impulse:
      rb.applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // The impulse and force calls apply the linear factor themselves; setLinearVelocity does
      // not, so it is applied by hand to keep frozen axes still.
      rb.setLinearVelocity(rb.getLinearVelocity() + f * rb.getLinearFactor());
      break;
  }
  // Bullet does not integrate sleeping bodies but still clears their forces after the tick, so
  // without waking the push would be lost.
  rb.activate(true);
}

// Rotates the vector by the body's basis into world space and leaves the rest to AddForce, which
// also turns away kinematic bodies.
void PhysicsWorld::AddRelativeForce(BodyId id, Vec3 localForce, ForceMode mode) {
  const BodySlot* b = impl_->Body(id);
  if (!b) return;
  AddForce(id, FromBt(b->rb->getWorldTransform().getBasis() * ToBt(localForce)), mode);
}

void PhysicsWorld::AddForceAtPosition(BodyId id, Vec3 force, Vec3 worldPoint, ForceMode mode) {
  BodySlot* b = impl_->Body(id);
  if (!IsDynamic(b)) return;
  btRigidBody& rb = *b->rb;
  btVector3 f = ToBt(force);
  // The lever arm from the centre of mass, in world axes. Bullet adds rel x force as torque, so a
  // push through the centre causes no spin.
  btVector3 rel = ToBt(worldPoint) - rb.getWorldTransform().getOrigin();
  switch (mode) {
    case ForceMode::Force:
      rb.applyForce(f, rel);
      break;
    case ForceMode::Acceleration:
      rb.applyForce(f * b->mass, rel);
      break;
    case ForceMode::Impulse:
      rb.applyImpulse(f, rel);
      break;
    case ForceMode::VelocityChange:
      // Scaling by the mass makes the linear part change by exactly f on free axes, while the spin
      // still depends on the inertia. With mass 4, f = (0, 0, 1) and rel = (2, 0, 0), the body
      // gains 1 m/s along z and an angular impulse of (0, -8, 0).
      rb.applyImpulse(f * b->mass, rel);
      break;
  }
  rb.activate(true);
}

void PhysicsWorld::AddTorque(BodyId id, Vec3 torque, ForceMode mode) {
  BodySlot* b = impl_->Body(id);
  if (!IsDynamic(b)) return;
  btRigidBody& rb = *b->rb;
  btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force:
      rb.applyTorque(t);
      break;
    case ForceMode::Acceleration:
      // The rotational match of force times mass: Bullet applies the inverse world inertia later,
      // which cancels this one and leaves t as the angular acceleration.
      rb.applyTorque(WorldInertia(rb) * t);
      break;
    case ForceMode::Impulse:
      rb.applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      rb.setAngularVelocity(rb.getAngularVelocity() + t * rb.getAngularFactor());
      break;
  }
  rb.activate(true);
}

void PhysicsWorld::AddRelativeTorque(BodyId id, Vec3 localTorque, ForceMode mode) {
  const BodySlot* b = impl_->Body(id);
  if (!b) return;
  AddTorque(id, FromBt(b->rb->getWorldTransform().getBasis() * ToBt(localTorque)), mode);
}

// ---- Step

// Drag as the game expects it, frozen axes held even against velocities set directly, and
// the velocities the tick starts from (for impact speeds).
void PhysicsWorld::Impl::PrepareBodies(float dt) {
  for (const BodyId& id : bodyOrder) {
    BodySlot& b = bodies[id.index];
    if (!b.inWorld || b.kinematic) continue;
    btRigidBody& rb = *b.rb;
    if (rb.getActivationState() != ISLAND_SLEEPING) {
      // Dividing by 1 + drag * dt can slow a body but not reverse it, however large the drag,
      // whereas multiplying by 1 - drag * dt would flip the sign once the product passes 1. A
      // speed of 10 with drag 0.5 and dt 0.02 becomes 10 / 1.01, about 9.9.
      rb.setLinearVelocity(rb.getLinearVelocity() * rb.getLinearFactor() / (1 + b.drag * dt));
      rb.setAngularVelocity(rb.getAngularVelocity() * rb.getAngularFactor() /
                            (1 + b.angularDrag * dt));
    }
    // Read after drag and before the solver runs. Sleeping bodies are included, so one that is
    // struck this tick has current values too.
    b.preLinear = rb.getLinearVelocity();
    b.preAngular = rb.getAngularVelocity();
  }
}

void PhysicsWorld::Impl::CollectMoved() {
  moved.clear();
  for (const BodyId& id : bodyOrder) {
    BodySlot& b = bodies[id.index];
    if (!b.inWorld) continue;
    const btTransform& pose = b.rb->getWorldTransform();
    // An exact comparison with the pose of the last reported change, so a body at rest costs no
    // trigger sync and no box update.
    bool changed = !(pose.getOrigin() == b.lastPose.getOrigin()) ||
                   !(pose.getBasis() == b.lastPose.getBasis());
    if (!changed) continue;
    b.lastPose = pose;
    SyncTriggers(b);
    // Bullet refreshes boxes at the start of a tick; queries between ticks refresh these.
    staleAabbs.push_back(id.index);
    // Kinematic bodies get their triggers and boxes updated as well, but stay out of the list that
    // MovedBodies returns.
    if (!b.kinematic) moved.push_back(id);
  }
}

void PhysicsWorld::Impl::RefreshAabbs() {
  for (uint32_t i : staleAabbs) {
    BodySlot& b = bodies[i];
    // A body can be removed between the tick that listed it and this call, so the slot is checked
    // before its objects are touched.
    if (!bodies.IsInUse(i) || !b.inWorld) continue;
    world.updateSingleAabb(b.rb.get());
    for (uint32_t t : b.triggers) world.updateSingleAabb(colliders[t].object.get());
  }
  staleAabbs.clear();
}

// Before a tick: Bullet refreshes the boxes of active objects only, so one that moved and
// then fell asleep is refreshed here.
void PhysicsWorld::Impl::RefreshAabbsBulletSkips() {
  for (uint32_t i : staleAabbs) {
    BodySlot& b = bodies[i];
    if (!bodies.IsInUse(i) || !b.inWorld) continue;
    if (!b.rb->isActive()) world.updateSingleAabb(b.rb.get());
    for (uint32_t t : b.triggers) {
      btCollisionObject* o = colliders[t].object.get();
      if (!o->isActive()) world.updateSingleAabb(o);
    }
  }
  // Boxes of active objects are dropped from the list unrefreshed, since Bullet recomputes them
  // during the tick that follows.
  staleAabbs.clear();
}

// The order matters: stale boxes are settled and velocities prepared before the simulation, while
// moves and contacts are collected from its result. ticks goes up last, so during a step it still
// counts the finished ones.
void PhysicsWorld::Step(float dt) {
  Impl& s = *impl_;
  // Written as a negation so that NaN is refused along with zero and negative times.
  if (!(dt > 0)) return;
  s.RefreshAabbsBulletSkips();
  s.PrepareBodies(dt);
  // With a substep limit of 0 Bullet takes a single step of exactly dt, with no accumulator and no
  // time carried over to the next call.
  s.world.stepSimulation(dt, 0, dt);
  // Puts the static colliders that were woken for this tick back to sleep; the checks skip slots
  // that are no longer in use or no longer marked.
  for (uint32_t ci : s.wokenStatics) {
    ColliderSlot& c = s.colliders[ci];
    if (s.colliders.IsInUse(ci) && c.woken && c.object)
      c.object->setActivationState(ISLAND_SLEEPING);
    c.woken = false;
  }
  s.wokenStatics.clear();
  s.CollectMoved();
  s.GatherContacts();
  ++s.ticks;
}

// Refers to the live list, which the next Step clears and refills; copy it to keep the ids longer.
const std::vector<BodyId>& PhysicsWorld::MovedBodies() const { return impl_->moved; }

}  // namespace sc
