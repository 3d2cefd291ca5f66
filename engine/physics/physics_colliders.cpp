// PhysicsWorld: colliders, their shapes and their place in Bullet's world.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"

namespace sc {

namespace {

constexpr float kFriction = 0.6f;
// Floor for half extents and radii: a box of size zero becomes a cube 2 mm wide instead of a
// degenerate shape.
constexpr float kMinExtent = 1e-3f;
// Bullet's default hull margin (4 cm) would fatten small convex props visibly.
constexpr float kHullMargin = 0.01f;

// Negative sizes count as their absolute values. Mesh kinds return null, and MakeShape supplies
// their shape.
std::unique_ptr<btCollisionShape> MakePrimitive(const ShapeDesc& d) {
  switch (d.kind) {
    case ShapeKind::Box: {
      Vec3 h{std::max(std::fabs(d.size.x) * 0.5f, kMinExtent),
             std::max(std::fabs(d.size.y) * 0.5f, kMinExtent),
             std::max(std::fabs(d.size.z) * 0.5f, kMinExtent)};
      return std::make_unique<btBoxShape>(ToBt(h));
    }
    case ShapeKind::Sphere:
      return std::make_unique<btSphereShape>(std::max(std::fabs(d.radius), kMinExtent));
    case ShapeKind::Capsule: {
      float r = std::max(std::fabs(d.radius), kMinExtent);
      // Bullet wants the length between the cap centres, while height covers the whole capsule.
      // Height 2 with radius 0.5 gives 1; height 0.5 with radius 0.5 gives 0, in effect a sphere.
      float cylinder = std::max(0.0f, std::fabs(d.height) - 2 * r);
      if (d.direction == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
      if (d.direction == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return std::make_unique<btCapsuleShape>(r, cylinder);
    }
    default:
      return nullptr;
  }
}

template <class T>
void EraseValue(std::vector<T>& v, const T& value) {
  auto it = std::find(v.begin(), v.end(), value);
  if (it != v.end()) v.erase(it);
}

// The list must already be sorted by serial, or the binary search picks a wrong place.
void InsertBySerial(std::vector<uint32_t>& list, uint32_t collider,
                    const SlotPool<ColliderSlot, ColliderTag>& colliders) {
  auto it = std::lower_bound(list.begin(), list.end(), collider, [&](uint32_t a, uint32_t b) {
    return colliders[a].serial < colliders[b].serial;
  });
  list.insert(it, collider);
}

}  // namespace

void PhysicsWorld::Impl::MakeShape(uint32_t index, const ShapeDesc& d) {
  ColliderSlot& c = colliders[index];
  c.shape = d;
  // The spans point into the caller's memory, which may be gone after this call, so the stored
  // description drops them. Bullet's shape gets its own copy of the points below.
  c.shape.vertices = {};
  c.shape.indices = {};
  c.mesh.reset();
  c.btShape = MakePrimitive(d);
  if (d.kind == ShapeKind::TriangleMesh && d.indices.size() >= 3) {
    c.mesh = std::make_unique<btTriangleMesh>(true, false);
    // One or two leftover indices at the end are ignored, and a triangle naming a vertex out of
    // range is skipped without failing the rest.
    for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
      uint32_t i0 = d.indices[i], i1 = d.indices[i + 1], i2 = d.indices[i + 2];
      if (i0 >= d.vertices.size() || i1 >= d.vertices.size() || i2 >= d.vertices.size()) continue;
      c.mesh->addTriangle(ToBt(d.vertices[i0]), ToBt(d.vertices[i1]), ToBt(d.vertices[i2]));
    }
    if (c.mesh->getNumTriangles() > 0) {
      // Bullet's shape refers to the triangle mesh without owning it, so c.mesh has to live as
      // long as the shape does.
      c.btShape = std::make_unique<btBvhTriangleMeshShape>(c.mesh.get(), true);
    }
  } else if (d.kind == ShapeKind::ConvexMesh && !d.vertices.empty()) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update, which then runs once after the last point instead
    // of for each one.
    for (Vec3 v : d.vertices) hull->addPoint(ToBt(v), false);
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    c.btShape = std::move(hull);
  }
  if (!c.btShape) c.btShape = std::make_unique<btEmptyShape>();  // a mesh with no triangles
  // ChildShapesCollide reads both values back to find the collider's layer and to check that two
  // shapes belong to the same world.
  c.btShape->setUserIndex(static_cast<int>(index));
  c.btShape->setUserPointer(this);
}

btTransform PhysicsWorld::Impl::LocalTransform(const ColliderSlot& c) const {
  return ToBt(c.center, c.localRotation);
}

// The centre turns with its owner: for a body at (10, 0, 0) turned 180 degrees about y, a centre
// of (1, 0, 0) lands at (9, 0, 0). The stored owner pose counts only without a body.
void PhysicsWorld::Impl::WorldPose(const ColliderSlot& c, Vec3& position, Quat& rotation) const {
  Vec3 ownerPos = c.ownerPosition;
  Quat ownerRot = c.ownerRotation;
  if (c.body != kNoSlot) {
    const btTransform& t = bodies[c.body].rb->getWorldTransform();
    ownerPos = FromBt(t.getOrigin());
    ownerRot = FromBt(t.getRotation());
  }
  position = ownerPos + ownerRot * c.center;
  rotation = (ownerRot * c.localRotation).Normalized();
}

// The answer depends on body and isTrigger alone, so take a collider out of the world before
// changing either; otherwise removal looks for it in the wrong place.
bool PhysicsWorld::Impl::NeedsOwnObject(const ColliderSlot& c) const {
  return c.body == kNoSlot || c.isTrigger;
}

// Puts an enabled collider into the simulation: its own object (static, or a trigger that
// follows its body), or a part of its body's shape.
void PhysicsWorld::Impl::AddColliderToWorld(uint32_t index) {
  ColliderSlot& c = colliders[index];
  if (!c.enabled || c.inWorld) return;
  c.inWorld = true;
  if (!NeedsOwnObject(c)) {
    // An object left from an earlier time as a static collider or trigger is no longer in Bullet's
    // world, so it can be freed.
    c.object.reset();
    RebuildBodyShape(c.body);
    return;
  }
  if (!c.object) c.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.object;
  o.setCollisionShape(c.btShape.get());
  // Describe and ColliderOf read the first index as the collider, and GatherContacts skips a
  // manifold when neither object has the third one set.
  o.setUserIndex(static_cast<int>(index));
  o.setUserIndex2(c.body == kNoSlot ? -1 : static_cast<int>(c.body));
  o.setUserIndex3(c.reportContacts ? 1 : 0);
  o.setFriction(kFriction);
  int flags = c.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  Vec3 p;
  Quat q;
  WorldPose(c, p, q);
  o.setWorldTransform(ToBt(p, q));
  o.setInterpolationWorldTransform(o.getWorldTransform());
  if (c.body != kNoSlot) {
    o.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    o.forceActivationState(DISABLE_DEACTIVATION);
    BodySlot& b = bodies[c.body];
    InsertBySerial(b.triggers, index, colliders);
    // While the body is out of the world, its trigger is only listed in b.triggers and not given
    // to Bullet.
    if (b.inWorld) world.addCollisionObject(&o);
    return;
  }
  o.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
  // Forced, because the object may be reused from a trigger on a body, and Bullet's plain setter
  // does not leave DISABLE_DEACTIVATION.
  o.forceActivationState(ISLAND_SLEEPING);
  world.addCollisionObject(&o);
  Reindex(index);
}

void PhysicsWorld::Impl::RemoveColliderFromWorld(uint32_t index) {
  ColliderSlot& c = colliders[index];
  if (!c.inWorld) return;
  // Raises the Exit events now and clears dormant pairs, so that no remembered pair still names
  // this slot when it is reused.
  EndPairsOf(index);
  c.inWorld = false;
  staticIndex.Remove(index);
  if (c.body != kNoSlot && !c.isTrigger) {
    RebuildBodyShape(c.body);
    return;
  }
  if (c.body != kNoSlot) EraseValue(bodies[c.body].triggers, index);
  // The handle is missing when the trigger's body was itself out of the world.
  if (c.object && c.object->getBroadphaseHandle()) world.removeCollisionObject(c.object.get());
}

// Brings the static index in line with the slot; call it after a change of pose, shape or layer.
// Only static colliders in the world are kept there, static triggers included.
void PhysicsWorld::Impl::Reindex(uint32_t index) {
  ColliderSlot& c = colliders[index];
  if (!c.inWorld || c.body != kNoSlot) {
    staticIndex.Remove(index);
    return;
  }
  IndexedCollider e;
  Vec3 p;
  Quat q;
  WorldPose(c, p, q);
  e.shape = MakeOverlapShape(c.shape, p, q);
  btVector3 lo, hi;
  c.btShape->getAabb(ToBt(p, q), lo, hi);
  Vec3 pad{kIndexPadding, kIndexPadding, kIndexPadding};
  e.bounds = {FromBt(lo) - pad, FromBt(hi) + pad};
  e.id = IdOf(index);
  e.serial = c.serial;
  // Layers are stored as a mask bit: layer 3 becomes 8.
  e.layerBit = 1u << c.layer;
  e.trigger = c.isTrigger;
  staticIndex.Insert(e);
}

}  // namespace sc
