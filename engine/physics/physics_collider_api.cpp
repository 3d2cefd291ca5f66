// PhysicsWorld: the public collider calls.
#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"

namespace sc {

namespace {

// Wakes dynamic bodies whose boxes meet [lo, hi]: a static collider moved under or away
// from a sleeping body must not leave it hanging.
struct WakeCallback : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (btRigidBody* rb = btRigidBody::upcast(o); rb && !rb->isStaticOrKinematicObject()) {
      rb->activate(true);
    }
    return true;
  }
};

// Callers run this for a collider's old box and again for its new one, so that bodies which lost
// their support and bodies newly touched both react. The refresh comes first because aabbTest
// compares against the boxes stored in the broadphase.
void WakeBodiesNear(PhysicsWorld::Impl& s, const btVector3& lo, const btVector3& hi) {
  s.RefreshAabbs();
  WakeCallback wake;
  s.broadphase.aabbTest(lo, hi, wake);
}

}  // namespace

// Fills the slot before AddColliderToWorld, which reads the body, shape and trigger flag to choose
// the collider's place. A layer out of range becomes 0, and a body handle that is not alive
// attaches to nothing. A collider created disabled gets its slot and shape but stays out of the
// simulation.
ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& desc) {
  Impl& s = *impl_;
  const ColliderId id = s.colliders.Acquire();
  const uint32_t index = id.index;
  ColliderSlot& c = s.colliders[index];
  // Serials follow creation order whatever slot index is handed out; the attached lists and the
  // contact pair keys are ordered by them.
  c.serial = s.nextSerial++;
  c.enabled = desc.enabled;
  c.isTrigger = desc.isTrigger;
  c.layer = (desc.layer >= 0 && desc.layer < kLayerCount) ? desc.layer : 0;
  c.userValue = desc.userValue;
  c.reportContacts = desc.reportContacts;
  c.center = desc.center;
  c.localRotation = desc.localRotation.Normalized();
  c.ownerPosition = desc.position;
  c.ownerRotation = desc.rotation.Normalized();
  s.MakeShape(index, desc.shape);
  if (BodySlot* b = s.Body(desc.body)) {
    c.body = desc.body.index;
    b->attached.push_back(index);  // newest serial: stays in creation order
  }
  s.colliderOrder.push_back(id);
  s.AddColliderToWorld(index);
  return id;
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
  Impl& s = *impl_;
  ColliderSlot* c = s.Collider(id);
  if (!c) return;
  // Goes first: the Exit events it raises still need this slot's id and user value, and Bullet
  // must let go of the object before it is freed below.
  s.RemoveColliderFromWorld(id.index);
  if (c->body != kNoSlot) std::erase(s.bodies[c->body].attached, id.index);
  c->object.reset();
  c->btShape.reset();
  c->mesh.reset();
  c->woken = false;
  s.colliders.Release(id);
  // Dropped from the creation-order list in batches, so tearing a city down stays linear.
  if (s.colliderOrder.size() > 2 * static_cast<size_t>(s.colliders.LiveCount()) + 64) {
    // With 100 live colliders the sweep waits until the list holds 265 entries, then leaves only
    // the live ones. Between sweeps the list may contain dead ids.
    std::erase_if(s.colliderOrder, [&](ColliderId o) { return !s.Collider(o); });
  }
}

bool PhysicsWorld::IsAlive(ColliderId id) const { return impl_->Collider(id) != nullptr; }

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
  Impl& s = *impl_;
  ColliderSlot* c = s.Collider(id);
  if (!c || c->enabled == enabled) return;
  if (!enabled) s.RemoveColliderFromWorld(id.index);
  // Set before the add, because AddColliderToWorld ignores a collider that is not enabled.
  c->enabled = enabled;
  if (enabled) s.AddColliderToWorld(id.index);
}

bool PhysicsWorld::IsColliderEnabled(ColliderId id) const {
  const ColliderSlot* c = impl_->Collider(id);
  return c && c->enabled;
}

void PhysicsWorld::SetColliderTrigger(ColliderId id, bool isTrigger) {
  Impl& s = *impl_;
  ColliderSlot* c = s.Collider(id);
  if (!c || c->isTrigger == isTrigger) return;
  // Must run under the old flag: removal uses isTrigger to tell a part of the body's shape from an
  // object of its own. Followed pairs get their Exit here; those that still touch begin again as
  // the other kind.
  s.RemoveColliderFromWorld(id.index);
  c->isTrigger = isTrigger;
  s.AddColliderToWorld(id.index);
}

