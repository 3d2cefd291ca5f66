// PhysicsWorld: construction, bodies and their settings.
#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>

#include "engine/physics/physics_world_impl.h"

namespace sc {

namespace {

// Starting value for every body; CreateBody then replaces it with the friction from the
// descriptor.
constexpr float kFriction = 0.6f;
// Bullet's own defaults (0.8 m/s, 1 rad/s) put slowly rolling cars to sleep.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;

// Bullet multiplies motion along each axis by these factors, so 0 freezes an axis and 1 leaves it
// free. Freezing position X and Z gives (0, 1, 0).
btVector3 FreezeFactors(uint32_t constraints, uint32_t xBit, uint32_t yBit, uint32_t zBit) {
  return {(constraints & xBit) ? 0.0f : 1.0f, (constraints & yBit) ? 0.0f : 1.0f,
          (constraints & zBit) ? 0.0f : 1.0f};
}

std::unique_ptr<btRigidBody> MakeRigidBody(float mass, const btTransform& pose,
                                           btCollisionShape& shape) {
  // Inertia and motion state are left empty here, because ApplyBodySettings sets both from the
  // body's kind and shape.
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, btVector3(0, 0, 0));
  info.m_startWorldTransform = pose;
  info.m_linearDamping = 0;  // drag is applied by Step
  info.m_angularDamping = 0;
  info.m_friction = kFriction;
  info.m_restitution = 0;
  info.m_linearSleepingThreshold = kSleepLinear;
  info.m_angularSleepingThreshold = kSleepAngular;
  return std::make_unique<btRigidBody>(info);
}

}  // namespace

bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b);

// ---- Impl

PhysicsWorld::Impl::Impl() {
  world.setGravity(btVector3(0, kGravity, 0));
  // Static objects sleep and never move on their own; their boxes are refreshed by hand.
  world.setForceUpdateAllAabbs(false);
  // Decides whether two objects form a pair at all, before any contact is computed.
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  // These two callbacks are Bullet globals shared by all worlds in the process. Each world
  // installs the same function, so the order of construction does not matter.
  gCompoundChildShapePairCallback = &ChildShapesCollide;
  gCompoundCompoundChildShapePairCallback = &ChildShapesCollide;
  std::fill(std::begin(layerMatrix), std::end(layerMatrix), kAllLayers);
  queryObject.setCollisionShape(&querySphere);
  // Room for a busy scene's contacts from the start, so that a body touching something new
  // does not grow the lists in the middle of play.
  constexpr size_t kContactRoom = 512;
  previous.reserve(kContactRoom);
  current.reserve(kContactRoom);
  raw.reserve(kContactRoom);
  dormant.reserve(kContactRoom);
  events.reserve(kContactRoom);
  // Bullet keeps at most four points in a contact manifold, which makes 2048 points for 512 pairs.
  points.reserve(4 * kContactRoom);
}

PhysicsWorld::Impl::~Impl() {
  // Bullet's world walks its objects when it goes; they must be out of it first.
  for (uint32_t i = 0; i < bodies.Capacity(); ++i) {
    if (bodies[i].inWorld) world.removeRigidBody(bodies[i].rb.get());
  }
  for (uint32_t i = 0; i < colliders.Capacity(); ++i) {
    ColliderSlot& c = colliders[i];
    // An object has a broadphase handle only while it is in Bullet's world, so this skips empty
    // slots and colliders that were not added.
    if (c.object && c.object->getBroadphaseHandle()) world.removeCollisionObject(c.object.get());
  }
}

BodySlot* PhysicsWorld::Impl::Body(BodyId id) { return bodies.Find(id); }

const BodySlot* PhysicsWorld::Impl::Body(BodyId id) const { return bodies.Find(id); }

ColliderSlot* PhysicsWorld::Impl::Collider(ColliderId id) { return colliders.Find(id); }

const ColliderSlot* PhysicsWorld::Impl::Collider(ColliderId id) const { return colliders.Find(id); }

