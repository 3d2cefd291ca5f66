// Private to engine/physics: the Bullet side of PhysicsWorld.
//
// Object layout in Bullet:
//   - a body is one btRigidBody; its enabled solid colliders are its shape (the collider's
//     own shape when there is one at the body's origin, else a compound in `solids` order);
//   - a static collider, and a trigger attached to a body, is its own btCollisionObject
//     (triggers have no contact response; a body's triggers follow it every tick).
// btCollisionObject user indices: userIndex = collider slot (or -1 for a rigid body),
// userIndex2 = body slot (or -1 for a static collider). Shapes carry their collider slot in
// their user index and the Impl in their user pointer (for the compound child filter).
// userIndex3 = 1 when a collider of the object reports contacts, else 0: manifolds between
// two unheard objects are skipped without looking at their colliders.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/static_index.h"

namespace sc {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(Vec3 p, Quat q) { return btTransform(ToBt(q), ToBt(p)); }

inline constexpr uint32_t kNoSlot = 0xffffffffu;
// Contacts of solid pairs count while closer than this or while the solver pushes.
inline constexpr float kTouchSlop = 0.001f;
// Padding of the overlap index's boxes, so rounding never drops a touching collider.
inline constexpr float kIndexPadding = 0.01f;

struct BodySlot {
  bool enabled = true;
  bool inWorld = false;
  bool kinematic = false;
  bool useGravity = true;
  bool interpolate = false;
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  uint32_t constraints = kFreezeNone;
  uint32_t serial = 0;
  uint32_t layers = 0;  // union of the solids' layer bits (broadphase filter)
  std::unique_ptr<btDefaultMotionState> motion;  // kinematic bodies read their pose from it
  std::unique_ptr<btRigidBody> rb;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<uint32_t> attached;  // every attached collider, creation order
  std::vector<uint32_t> solids;    // enabled solid ones, in compound child order
  std::vector<uint32_t> triggers;  // enabled trigger ones
  btTransform lastPose = btTransform::getIdentity();
  btVector3 preLinear{0, 0, 0};  // velocities before the current tick's solve
  btVector3 preAngular{0, 0, 0};
};

struct ColliderSlot {
  bool enabled = true;
  bool isTrigger = false;
  bool inWorld = false;
  bool woken = false;  // a moved static object kept awake for one tick
  bool reportContacts = true;
  int layer = 0;
  uint32_t serial = 0;
  uint32_t body = kNoSlot;
  uint64_t userValue = 0;
  ShapeDesc shape;  // the spans are cleared after creation
  Vec3 center;
  Quat localRotation;
  Vec3 ownerPosition;  // static colliders: the owner's pose
  Quat ownerRotation;
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btCollisionShape> btShape;
  std::unique_ptr<btCollisionObject> object;  // static colliders and triggers on bodies
};

// One touching pair, ordered by creation: a before b.
struct PairState {
  uint64_t key = 0;  // serial(a) << 32 | serial(b)
  uint32_t a = 0, b = 0;
  bool trigger = false;
  uint32_t firstRaw = 0, rawCount = 0;
};

// The touching points of one Bullet manifold that name one collider pair.
struct RawContact {
  uint64_t key;
  uint32_t sequence;  // discovery order, for a stable sort
  uint32_t a, b;
  bool trigger;
  bool swapped;       // manifold body 0 is b, not a
  uint8_t pointMask;  // which of the manifold's points (at most 4)
  const btPersistentManifold* manifold;
};

struct RayHitRecord {
  uint32_t collider;
  float fraction;
  btVector3 normal;
};

class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld::Impl& impl) : impl_(impl) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

 private:
  const PhysicsWorld::Impl& impl_;
};

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  // What the pair filter and queries need to know of a Bullet object.
  struct Side {
    uint32_t body = kNoSlot;
    bool dynamic = false;
    bool trigger = false;
    uint32_t layers = 0;
  };

  BodySlot* Body(BodyId id);
  const BodySlot* Body(BodyId id) const;
  ColliderSlot* Collider(ColliderId id);
  const ColliderSlot* Collider(ColliderId id) const;
  ColliderId IdOf(uint32_t collider) const { return colliders.IdAt(collider); }

  Side Describe(const btCollisionObject& o) const;
  bool LayersCollide(uint32_t layersA, uint32_t layersB) const;
  bool ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const;
  // The collider of a Bullet object, given the compound child index of a contact or hit.
  uint32_t ColliderOf(const btCollisionObject& o, int childIndex) const;

  // Bodies (physics_world.cpp).
  void ApplyBodySettings(BodySlot& b);
  void AddBodyToWorld(uint32_t index);
  void RemoveBodyFromWorld(uint32_t index);
  void RebuildBodyShape(uint32_t index);
  void SyncTriggers(const BodySlot& b);
  void PrepareBodies(float dt);
  void CollectMoved();
  // Broadphase boxes of the bodies the last tick moved: refreshed when a query or a wake-up
  // reads the broadphase, not on every tick (Bullet refreshes active objects itself).
  void RefreshAabbs();
  void RefreshAabbsBulletSkips();

  // Colliders (physics_colliders.cpp).
  void MakeShape(uint32_t index, const ShapeDesc& shape);
  btTransform LocalTransform(const ColliderSlot& c) const;
  void WorldPose(const ColliderSlot& c, Vec3& position, Quat& rotation) const;
  bool NeedsOwnObject(const ColliderSlot& c) const;
  void AddColliderToWorld(uint32_t index);
  void RemoveColliderFromWorld(uint32_t index);
  void Reindex(uint32_t index);
  void DetachFromBody(uint32_t index);

  // Contacts (physics_contacts.cpp).
  void GatherContacts();
  void CompareWithPrevious();
  void EndPairsOf(uint32_t collider);
  void EmitPairEvent(ContactEventKind kind, const PairState& pair);
  // Adds the touching collider pairs of a manifold to `raw`: the heard ones (a side
  // reports) or, with heard false, the unheard ones.
  void AddManifold(const btPersistentManifold& m, uint32_t& sequence, bool heard);
  void MarkReporting(uint32_t collider);
  void FollowPairsOf(uint32_t collider);
  void DropUnheardPairsOf(uint32_t collider);
  // Before Bullet lets go of an object's manifolds (null: every object's) between ticks.
  void KeepUnheardPairs(const btCollisionObject* object);
  btVector3 PointVelocityBefore(uint32_t collider, const btVector3& point) const;

  // Queries (physics_queries.cpp).
  bool Accepts(uint32_t collider, uint32_t layerMask, bool includeTriggers) const;
  bool SphereTouchesCollider(uint32_t collider, Vec3 centre, float radius);
  static bool MeshTestThunk(void* self, uint32_t collider, Vec3 centre, float radius);

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btEmptyShape emptyShape;
  PairFilter filter{*this};

  // A released slot keeps its value until it is reused: what it held is let go of first.
  SlotPool<BodySlot, BodyTag> bodies;
  std::vector<BodyId> bodyOrder;  // live bodies, creation order
  SlotPool<ColliderSlot, ColliderTag> colliders;
  std::vector<ColliderId> colliderOrder;  // live colliders, creation order
  uint32_t nextSerial = 1;
  uint32_t layerMatrix[kLayerCount];
  int64_t ticks = 0;

  std::vector<BodyId> moved;
  std::vector<uint32_t> staleAabbs;  // body slots whose broadphase box lags their pose
  std::vector<uint32_t> wokenStatics;
  std::vector<ContactEvent> events;
  std::vector<ContactPoint> points;
  std::vector<PairState> previous, current;
  // Unheard pairs that touched at the last tick but whose manifolds are gone (or that a
  // collider stopped reporting): what a collider starting to report picks up besides its
  // manifolds. Cleared by each tick.
  std::vector<PairState> dormant;
  std::vector<RawContact> raw;

  StaticIndex staticIndex;
  std::vector<OverlapFound> foundMoving;
  std::vector<RayHitRecord> rayHits;
  btSphereShape querySphere{1};
  btCollisionObject queryObject;
  btCollisionObject probeObject;
};

}  // namespace sc