bool PhysicsWorld::IsColliderTrigger(ColliderId id) const {
  const ColliderSlot* c = impl_->Collider(id);
  return c && c->isTrigger;
}

void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
  Impl& s = *impl_;
  ColliderSlot* c = s.Collider(id);
  if (!c || layer < 0 || layer >= kLayerCount || c->layer == layer) return;
  c->layer = layer;
  if (!c->inWorld) return;
  // A solid part of a body has no Bullet object of its own to pair again, so the body's shape is
  // rebuilt instead.
  if (!s.NeedsOwnObject(*c)) {
    s.RebuildBodyShape(c->body);
    return;
  }
  // Re-adding makes Bullet pair the object afresh through the layer filter.
  if (c->object->getBroadphaseHandle()) {
    // Removing the object drops its manifolds, so pairs nobody hears are noted as dormant first;
    // reporting switched on before the next tick can then still find them. Followed pairs stay in
    // the last tick's list, and the next comparison gives them Stay or Exit.
    s.KeepUnheardPairs(c->object.get());
    s.world.removeCollisionObject(c->object.get());
    s.world.addCollisionObject(c->object.get());
  }
  s.Reindex(id.index);
}

int PhysicsWorld::GetColliderLayer(ColliderId id) const {
  const ColliderSlot* c = impl_->Collider(id);
  return c ? c->layer : 0;
}

void PhysicsWorld::SetColliderUserValue(ColliderId id, uint64_t value) {
  if (ColliderSlot* c = impl_->Collider(id)) c->userValue = value;
}

uint64_t PhysicsWorld::GetColliderUserValue(ColliderId id) const {
  const ColliderSlot* c = impl_->Collider(id);
  return c ? c->userValue : 0;
}

void PhysicsWorld::SetColliderReportContacts(ColliderId id, bool report) {
  Impl& s = *impl_;
  ColliderSlot* c = s.Collider(id);
  if (!c || c->reportContacts == report) return;
  // Changed before the calls below, which read it to tell heard pairs from unheard ones.
  c->reportContacts = report;
  s.MarkReporting(id.index);
  if (!c->inWorld) return;
  if (report) {
    // Pairs already touching are entered as if followed at the last tick, so the next one reports
    // Stay, not Enter.
    s.FollowPairsOf(id.index);
  } else {
    // No Exit is raised here, and a pair whose other side still reports stays followed.
    s.DropUnheardPairsOf(id.index);
  }
}

bool PhysicsWorld::GetColliderReportContacts(ColliderId id) const {
  const ColliderSlot* c = impl_->Collider(id);
  return c && c->reportContacts;
}

void PhysicsWorld::SetColliderShape(ColliderId id, const ShapeDesc& shape) {
  Impl& s = *impl_;
  ColliderSlot* c = s.Collider(id);
  if (!c) return;
  // The old shape stays alive until Bullet has let go of it.
  std::unique_ptr<btCollisionShape> oldShape = std::move(c->btShape);
  std::unique_ptr<btTriangleMesh> oldMesh = std::move(c->mesh);
  btCollisionObject* o = c->object.get();
  bool inBullet = o && o->getBroadphaseHandle();
  btVector3 oldLo, oldHi;
  if (inBullet) {
    // Copied by value, since removing the object destroys the proxy that holds the box.
    oldLo = o->getBroadphaseHandle()->m_aabbMin;
    oldHi = o->getBroadphaseHandle()->m_aabbMax;
    s.KeepUnheardPairs(o);
    s.world.removeCollisionObject(o);
  }
  s.MakeShape(id.index, shape);
  if (o) o->setCollisionShape(c->btShape.get());
  if (inBullet) {
    s.world.addCollisionObject(o);
    WakeBodiesNear(s, oldLo, oldHi);
    WakeBodiesNear(s, o->getBroadphaseHandle()->m_aabbMin, o->getBroadphaseHandle()->m_aabbMax);
  }
  // A solid part has no object to re-add; its body takes up the new shape here, while the old one
  // is still held by the locals above.
  if (c->inWorld && !s.NeedsOwnObject(*c)) s.RebuildBodyShape(c->body);
  s.Reindex(id.index);
}

// A dead id answers Box, just as a live box does; IsAlive tells them apart.
ShapeKind PhysicsWorld::GetColliderShapeKind(ColliderId id) const {
  const ColliderSlot* c = impl_->Collider(id);
  return c ? c->shape.kind : ShapeKind::Box;
}