// Called with the body out of Bullet's world: mass and kinematic changes need re-adding.
void PhysicsWorld::Impl::ApplyBodySettings(BodySlot& b) {
  btRigidBody& rb = *b.rb;
  if (b.kinematic) {
    // Bullet takes mass 0 as immovable and also marks the body static; the flags are put right
    // below. It asks a kinematic body's motion state for the pose on each step, so only this kind
    // of body is given one.
    rb.setMassProps(0, btVector3(0, 0, 0));
    rb.setMotionState(b.motion.get());
    b.motion->setWorldTransform(rb.getWorldTransform());
    // Keeps the body from falling asleep while it stands still between moves.
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0, 0, 0);
    const btCollisionShape* shape = rb.getCollisionShape();
    if (shape == &emptyShape) {
      // A solid ball has inertia 0.4 * m * r², which for r = 0.5 is 0.1 * m. A 1200 kg body
      // without solids gets 120 about each axis. The empty shape has no volume to derive this
      // from, and without a value the body could not be turned by torques.
      inertia = btVector3(1, 1, 1) * (0.1f * b.mass);  // a half-metre ball
    } else {
      shape->calculateLocalInertia(b.mass, inertia);
    }
    rb.setMassProps(b.mass, inertia);
    rb.setMotionState(nullptr);
    // Bullet's ordinary setter refuses to leave DISABLE_DEACTIVATION, so a body that was kinematic
    // has to be forced back before it can sleep again.
    if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
    rb.activate(true);
  }
  // Both flags are cleared first, so that neither the static mark from a zero mass nor an earlier
  // kinematic state remains.
  int flags = rb.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rb.setCollisionFlags(flags);
  rb.updateInertiaTensor();
  rb.setLinearFactor(
      FreezeFactors(b.constraints, kFreezePositionX, kFreezePositionY, kFreezePositionZ));
  rb.setAngularFactor(
      FreezeFactors(b.constraints, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ));
  // Without this flag Bullet would replace the body's gravity with the world's whenever the body
  // is added, and useGravity would be lost.
  rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // Bullet turns this acceleration into a force using the current mass, so it must follow
  // setMassProps.
  rb.setGravity(btVector3(0, (b.useGravity && !b.kinematic) ? kGravity : 0.0f, 0));
}

void PhysicsWorld::Impl::AddBodyToWorld(uint32_t index) {
  BodySlot& b = bodies[index];
  // A disabled body stays out whoever asks, so callers may rebuild it freely; SetBodyEnabled adds
  // it later.
  if (!b.enabled || b.inWorld) return;
  world.addRigidBody(b.rb.get());
  b.inWorld = true;
  // Triggers are collision objects of their own, separate from the body's shape. They are moved to
  // the body's current pose first, so that Bullet computes their boxes in the right place when
  // they are added.
  SyncTriggers(b);
  for (uint32_t t : b.triggers) world.addCollisionObject(colliders[t].object.get());
}

// Manifolds go with the body: the unheard pairs they hold are kept for FollowPairsOf.
void PhysicsWorld::Impl::RemoveBodyFromWorld(uint32_t index) {
  BodySlot& b = bodies[index];
  if (!b.inWorld) return;
  // The pairs are recorded for the body and all its triggers before the first removal, because
  // removing an object discards its manifolds.
  KeepUnheardPairs(b.rb.get());
  for (uint32_t t : b.triggers) KeepUnheardPairs(colliders[t].object.get());
  for (uint32_t t : b.triggers) world.removeCollisionObject(colliders[t].object.get());
  world.removeRigidBody(b.rb.get());
  b.inWorld = false;
}

void PhysicsWorld::Impl::SyncTriggers(const BodySlot& b) {
  for (uint32_t t : b.triggers) {
    ColliderSlot& c = colliders[t];
    Vec3 p;
    Quat q;
    WorldPose(c, p, q);
    c.object->setWorldTransform(ToBt(p, q));
    c.object->setInterpolationWorldTransform(c.object->getWorldTransform());
  }
}

// The body's shape from its enabled solid colliders: one at the origin is used as is,
// anything else becomes a compound (children in creation order).
void PhysicsWorld::Impl::RebuildBodyShape(uint32_t index) {
  BodySlot& b = bodies[index];
  bool wasInWorld = b.inWorld;
  // Bullet must not hold the body while its shape is swapped, and ApplyBodySettings needs it out
  // as well.
  RemoveBodyFromWorld(index);
  b.solids.clear();
  b.layers = 0;
  for (uint32_t ci : b.attached) {
    const ColliderSlot& c = colliders[ci];
    // Triggers are left out because they have their own objects, and colliders that are switched
    // off take no part in the shape.
    if (!c.inWorld || c.isTrigger) continue;
    b.solids.push_back(ci);
    // One bit for each layer in use: solids on layers 3 and 5 give 0x28.
    b.layers |= 1u << c.layer;
  }
  bool reports = false;
  for (uint32_t ci : b.solids) reports = reports || colliders[ci].reportContacts;
  // One reporting solid is enough to mark the whole body, since Bullet sees all its solids as a
  // single object.
  b.rb->setUserIndex3(reports ? 1 : 0);
  btCollisionShape* shape = &emptyShape;
  // The body may still point at the old compound, but it is out of the world and receives its new
  // shape before anything reads it.
  b.compound.reset();
  // A lone shape can stand in for the body only without an offset or rotation, as Bullet places it
  // directly at the body's pose. Using it avoids the extra work of a compound.
  if (b.solids.size() == 1 && colliders[b.solids[0]].center == Vec3::Zero() &&
      colliders[b.solids[0]].localRotation == Quat::Identity()) {
    shape = colliders[b.solids[0]].btShape.get();
  } else if (!b.solids.empty()) {
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
    for (uint32_t ci : b.solids) {
      b.compound->addChildShape(LocalTransform(colliders[ci]), colliders[ci].btShape.get());
    }
    shape = b.compound.get();
  }
  b.rb->setCollisionShape(shape);
  // Follows setCollisionShape because the inertia is computed from the shape now in place.
  ApplyBodySettings(b);
  // Only a body that was in the world goes back, so rebuilding a disabled one does not bring it to
  // life.
  if (wasInWorld) AddBodyToWorld(index);
}

