// PhysicsWorld: ray casts, sphere casts and sphere overlaps.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"

namespace sc {

namespace {

using Impl = PhysicsWorld::Impl;

// Rejects whole objects before Bullet runs the costlier shape test. It judges the object as one,
// so the callbacks check the individual collider again with Accepts.
bool ProxyPasses(const Impl& impl, const btBroadphaseProxy* proxy, uint32_t mask, bool triggers) {
  Impl::Side side = impl.Describe(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  return (side.layers & mask) && (triggers || !side.trigger);
}

int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
  // For a compound shape Bullet stores the child index in m_triangleIndex, for a mesh the triangle
  // number, so the value has meaning only together with the object it came from. -1 stands for no
  // part.
  return info ? info->m_triangleIndex : -1;
}

// Equal fractions are settled by the lower serial, so the winner does not hang on the order in
// which Bullet visits objects: at 0.5 each, serial 3 beats serial 7. A hit is not closer than
// itself, which std::sort in RaycastAll relies on.
bool Closer(const Impl& impl, float fraction, uint32_t collider, float bestFraction,
            uint32_t best) {
  if (best == kNoSlot || fraction < bestFraction) return true;
  return fraction == bestFraction && impl.colliders[collider].serial < impl.colliders[best].serial;
}

struct RayQuery : btCollisionWorld::RayResultCallback {
  RayQuery(const Impl& i, uint32_t m, bool t, std::vector<RayHitRecord>* all = nullptr)
      : impl(i), mask(m), triggers(t), hits(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ProxyPasses(impl, proxy, mask, triggers);
  }

  // The returned fraction is where Bullet cuts the ray for later tests. Rejected hits return the
  // old value, so something the caller filtered out cannot hide what lies behind it.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    uint32_t ci = impl.ColliderOf(*r.m_collisionObject, ChildOf(r.m_localShapeInfo));
    // A fraction of 0 means the ray starts on or in the shape, which does not count as a hit; the
    // negated test drops NaN too.
    if (ci == kNoSlot || !impl.Accepts(ci, mask, triggers) || !(r.m_hitFraction > 0)) {
      return m_closestHitFraction;
    }
    btVector3 n = normalInWorld
                      ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (hits) {
      hits->push_back({ci, r.m_hitFraction, n});
      // Leaves the limit at its starting value of 1, so colliders farther along the ray are still
      // reported.
      return m_closestHitFraction;
    }
    if (Closer(impl, r.m_hitFraction, ci, fraction, collider)) {
      collider = ci;
      fraction = r.m_hitFraction;
      normal = n;
      m_collisionObject = r.m_collisionObject;
    }
    m_closestHitFraction = fraction;
    return m_closestHitFraction;
  }

  const Impl& impl;
  uint32_t mask;
  bool triggers;
  std::vector<RayHitRecord>* hits;  // every hit, or only the closest when null
  // Still kNoSlot after the test means nothing was hit; fraction and normal then hold no result.
  uint32_t collider = kNoSlot;
  float fraction = 1;
  btVector3 normal{0, 1, 0};
};

struct SweepQuery : btCollisionWorld::ConvexResultCallback {
  SweepQuery(Impl& i, uint32_t m, bool t, Vec3 o, float r)
      : impl(i), mask(m), triggers(t), origin(o), radius(r) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ProxyPasses(impl, proxy, mask, triggers);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    uint32_t ci = impl.ColliderOf(*r.m_hitCollisionObject, ChildOf(r.m_localShapeInfo));
    if (ci == kNoSlot || !impl.Accepts(ci, mask, triggers)) return m_closestHitFraction;
    // The cheap comparison comes first, so the contact test below runs just for candidates that
    // could win.
    if (!Closer(impl, r.m_hitFraction, ci, fraction, collider)) return m_closestHitFraction;
    // Sweeps report what the sphere starts in at distance 0; those are not hits.
    if (impl.SphereTouchesCollider(ci, origin, radius)) return m_closestHitFraction;
    collider = ci;
    fraction = r.m_hitFraction;
    point = r.m_hitPointLocal;  // Bullet gives sweep hit points in world space
    normal = normalInWorld
                 ? r.m_hitNormalLocal
                 : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    m_closestHitFraction = fraction;
    return fraction;
  }

  // Not const, because SphereTouchesCollider writes to query objects held in Impl.
  Impl& impl;
  uint32_t mask;
  bool triggers;
  Vec3 origin;
  float radius;
  uint32_t collider = kNoSlot;
  float fraction = 1;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 1, 0};
};