void PhysicsWorld::SetColliderPose(ColliderId id, Vec3 position, Quat rotation) {
  Impl& s = *impl_;
  ColliderSlot* c = s.Collider(id);
  // An attached collider takes its frame from the body, so an owner pose given for it is ignored.
  if (!c || c->body != kNoSlot) return;
  c->ownerPosition = position;
  c->ownerRotation = rotation.Normalized();
  SetColliderLocalPose(id, c->center, c->localRotation);
}

void PhysicsWorld::SetColliderLocalPose(ColliderId id, Vec3 center, Quat localRotation) {
  Impl& s = *impl_;
  ColliderSlot* c = s.Collider(id);
  if (!c) return;
  c->center = center;
  c->localRotation = localRotation.Normalized();
  // Outside the world the pose is only stored; AddColliderToWorld applies it later.
  if (!c->inWorld) return;
  if (!s.NeedsOwnObject(*c)) {
    s.RebuildBodyShape(c->body);
    return;
  }
  btCollisionObject& o = *c->object;
  Vec3 p;
  Quat q;
  s.WorldPose(*c, p, q);
  o.setWorldTransform(ToBt(p, q));
  o.setInterpolationWorldTransform(o.getWorldTransform());
  if (!o.getBroadphaseHandle()) return;
  btVector3 oldLo = o.getBroadphaseHandle()->m_aabbMin;
  btVector3 oldHi = o.getBroadphaseHandle()->m_aabbMax;
  s.world.updateSingleAabb(&o);
  // A trigger that follows a body is neither put to sleep nor kept in the static index, so the
  // rest concerns static colliders only.
  if (c->body != kNoSlot) return;
  // A static object is asleep; awake for one tick, Bullet refreshes its contacts.
  if (!c->woken) {
    // The flag keeps a collider moved several times in one tick from being listed twice.
    c->woken = true;
    o.setActivationState(ACTIVE_TAG);
    s.wokenStatics.push_back(id.index);
  }
  WakeBodiesNear(s, oldLo, oldHi);
  WakeBodiesNear(s, o.getBroadphaseHandle()->m_aabbMin, o.getBroadphaseHandle()->m_aabbMax);
  s.Reindex(id.index);
}

void PhysicsWorld::AttachCollider(ColliderId id, BodyId body) {
  Impl& s = *impl_;
  ColliderSlot* c = s.Collider(id);
  if (!c) return;
  uint32_t newBody = s.Body(body) ? body.index : kNoSlot;
  if (newBody == c->body) return;
  // Runs while c->body still names the old body, whose shape or trigger list has to lose this
  // collider.
  s.RemoveColliderFromWorld(id.index);
  if (c->body != kNoSlot) {
    // The body's last pose becomes the owner frame, so a detached collider stays where it was:
    // with an unrotated body at (10, 0, 0) and a centre of (0, 1, 0) it remains at (10, 1, 0).
    const btTransform& t = s.bodies[c->body].rb->getWorldTransform();
    c->ownerPosition = FromBt(t.getOrigin());
    c->ownerRotation = FromBt(t.getRotation());
    std::erase(s.bodies[c->body].attached, id.index);
  }
  c->body = newBody;
  if (newBody != kNoSlot) {
    std::vector<uint32_t>& list = s.bodies[newBody].attached;
    // The list is sorted by serial, not by time of attachment, so an older collider attached late
    // goes in ahead of newer ones.
    auto at = std::lower_bound(list.begin(), list.end(), id.index, [&](uint32_t a, uint32_t b) {
      return s.colliders[a].serial < s.colliders[b].serial;
    });
    list.insert(at, id.index);
  }
  s.AddColliderToWorld(id.index);
}

BodyId PhysicsWorld::GetColliderBody(ColliderId id) const {
  const Impl& s = *impl_;
  const ColliderSlot* c = s.Collider(id);
  if (!c || c->body == kNoSlot) return {};
  return s.bodies.IdAt(c->body);
}

// Computed from the shape and current pose rather than read from the broadphase, so it also works
// for a disabled collider. A dead id gives a default box.
Aabb PhysicsWorld::GetColliderBounds(ColliderId id) const {
  const Impl& s = *impl_;
  const ColliderSlot* c = s.Collider(id);
  if (!c) return {};
  Vec3 p;
  Quat q;
  s.WorldPose(*c, p, q);
  btVector3 lo, hi;
  c->btShape->getAabb(ToBt(p, q), lo, hi);
  return {FromBt(lo), FromBt(hi)};
}

}  // namespace sc