// ---- Construction

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is a complete type, as unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// ---- Bodies

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
  Impl& s = *impl_;
  const BodyId id = s.bodies.Acquire();
  const uint32_t index = id.index;
  BodySlot& b = s.bodies[index];
  b.serial = s.nextSerial++;
  // A mass of 0 would make Bullet treat the body as immovable, hence the small floor.
  b.mass = std::max(desc.mass, 1e-4f);
  b.drag = std::max(desc.drag, 0.0f);
  b.angularDrag = std::max(desc.angularDrag, 0.0f);
  b.useGravity = desc.useGravity;
  b.kinematic = desc.isKinematic;
  b.interpolate = desc.interpolate;
  // Bits outside the six freeze flags are dropped.
  b.constraints = desc.constraints & kFreezeAll;

  btTransform pose = ToBt(desc.position, desc.rotation.Normalized());
  b.motion = std::make_unique<btDefaultMotionState>(pose);
  b.rb = MakeRigidBody(b.mass, pose, s.emptyShape);
  b.rb->setFriction(std::clamp(desc.friction, 0.0f, 1.0f));
  b.rb->setUserIndex(-1);
  // Lets code that holds only the Bullet object find its way back to the body's slot.
  b.rb->setUserIndex2(static_cast<int>(index));
  b.rb->setUserIndex3(0);  // no solids yet
  b.lastPose = pose;
  // Settings go in before the body joins the world; gravity and mass must be final by then.
  s.ApplyBodySettings(b);
  s.AddBodyToWorld(index);
  s.bodyOrder.push_back(id);
  return id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
  Impl& s = *impl_;
  BodySlot* b = s.Body(id);
  if (!b) return;
  // Works on a copy, because detaching a collider can change the list being walked.
  std::vector<uint32_t> attached = b->attached;
  // The colliders outlive the body: an empty id turns them into static ones.
  for (uint32_t ci : attached) AttachCollider(s.IdOf(ci), BodyId{});
  s.RemoveBodyFromWorld(id.index);
  // The Bullet body goes before the motion state and compound it points to.
  b->rb.reset();
  b->motion.reset();
  b->compound.reset();
  s.bodies.Release(id);
  std::erase(s.bodyOrder, id);
}

bool PhysicsWorld::IsAlive(BodyId id) const { return impl_->Body(id) != nullptr; }

void PhysicsWorld::SetBodyEnabled(BodyId id, bool enabled) {
  Impl& s = *impl_;
  BodySlot* b = s.Body(id);
  if (!b || b->enabled == enabled) return;
  b->enabled = enabled;
  if (enabled) {
    s.AddBodyToWorld(id.index);
    // A body that was asleep when it was disabled would otherwise return asleep and hang where it
    // is.
    b->rb->activate(true);
    return;
  }
  // After the removal: ending the pairs also forgets the unheard ones it kept.
  s.RemoveBodyFromWorld(id.index);
  for (uint32_t ci : b->attached) s.EndPairsOf(ci);
}

bool PhysicsWorld::IsBodyEnabled(BodyId id) const {
  const BodySlot* b = impl_->Body(id);
  return b && b->enabled;
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
  Impl& s = *impl_;
  BodySlot* b = s.Body(id);
  if (!b) return;
  b->mass = std::max(mass, 1e-4f);
  // Remembered because the removal clears the flag; a disabled body gets its new mass but stays
  // out of the world.
  bool inWorld = b->inWorld;
  s.RemoveBodyFromWorld(id.index);
  s.ApplyBodySettings(*b);
  if (inWorld) s.AddBodyToWorld(id.index);
}

float PhysicsWorld::GetMass(BodyId id) const {
  const BodySlot* b = impl_->Body(id);
  // Live bodies weigh at least 1e-4, so 0 can only mean a dead id.
  return b ? b->mass : 0.0f;
}

