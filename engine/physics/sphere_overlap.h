// Exact sphere-against-shape tests for overlap queries. Both the static grid and the plain
// scan use these, so the two answer identically.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace sc {

// A primitive shape placed in the world, reduced to what the sphere test reads.
struct OverlapShape {
  Vec3 centre;        // world centre of the shape
  Quat rotation;      // box: its world rotation
  Vec3 halfExtents;   // box
  Vec3 halfSegment;   // capsule: from the centre to one cap's centre
  float radius = 0;   // sphere, capsule
  ShapeKind kind = ShapeKind::Box;
};

// worldCentre/worldRotation: the shape's own frame in the world (owner pose, centre and
// local rotation already applied).
OverlapShape MakeOverlapShape(const ShapeDesc& shape, Vec3 worldCentre, Quat worldRotation);

// True when the sphere touches or overlaps the shape. Meshes are not primitives: callers
// test them through Bullet (this returns false for them).
bool SphereTouches(const OverlapShape& shape, Vec3 centre, float radius);

inline bool IsPrimitive(ShapeKind kind) {
  return kind == ShapeKind::Box || kind == ShapeKind::Sphere || kind == ShapeKind::Capsule;
}

// Sphere against an axis-aligned box (inclusive).
inline bool SphereTouchesBounds(const Aabb& b, Vec3 c, float r) {
  auto gap = [](float v, float lo, float hi) { return v < lo ? lo - v : (v > hi ? v - hi : 0.0f); };
  float dx = gap(c.x, b.min.x, b.max.x);
  float dy = gap(c.y, b.min.y, b.max.y);
  float dz = gap(c.z, b.min.z, b.max.z);
  return dx * dx + dy * dy + dz * dz <= r * r;
}

}  // namespace sc