struct TouchQuery : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet can report points that are still apart, with a positive distance. A gap of 0.01 is no
    // touch; 0 or a depth of -0.2 is.
    if (cp.getDistance() <= 0) touched = true;
    return 0;
  }
  bool touched = false;
};

// dir must be unit length and length must be the clamped distance from PrepareRay, since fraction
// is a share of that segment: 0.25 of 20 m gives a distance of 5. A zero normal cannot be
// normalised, so up is used instead.
RaycastHit MakeHit(const Impl& impl, uint32_t collider, Vec3 origin, Vec3 dir, float length,
                   float fraction, const btVector3& normal) {
  RaycastHit hit;
  hit.distance = fraction * length;
  hit.point = origin + dir * hit.distance;
  btVector3 n = normal.length2() > 0 ? normal.normalized() : btVector3(0, 1, 0);
  hit.normal = FromBt(n);
  hit.collider = impl.IdOf(collider);
  hit.userValue = impl.colliders[collider].userValue;
  return hit;
}

// Changes both arguments in place: (0, 0, 4) becomes (0, 0, 1), and an infinite distance becomes
// kMaxQueryDistance so that the end point stays finite. False means a direction too short to
// normalise or a distance that is not positive, NaN included.
bool PrepareRay(Vec3& dir, float& maxDistance) {
  float len = dir.Length();
  if (!(len > kNormaliseEpsilon) || !(maxDistance > 0)) return false;
  dir = dir / len;
  maxDistance = std::min(maxDistance, kMaxQueryDistance);
  return true;
}

}  // namespace

// The mask holds one bit per layer, so layer 3 is tested against 8 and a mask of 0 accepts
// nothing. A collider on a body also counts as absent while its body is out of the world.
bool Impl::Accepts(uint32_t collider, uint32_t layerMask, bool includeTriggers) const {
  const ColliderSlot& c = colliders[collider];
  if (!colliders.IsInUse(collider) || !c.inWorld || !((1u << c.layer) & layerMask)) return false;
  if (c.isTrigger && !includeTriggers) return false;
  return c.body == kNoSlot || bodies[c.body].inWorld;
}

// Primitive shapes are solved directly; others go through a Bullet contact test. That path reuses
// querySphere, queryObject and probeObject, so two such calls on one Impl must not overlap in
// time.
bool Impl::SphereTouchesCollider(uint32_t collider, Vec3 centre, float radius) {
  const ColliderSlot& c = colliders[collider];
  Vec3 p;
  Quat q;
  WorldPose(c, p, q);
  if (IsPrimitive(c.shape.kind))
    return SphereTouches(MakeOverlapShape(c.shape, p, q), centre, radius);
  // Overlap queries allow radius 0, so a tiny minimum keeps the sphere from having no volume.
  querySphere.setUnscaledRadius(std::max(radius, 1e-4f));
  queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
  probeObject.setCollisionShape(c.btShape.get());
  probeObject.setWorldTransform(ToBt(p, q));
  TouchQuery touch;
  world.contactPairTest(&queryObject, &probeObject, touch);
  return touch.touched;
}

// Lets the static index call back through a plain function pointer; self must be the Impl that
// OverlapSphere passes along.
bool Impl::MeshTestThunk(void* self, uint32_t collider, Vec3 centre, float radius) {
  return static_cast<Impl*>(self)->SphereTouchesCollider(collider, centre, radius);
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 dir, float maxDistance, uint32_t layerMask,
                           bool includeTriggers, RaycastHit& hit) const {
  Impl& s = *impl_;
  // Boxes may lag behind the poses after a tick. The first query brings them up to date and
  // empties the list, so later ones before the next tick find nothing to do.
  s.RefreshAabbs();
  if (!PrepareRay(dir, maxDistance)) return false;
  RayQuery query(s, layerMask, includeTriggers);
  s.world.rayTest(ToBt(origin), ToBt(origin + dir * maxDistance), query);
  // hit is left untouched when the ray finds nothing.
  if (query.collider == kNoSlot) return false;
  hit = MakeHit(s, query.collider, origin, dir, maxDistance, query.fraction, query.normal);
  return true;
}