void PhysicsWorld::SetDrag(BodyId id, float drag) {
  // A negative drag would speed the body up: -10 at a step of 0.02 s would multiply its velocity
  // by 1 / 0.8 = 1.25 each tick.
  if (BodySlot* b = impl_->Body(id)) b->drag = std::max(drag, 0.0f);
}

float PhysicsWorld::GetDrag(BodyId id) const {
  const BodySlot* b = impl_->Body(id);
  return b ? b->drag : 0.0f;
}

void PhysicsWorld::SetFriction(BodyId id, float friction) {
  if (BodySlot* b = impl_->Body(id)) b->rb->setFriction(std::clamp(friction, 0.0f, 1.0f));
}

void PhysicsWorld::SetAngularDrag(BodyId id, float drag) {
  if (BodySlot* b = impl_->Body(id)) b->angularDrag = std::max(drag, 0.0f);
}

float PhysicsWorld::GetAngularDrag(BodyId id) const {
  const BodySlot* b = impl_->Body(id);
  return b ? b->angularDrag : 0.0f;
}

void PhysicsWorld::SetUseGravity(BodyId id, bool use) {
  BodySlot* b = impl_->Body(id);
  if (!b || b->useGravity == use) return;
  b->useGravity = use;
  // Needs no re-adding, unlike a change of mass. A kinematic body keeps zero gravity, and the
  // stored choice takes effect when it becomes dynamic.
  b->rb->setGravity(btVector3(0, (use && !b->kinematic) ? kGravity : 0.0f, 0));
  // A sleeping body is not simulated, so it would not start to fall without being woken.
  b->rb->activate();
}

bool PhysicsWorld::GetUseGravity(BodyId id) const {
  const BodySlot* b = impl_->Body(id);
  return b && b->useGravity;
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
  Impl& s = *impl_;
  BodySlot* b = s.Body(id);
  // Leaving early when nothing changes avoids taking the body out of the world and losing its
  // contact manifolds.
  if (!b || b->kinematic == kinematic) return;
  b->kinematic = kinematic;
  bool inWorld = b->inWorld;
  s.RemoveBodyFromWorld(id.index);
  s.ApplyBodySettings(*b);
  if (inWorld) s.AddBodyToWorld(id.index);
}

bool PhysicsWorld::IsKinematic(BodyId id) const {
  const BodySlot* b = impl_->Body(id);
  return b && b->kinematic;
}

void PhysicsWorld::SetConstraints(BodyId id, uint32_t constraints) {
  BodySlot* b = impl_->Body(id);
  if (!b) return;
  b->constraints = constraints & kFreezeAll;
  b->rb->setLinearFactor(
      FreezeFactors(b->constraints, kFreezePositionX, kFreezePositionY, kFreezePositionZ));
  b->rb->setAngularFactor(
      FreezeFactors(b->constraints, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ));
}

uint32_t PhysicsWorld::GetConstraints(BodyId id) const {
  const BodySlot* b = impl_->Body(id);
  return b ? b->constraints : 0u;
}

void PhysicsWorld::SetInterpolate(BodyId id, bool interpolate) {
  if (BodySlot* b = impl_->Body(id)) b->interpolate = interpolate;
}

bool PhysicsWorld::GetInterpolate(BodyId id) const {
  const BodySlot* b = impl_->Body(id);
  return b && b->interpolate;
}

int PhysicsWorld::BodyCount() const { return impl_->bodies.LiveCount(); }
int PhysicsWorld::ColliderCount() const { return impl_->colliders.LiveCount(); }
int64_t PhysicsWorld::TickCount() const { return impl_->ticks; }

// ---- Layers

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  Impl& s = *impl_;
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return;
  if (GetLayerCollision(layerA, layerB) == collide) return;
  if (collide) {
    // Both halves of the matrix are kept equal, so the order of the layers does not matter. For
    // layers 2 and 5, row 2 gets bit 5 and row 5 gets bit 2.
    s.layerMatrix[layerA] |= 1u << layerB;
    s.layerMatrix[layerB] |= 1u << layerA;
  } else {
    s.layerMatrix[layerA] &= ~(1u << layerB);
    s.layerMatrix[layerB] &= ~(1u << layerA);
  }
  // Pairs are filtered when Bullet makes them: re-adding every body (with its triggers)
  // drops pairs now refused and finds pairs now allowed. Every pair has a body on a side.
  for (uint32_t i = 0; i < s.bodies.Capacity(); ++i) {
    // Bodies outside the world hold no pairs, and the new matrix applies to them when they are
    // added.
    if (!s.bodies[i].inWorld) continue;
    s.RemoveBodyFromWorld(i);
    s.AddBodyToWorld(i);
  }
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
  // Layers out of range collide with nothing; the check also keeps the index and the shift below
  // valid.
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
  return (impl_->layerMatrix[layerA] >> layerB) & 1u;
}

}  // namespace sc
