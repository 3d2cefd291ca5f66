// Plain data shared by the physics world and its callers: handles, descriptions of bodies
// and colliders, query hits and contact events. Units: metres, seconds, kilograms, radians
// per second for angular velocity. Axes as in engine/core/math.h (+y up).
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"
#include "engine/core/slot_pool.h"

namespace sc {

// Generation-checked ids (engine/core/slot_pool.h). A default id is null; an id whose body
// or collider was destroyed is dead for good (its slot may be reused under a new
// generation). `id.IsNull()` says whether it was ever set, `PhysicsWorld::IsAlive(id)`
// whether its body or collider still exists.
struct BodyTag;
struct ColliderTag;
using BodyId = SlotId<BodyTag>;
using ColliderId = SlotId<ColliderTag>;

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xffffffffu;
// Queries clamp longer distances to this (an "infinite" ray stays numerically sound).
inline constexpr float kMaxQueryDistance = 100000.0f;

// How AddForce and friends interpret their vector.
enum class ForceMode : uint8_t {
  Force,           // newtons, applied over the next tick (scaled by mass)
  Acceleration,    // m/s², applied over the next tick regardless of mass
  Impulse,         // N·s, changes the velocity at once (scaled by mass)
  VelocityChange,  // m/s, changes the velocity at once regardless of mass
};

// Per-axis freezes in world axes, as bit flags. The values match what scene data stores.
enum BodyConstraints : uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 1,
  kFreezePositionY = 1u << 2,
  kFreezePositionZ = 1u << 3,
  kFreezeRotationX = 1u << 4,
  kFreezeRotationY = 1u << 5,
  kFreezeRotationZ = 1u << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

struct BodyDesc {
  Vec3 position;
  Quat rotation;
  float mass = 1;  // kg, > 0 (smaller values are raised to 1e-4)
  float drag = 0;  // 1/s: velocity *= 1 / (1 + drag * dt) each tick
  float angularDrag = 0.05f;
  // Surface friction 0..1 against what the body touches (combined by product with the other
  // side's, which is 0.6 for every collider).
  float friction = 0.6f;
  bool useGravity = true;    // gravity is -9.81 m/s² along y
  bool isKinematic = false;  // follows SetBodyPose each tick, pushes dynamic bodies
  bool interpolate = false;  // stored for the caller; the world itself does not interpolate
  uint32_t constraints = kFreezeNone;
};

enum class ShapeKind : uint8_t { Box, Sphere, Capsule, TriangleMesh, ConvexMesh };

// Sizes are final world sizes: the caller bakes in any scale.
struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  Vec3 size = Vec3::One();  // box: full extents
  float radius = 0.5f;      // sphere, capsule
  float height = 2;         // capsule: total length including both caps
  int direction = 1;        // capsule axis: 0 x, 1 y, 2 z
  // Meshes: copied at creation; the spans need only live for the call. Triangle meshes use
  // indices (three per triangle); convex meshes use the vertices only (their hull).
  std::span<const Vec3> vertices = {};
  std::span<const uint32_t> indices = {};
};

struct ColliderDesc {
  ShapeDesc shape;
  // Offset and rotation of the shape in its owner's frame (the body, or the static pose).
  Vec3 center;
  Quat localRotation;
  // Attach to this body; an invalid id makes a static collider at `position`/`rotation`.
  BodyId body;
  Vec3 position;
  Quat rotation;
  bool isTrigger = false;
  bool enabled = true;
  int layer = 0;  // 0..31
  // Opaque tag handed back in events and queries (the caller maps it to its component).
  uint64_t userValue = 0;
  // Whether anyone hears this collider's contacts. Pairs where neither side reports raise
  // no events and cost nothing per tick (see PhysicsWorld::SetColliderReportContacts).
  bool reportContacts = true;
};

struct Aabb {
  Vec3 min;
  Vec3 max;
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

struct RaycastHit {
  Vec3 point;   // world
  Vec3 normal;  // world, unit, facing the ray
  float distance = 0;
  ColliderId collider;
  uint64_t userValue = 0;
};

enum class ContactEventKind : uint8_t {
  TriggerEnter,
  TriggerStay,  // every tick while the pair overlaps, after the tick of its Enter
  TriggerExit,
  CollisionEnter,
  CollisionStay,  // every tick while the solids touch, after the tick of their Enter
  CollisionExit,
};

struct ContactPoint {
  Vec3 point;            // world, midway between the two surfaces
  Vec3 normal;           // world, unit, pointing from collider b towards collider a
  float separation = 0;  // metres, negative when penetrating
};

// One event names both colliders of a pair: `a` is the one created first. Callers deliver
// it to both sides.
struct ContactEvent {
  ContactEventKind kind = ContactEventKind::TriggerEnter;
  ColliderId a;
  ColliderId b;
  uint64_t userA = 0;
  uint64_t userB = 0;
  // CollisionEnter and CollisionStay: velocity of b's body minus a's body at the first
  // contact point, as it was before the tick resolved the impact (m/s). Zero for other kinds.
  Vec3 relativeVelocity;
  // CollisionEnter and CollisionStay: range in PhysicsWorld::EventPoints.
  uint32_t firstPoint = 0;
  uint32_t pointCount = 0;
};

}  // namespace sc
