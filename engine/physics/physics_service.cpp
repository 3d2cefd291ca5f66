/*
 * Creates physics bodies and colliders the first time their scene components go live, and keeps
 * them matched through disabling, re-enabling and release. Going dead only disables the physics
 * object, so its handle is still usable when the component goes live again; release destroys it. A
 * collider belongs to the nearest live body at or above its object, and this link is worked out
 * again whenever a body comes or goes. Events find their way back to components through a user
 * value made of slot and generation. ColliderDead and BodyDead finish by delivering the events
 * their change raised, while the release methods deliver nothing.
 */
#include "engine/physics/physics_service.h"

#include <cmath>
#include <memory>

#include "engine/core/type_info.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"

namespace sc {

namespace {

// Shapes are sized from the magnitude of the scale, so a mirrored object with scale (-2, 1, 1) is
// sized as (2, 1, 1).
Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

template <class T>
void PhysicsService::AddLive(std::vector<T*>& list, T& item) {
  // liveIndex_ is the item's position in its list and -1 while it is in none, which lets
  // RemoveLive work without a search.
  item.liveIndex_ = static_cast<int>(list.size());
  list.push_back(&item);
}

// Swap-remove: the order stays a function of the calls made, so runs repeat exactly.
template <class T>
void PhysicsService::RemoveLive(std::vector<T*>& list, T& item) {
  // Makes a second removal harmless, as when a component is released after it has already gone
  // dead.
  if (item.liveIndex_ < 0) return;
  size_t at = static_cast<size_t>(item.liveIndex_);
  // Removing B from [A, B, C] puts C at index 1 and leaves [A, C]. When the item is itself the
  // last one, it is written over itself, so its index may be set to -1 only after these steps.
  list[at] = list.back();
  list[at]->liveIndex_ = static_cast<int>(at);
  list.pop_back();
  item.liveIndex_ = -1;
}

PhysicsService* PhysicsService::Find(const World& world) {
  return world.GetService<PhysicsService>();
}

PhysicsService& InstallPhysics(World& world) {
  return static_cast<PhysicsService&>(world.AddService(std::make_unique<PhysicsService>()));
}

void RegisterPhysicsTypes(Registry& registry) {
  registry.Add<RigidBody>();
  registry.Add<Collider>();
  registry.Add<BoxCollider>();
  registry.Add<SphereCollider>();
  registry.Add<CapsuleCollider>();
  registry.Add<MeshCollider>();
}

// ---- Identity

uint64_t PhysicsService::UserValueOf(const Collider& c) const {
  // Slot 5 at generation 2 becomes 0x0000000200000005.
  return (uint64_t{slotGenerations_[c.slot_]} << 32) | c.slot_;
}

Collider* PhysicsService::FromUserValue(uint64_t value) const {
  uint32_t slot = static_cast<uint32_t>(value);
  // The generation must match as well as the slot: an event can outlive its collider, and the slot
  // may by then belong to another one.
  if (slot >= slots_.size() || slotGenerations_[slot] != static_cast<uint32_t>(value >> 32)) {
    return nullptr;
  }
  return slots_[slot].Get();
}

Collider* PhysicsService::FindCollider(ColliderId id) const {
  if (!physics_.IsAlive(id)) return nullptr;
  return FromUserValue(physics_.GetColliderUserValue(id));
}

// ---- Components going live and dead

void PhysicsService::OnComponentLive(World&, Component& component, bool live) {
  if (auto* c = dynamic_cast<Collider*>(&component)) {
    live ? ColliderLive(*c) : ColliderDead(*c);
  } else if (auto* b = dynamic_cast<RigidBody*>(&component)) {
    live ? BodyLive(*b) : BodyDead(*b);
  }
}

// Climbs from the collider's own object towards the root. Bodies that are not live are skipped, so
// a collider under a disabled body goes to the next live one above, or becomes static if there is
// none.
RigidBody* PhysicsService::FindBody(const Collider& c) const {
  for (SceneObject* o = &c.Object(); o; o = o->Parent()) {
    RigidBody* b = o->GetComponent<RigidBody>();
    if (b && b->liveIndex_ >= 0) return b;
  }
  return nullptr;
}

void PhysicsService::ColliderLive(Collider& c) {
  AddLive(liveColliders_, c);
  // The collider has been live before. Its body, hooks and transform may have changed while it was
  // off, since PushColliders visits live colliders only. Reattach returns early when the body is
  // the same, so the forced push is still needed.
  if (c.service_ == this && physics_.IsAlive(c.id_)) {
    physics_.SetColliderEnabled(c.id_, true);
    Reattach(c);
    SyncReporting(c);
    PushFrame(c, true);
    return;
  }
  c.service_ = this;
  if (freeSlots_.empty()) {
    c.slot_ = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
    // Starting at 1 keeps a user value of 0, the default, from resolving to a fresh slot 0.
    slotGenerations_.push_back(1);
  } else {
    c.slot_ = freeSlots_.back();
    freeSlots_.pop_back();
  }
  slots_[c.slot_] = &c;
  // Must come before Heard and the descriptor below, which both read body_.
  c.body_ = FindBody(c);
  SceneObject& o = c.Object();
  c.pushedScale_ = o.LossyScale();
  c.shape_ = c.ScaledShape(Abs(c.pushedScale_));
  ColliderDesc d;
  d.shape = c.shape_;
  d.isTrigger = c.isTrigger;
  d.layer = o.Layer();
  d.userValue = UserValueOf(c);
  d.body = c.body_ ? c.body_->id_ : BodyId{};
  c.reportsContacts_ = Heard(c);
  d.reportContacts = c.reportsContacts_;
  c.id_ = physics_.CreateCollider(d);
  c.pushedLayer_ = d.layer;
  // The descriptor above carries no centre or pose; this forced push supplies them.
  PushFrame(c, true);
}

void PhysicsService::ColliderDead(Collider& c) {
  RemoveLive(liveColliders_, c);
  physics_.SetColliderEnabled(c.id_, false);
  // Inside a running delivery this returns at once, and the outer loop reaches the new events.
  DeliverEvents();
}

void PhysicsService::ReleaseCollider(Collider& c) {
  RemoveLive(liveColliders_, c);
  physics_.DestroyCollider(c.id_);
  // Only the collider that still holds the slot may free it, so a repeated release cannot put the
  // same slot on the free list twice.
  if (c.slot_ < slots_.size() && slots_[c.slot_].RawForIdentity() == &c) {
    slots_[c.slot_] = nullptr;
    // User values still waiting in events now resolve to null, even after the slot is reused.
    ++slotGenerations_[c.slot_];
    freeSlots_.push_back(c.slot_);
  }
  c.service_ = nullptr;
}

void PhysicsService::BodyLive(RigidBody& b) {
  SceneObject& o = b.Object();
  if (b.service_ == this && physics_.IsAlive(b.id_)) {
    physics_.SetBodyEnabled(b.id_, true);
    // PushBodies skips bodies that are not live, so a move made while this one was off has to be
    // sent here.
    physics_.SetBodyPose(b.id_, o.Position(), o.Rotation());
  } else {
    b.service_ = this;
    BodyDesc d;
    d.position = o.Position();
    d.rotation = o.Rotation();
    d.mass = b.mass;
    d.drag = b.drag;
    d.angularDrag = b.angularDrag;
    d.friction = b.friction;
    d.useGravity = b.useGravity;
    d.isKinematic = b.isKinematic;
    d.interpolate = b.interpolate;
    d.constraints = static_cast<uint32_t>(b.constraints);
    b.id_ = physics_.CreateBody(d);
    if (bodyByIndex_.size() <= b.id_.index) bodyByIndex_.resize(b.id_.index + 1, nullptr);
    bodyByIndex_[b.id_.index] = &b;
  }
  // Records the pose physics already has; PushBodies then sends one only after the object really
  // moves.
  b.syncedPosition_ = o.Position();
  b.syncedRotation_ = o.Rotation();
  AddLive(liveBodies_, b);
  // Colliders that went live before their body (earlier on the object, or while the body
  // was off) move over to it.
  std::vector<Collider*> colliders;
  o.GetComponentsInChildren<Collider>(colliders, true);
  for (Collider* c : colliders) {
    if (c->liveIndex_ >= 0 && c->service_ == this) Reattach(*c);
  }
}

void PhysicsService::BodyDead(RigidBody& b) {
  // Comes first because FindBody ignores bodies without a live index; otherwise Reattach would
  // pick this same body again.
  RemoveLive(liveBodies_, b);
  physics_.SetBodyEnabled(b.id_, false);
  // Live colliders it carried fall back to the next body up, or stand alone.
  for (size_t i = 0; i < liveColliders_.size(); ++i) {
    if (liveColliders_[i]->body_ == &b) Reattach(*liveColliders_[i]);
  }
  DeliverEvents();
}

// Runs from the destructor, also while the World tears down: only physics state and Refs
// are touched here; colliders it carried find their new owner at the next tick.
void PhysicsService::ReleaseBody(RigidBody& b) {
  RemoveLive(liveBodies_, b);
  // Goes through all slots rather than the live list, because a disabled collider can also point
  // at this body.
  for (const Ref<Collider>& ref : slots_) {
    Collider* c = ref.Get();
    if (c && c->body_ == &b) {
      c->body_ = nullptr;
      // With body_ already null, a collider that finds no other body would look unchanged to
      // Reattach. The flag makes it go through, so its static pose is pushed.
      c->attachDirty_ = true;
    }
  }
  physics_.DestroyBody(b.id_);
  if (b.id_.index < bodyByIndex_.size() && bodyByIndex_[b.id_.index] == &b) {
    bodyByIndex_[b.id_.index] = nullptr;
  }
  b.service_ = nullptr;
}

void PhysicsService::Reattach(Collider& c) {
  RigidBody* body = FindBody(c);
  if (body == c.body_ && !c.attachDirty_) return;
  c.attachDirty_ = false;
  c.body_ = body;
  physics_.AttachCollider(c.id_, body ? body->id_ : BodyId{});
  // A new body brings other receivers and another frame of reference, so both are refreshed after
  // the attachment.
  SyncReporting(c);
  PushFrame(c, true);
}

bool PhysicsService::Heard(const Collider& c) {
  return c.Object().HasContactHooks() || (c.body_ && c.body_->Object().HasContactHooks());
}

void PhysicsService::SyncReporting(Collider& c) {
  bool heard = Heard(c);
  if (heard == c.reportsContacts_) return;
  c.reportsContacts_ = heard;
  physics_.SetColliderReportContacts(c.id_, heard);
}

// The object's own colliders, and those its body carries (on it or on its children).
void PhysicsService::OnContactHooksChanged(World&, SceneObject& o) {
  for (int i = 0; i < o.ComponentCount(); ++i) {
    auto* c = dynamic_cast<Collider*>(o.ComponentAt(i));
    if (c && c->service_ == this) SyncReporting(*c);
  }
  auto* body = o.GetComponent<RigidBody>();
  if (!body || body->service_ != this) return;
  // Colliders that are not live are left out; ColliderLive syncs them when they return.
  for (Collider* c : liveColliders_) {
    if (c->body_ == body) SyncReporting(*c);
  }
}

void PhysicsService::ColliderShapeChanged(Collider& c) {
  // Before the collider first goes live there is nothing to update, and ColliderLive will read the
  // current shape settings.
  if (!physics_.IsAlive(c.id_)) return;
  c.shape_ = c.ScaledShape(Abs(c.pushedScale_));
  physics_.SetColliderShape(c.id_, c.shape_);
  // Forced because the collider's local centre can change without any change in the transform
  // version.
  PushFrame(c, true);
}

void PhysicsService::ColliderTriggerChanged(Collider& c) {
  if (!physics_.IsAlive(c.id_)) return;
  physics_.SetColliderTrigger(c.id_, c.isTrigger);
  DeliverEvents();
}

}  // namespace sc
