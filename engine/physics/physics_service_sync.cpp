// PhysicsService: the tick (transforms in, step, transforms out), callbacks and queries.
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigid_body.h"

namespace sc {

namespace {

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Asked again before each component, since a hook can deactivate or destroy the object it runs on.
bool Receives(const SceneObject& o) { return o.ActiveInHierarchy() && !o.IsDestroyPending(); }

// Calls `send` on every component of the collider's object and of its body's object.
template <class F>
void ForEachReceiver(Collider& self, RigidBody* body, F&& send) {
  SceneObject* objects[2] = {&self.Object(), body ? &body->Object() : nullptr};
  // With the body on the collider's own object, each component would otherwise be called twice.
  if (objects[1] == objects[0]) objects[1] = nullptr;
  for (SceneObject* o : objects) {
    if (!o) continue;
    // The count is read afresh on each pass, because a hook may add or remove components.
    for (int i = 0; i < o->ComponentCount() && Receives(*o); ++i) {
      Component* c = o->ComponentAt(i);
      if (!c->IsDestroyPending()) send(*c);
    }
  }
}

}  // namespace

// Hands the collider's current frame to the physics world when it changed (always when
// forced): scale and layer for every collider, the owner pose for static ones, the pose
// relative to the body for colliders on a body's child objects.
void PhysicsService::PushFrame(Collider& c, bool force) {
  SceneObject& o = c.Object();
  uint64_t version = o.TransformVersion();
  uint64_t bodyVersion = c.body_ ? c.body_->Object().TransformVersion() : 0;
  // The body's version counts too: when only the body's object moves, the pose of a child collider
  // relative to it changes.
  if (!force && version == c.pushedVersion_ && bodyVersion == c.pushedBodyVersion_ &&
      o.Layer() == c.pushedLayer_) {
    return;  // nothing that shapes this collider has moved
  }
  c.pushedVersion_ = version;
  c.pushedBodyVersion_ = bodyVersion;
  Vec3 scale = o.LossyScale();
  bool rescaled = !(scale == c.pushedScale_);
  if (rescaled) {
    c.pushedScale_ = scale;
    // The shape is rebuilt from the new scale at once, whichever kind of owner the collider has.
    // The branches below only deal with where it sits.
    c.shape_ = c.ScaledShape(Abs(scale));
    physics_.SetColliderShape(c.id_, c.shape_);
  }
  if (o.Layer() != c.pushedLayer_) {
    c.pushedLayer_ = o.Layer();
    physics_.SetColliderLayer(c.id_, c.pushedLayer_);
  }
  if (!c.body_) {
    Vec3 p = o.Position();
    Quat q = o.Rotation();
    // A version can change while the pose ends up the same, for instance when an object is moved
    // and put back within a tick. Nothing is sent then.
    if (!force && !rescaled && p == c.pushedPosition_ && q == c.pushedRotation_) return;
    c.pushedPosition_ = p;
    c.pushedRotation_ = q;
    if (force || rescaled) {
      // The static pose carries no scale, so the offset of the centre is scaled here. It uses the
      // signed scale, unlike the shape: a centre of (1, 0, 0) under scale (-2, 1, 1) lands at (-2,
      // 0, 0).
      physics_.SetColliderLocalPose(c.id_, Scale(c.LocalCenter(), scale), Quat::Identity());
    }
    physics_.SetColliderPose(c.id_, p, q);
    return;
  }
  SceneObject& owner = c.body_->Object();
  // On the body's own object the offset does not depend on where the body goes, so movement alone
  // sends nothing.
  if (&owner == &o) {
    if (force || rescaled) {
      physics_.SetColliderLocalPose(c.id_, Scale(c.LocalCenter(), scale), Quat::Identity());
    }
    return;
  }
  // For a child object the pose is expressed in the body's frame. With the body unrotated at (10,
  // 0, 0) and the collider's centre at (12, 1, 0) in the world, p is (2, 1, 0).
  Quat toBody = owner.Rotation().Inverse();
  Vec3 p = toBody * (o.TransformPoint(c.LocalCenter()) - owner.Position());
  Quat q = (toBody * o.Rotation()).Normalized();
  if (!force && p == c.pushedPosition_ && q == c.pushedRotation_) return;
  // These fields hold a pose relative to the body here, but a world pose for static colliders. The
  // two are not compared with each other, because Reattach forces a push when the owner changes.
  c.pushedPosition_ = p;
  c.pushedRotation_ = q;
  physics_.SetColliderLocalPose(c.id_, p, q);
}

void PhysicsService::PushBodies() {
  for (RigidBody* b : liveBodies_) {
    SceneObject& o = b->Object();
    Vec3 p = o.Position();
    Quat q = o.Rotation();
    // An exact comparison works because PullBodies stores the pose as read back from the object. A
    // difference therefore means that something other than physics moved it, and the body is
    // placed there.
    if (p == b->syncedPosition_ && q == b->syncedRotation_) continue;
    physics_.SetBodyPose(b->id_, p, q);
    b->syncedPosition_ = p;
    b->syncedRotation_ = q;
  }
}

void PhysicsService::PushColliders() {
  for (size_t i = 0; i < liveColliders_.size(); ++i) {
    Collider& c = *liveColliders_[i];
    // Set by ReleaseBody when the collider lost its body. The new owner must be known before
    // PushFrame chooses between a world pose and a relative one.
    if (c.attachDirty_) Reattach(c);
    PushFrame(c, false);
  }
}

void PhysicsService::PullBodies() {
  for (BodyId id : physics_.MovedBodies()) {
    // A body made directly on the PhysicsWorld has no component here, so the index may lie past
    // the table or hold null.
    RigidBody* b = id.index < bodyByIndex_.size() ? bodyByIndex_[id.index] : nullptr;
    if (!b) continue;
    SceneObject& o = b->Object();
    o.SetPositionAndRotation(physics_.GetBodyPosition(id), physics_.GetBodyRotation(id));
    // Read back: under a parent the stored pose may round differently.
    b->syncedPosition_ = o.Position();
    b->syncedRotation_ = o.Rotation();
  }
}

void PhysicsService::OnFixedStep(World& world) {
  PushBodies();
  PushColliders();
  physics_.Step(world.Time().FixedDeltaTime());
  // Poses are written to the objects before delivery, so callbacks see the scene as it stands
  // after the step.
  PullBodies();
  DeliverEvents();
}

// ---- Callbacks

void PhysicsService::SendTrigger(void (Component::*hook)(Collider&), Collider& self,
                                 Collider& other) {
  ForEachReceiver(self, self.body_, [&](Component& c) { (c.*hook)(other); });
}

void PhysicsService::SendCollision(void (Component::*hook)(const Collision&),
                                   const ContactEvent& e, Collider& a, Collider& b) {
  std::span<const ContactPoint> points = physics_.EventPoints(e);
  // Copied out because callbacks can make the world record further events while these points are
  // in use. The two buffers can be members, since delivering_ rules out a nested delivery that
  // would overwrite them.
  pointsA_.assign(points.begin(), points.end());
  pointsB_.assign(points.begin(), points.end());
  // Event normals point towards a, so b's copy is turned round to point towards b.
  for (ContactPoint& p : pointsB_) p.normal = -p.normal;
  // Each side gets the other's velocity relative to itself. If a is at rest and b falls at 5 m/s,
  // a is told (0, -5, 0) and b is told (0, 5, 0).
  Collision forA{&b, &b.Object(), b.body_, &a, e.relativeVelocity, pointsA_};
  Collision forB{&a, &a.Object(), a.body_, &b, -e.relativeVelocity, pointsB_};
  ForEachReceiver(a, a.body_, [&](Component& c) { (c.*hook)(forA); });
  ForEachReceiver(b, b.body_, [&](Component& c) { (c.*hook)(forB); });
}

void PhysicsService::DeliverEvents() {
  // Events raised by a callback are not lost: the outer loop reads the size again on every pass
  // and reaches them in order.
  if (delivering_) return;
  delivering_ = true;
  // By index and by copy: callbacks may add events (a collider they disable ends its pairs).
  for (size_t i = 0; i < physics_.Events().size(); ++i) {
    ContactEvent e = physics_.Events()[i];
    Collider* a = FromUserValue(e.userA);
    Collider* b = FromUserValue(e.userB);
    // If either collider was released after the event was raised, neither side hears of it.
    if (!a || !b) continue;
    switch (e.kind) {
      case ContactEventKind::TriggerEnter:
        SendTrigger(&Component::OnTriggerEnter, *a, *b);
        SendTrigger(&Component::OnTriggerEnter, *b, *a);
        break;
      case ContactEventKind::TriggerStay:
        SendTrigger(&Component::OnTriggerStay, *a, *b);
        SendTrigger(&Component::OnTriggerStay, *b, *a);
        break;
      case ContactEventKind::TriggerExit:
        SendTrigger(&Component::OnTriggerExit, *a, *b);
        SendTrigger(&Component::OnTriggerExit, *b, *a);
        break;
      case ContactEventKind::CollisionEnter:
        SendCollision(&Component::OnCollisionEnter, e, *a, *b);
        break;
      case ContactEventKind::CollisionStay:
        SendCollision(&Component::OnCollisionStay, e, *a, *b);
        break;
      case ContactEventKind::CollisionExit:
        SendCollision(&Component::OnCollisionExit, e, *a, *b);
        break;
    }
  }
  // Clearing waits until the loop has ended, as doing it earlier would invalidate the index i.
  physics_.ClearEvents();
  delivering_ = false;
}

// ---- Queries

bool PhysicsService::Raycast(Vec3 origin, Vec3 dir, float maxDistance, uint32_t layerMask,
                             bool includeTriggers, PhysicsHit& hit) const {
  RaycastHit h;
  // On a miss, hit keeps whatever the caller had in it.
  if (!physics_.Raycast(origin, dir, maxDistance, layerMask, includeTriggers, h)) return false;
  // The collider can be null even on a hit, when the user value belongs to no component.
  hit = {h.point, h.normal, h.distance, FromUserValue(h.userValue)};
  return true;
}

bool PhysicsService::SphereCast(Vec3 origin, float radius, Vec3 dir, float maxDistance,
                                uint32_t layerMask, bool includeTriggers, PhysicsHit& hit) const {
  RaycastHit h;
  if (!physics_.SphereCast(origin, radius, dir, maxDistance, layerMask, includeTriggers, h)) {
    return false;
  }
  hit = {h.point, h.normal, h.distance, FromUserValue(h.userValue)};
  return true;
}

int PhysicsService::OverlapSphere(Vec3 centre, float radius, uint32_t layerMask,
                                  bool includeTriggers, std::vector<Collider*>& out) {
  out.clear();
  // The scratch list is a member so its storage is reused between calls, which is why this query
  // is not const.
  physics_.OverlapSphere(centre, radius, layerMask, includeTriggers, overlapScratch_);
  for (ColliderId id : overlapScratch_) {
    // Colliders without a component are dropped, so the result can be smaller than the number
    // physics found.
    if (Collider* c = FromUserValue(physics_.GetColliderUserValue(id))) out.push_back(c);
  }
  return static_cast<int>(out.size());
}

}  // namespace sc