int PhysicsWorld::RaycastAll(Vec3 origin, Vec3 dir, float maxDistance, uint32_t layerMask,
                             bool includeTriggers, std::vector<RaycastHit>& out) const {
  Impl& s = *impl_;
  s.RefreshAabbs();
  out.clear();
  if (!PrepareRay(dir, maxDistance)) return 0;
  s.rayHits.clear();
  RayQuery query(s, layerMask, includeTriggers, &s.rayHits);
  s.world.rayTest(ToBt(origin), ToBt(origin + dir * maxDistance), query);
  // Sorting before the duplicates are dropped makes the first entry of a collider its nearest. A
  // mesh crossed at 0.2 and 0.6 with a box at 0.4 yields the mesh, then the box.
  std::sort(s.rayHits.begin(), s.rayHits.end(), [&](const auto& a, const auto& b) {
    return Closer(s, a.fraction, a.collider, b.fraction, b.collider);
  });
  // A mesh reports every triangle the ray crosses; a collider counts once, at its nearest.
  for (const RayHitRecord& h : s.rayHits) {
    ColliderId id = s.IdOf(h.collider);
    if (std::any_of(out.begin(), out.end(),
                    [&](const RaycastHit& o) { return o.collider == id; })) {
      continue;
    }
    out.push_back(MakeHit(s, h.collider, origin, dir, maxDistance, h.fraction, h.normal));
  }
  return static_cast<int>(out.size());
}

bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 dir, float maxDistance,
                              uint32_t layerMask, bool includeTriggers, RaycastHit& hit) const {
  Impl& s = *impl_;
  s.RefreshAabbs();
  // A zero, negative or NaN radius falls back to a ray, which prepares dir and maxDistance itself.
  if (!(radius > 0)) return Raycast(origin, dir, maxDistance, layerMask, includeTriggers, hit);
  if (!PrepareRay(dir, maxDistance)) return false;
  SweepQuery query(s, layerMask, includeTriggers, origin, radius);
  btSphereShape sphere(radius);
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * maxDistance));
  s.world.convexSweepTest(&sphere, from, to, query);
  if (query.collider == kNoSlot) return false;
  hit = MakeHit(s, query.collider, origin, dir, maxDistance, query.fraction, query.normal);
  // MakeHit gives the sphere's centre at impact, so the point is replaced by the contact itself. A
  // sphere of radius 1 sent along z from 0 at a wall at z = 10 reports distance 9 and a point at z
  // = 10.
  hit.point = FromBt(query.point);
  return true;
}

// Tests colliders on bodies one by one and leaves the rest to staticIndex. Radius 0 is valid and
// asks about a single point.
int PhysicsWorld::OverlapSphere(Vec3 centre, float radius, uint32_t layerMask, bool includeTriggers,
                                std::vector<ColliderId>& out) const {
  Impl& s = *impl_;
  s.RefreshAabbs();
  out.clear();
  if (!(radius >= 0)) return 0;
  // Colliders on bodies move every tick; there are few, so each query tests them directly
  // (a body's broadphase box rules most of them out).
  s.foundMoving.clear();
  for (const BodyId& id : s.bodyOrder) {
    const BodySlot& b = s.bodies[id.index];
    if (!b.inWorld || b.attached.empty()) continue;
    const btBroadphaseProxy* proxy = b.rb->getBroadphaseHandle();
    Aabb box{FromBt(proxy->m_aabbMin), FromBt(proxy->m_aabbMax)};
    // The body's box does not cover its triggers, which are objects of their own, so a body with
    // triggers is never skipped by its box.
    if (b.triggers.empty() && !SphereTouchesBounds(box, centre, radius)) continue;
    for (uint32_t ci : b.attached) {
      if (s.Accepts(ci, layerMask, includeTriggers) &&
          s.SphereTouchesCollider(ci, centre, radius)) {
        s.foundMoving.push_back({s.colliders[ci].serial, s.IdOf(ci)});
      }
    }
  }
  // Bodies are walked in body order, so the finds are put into serial order before the index
  // receives them together with out.
  std::sort(s.foundMoving.begin(), s.foundMoving.end(),
            [](const OverlapFound& a, const OverlapFound& b) { return a.serial < b.serial; });
  s.staticIndex.Query(centre, radius, layerMask, includeTriggers, &Impl::MeshTestThunk, &s,
                      s.foundMoving, out);
  return static_cast<int>(out.size());
}

// Answers the same question by testing the colliders in colliderOrder one after another. It uses
// no broadphase boxes, hence no refresh first, and its cost grows with the number of colliders.
int PhysicsWorld::OverlapSphereScan(Vec3 centre, float radius, uint32_t layerMask,
                                    bool includeTriggers, std::vector<ColliderId>& out) const {
  Impl& s = *impl_;
  out.clear();
  if (!(radius >= 0)) return 0;
  for (const ColliderId& id : s.colliderOrder) {
    // Skips listed ids that no longer resolve to a collider before their index is used.
    if (!s.Collider(id)) continue;
    if (s.Accepts(id.index, layerMask, includeTriggers) &&
        s.SphereTouchesCollider(id.index, centre, radius)) {
      out.push_back(id);
    }
  }
  return static_cast<int>(out.size());
}

}  // namespace sc
