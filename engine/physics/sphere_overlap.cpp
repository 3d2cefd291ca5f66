/*
 * Places primitive shapes in the world and tests spheres against them. MakeOverlapShape does the
 * work that depends on the shape alone, so its result can serve many SphereTouches calls. Those
 * compare squared distances, which saves a square root.
 */
#include "engine/physics/sphere_overlap.h"

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

Vec3 AxisOf(int direction) {
  if (direction == 0) return Vec3::Right();
  if (direction == 2) return Vec3::Forward();
  return Vec3::Up();
}

}  // namespace

OverlapShape MakeOverlapShape(const ShapeDesc& shape, Vec3 worldCentre, Quat worldRotation) {
  OverlapShape s;
  s.kind = shape.kind;
  s.centre = worldCentre;
  s.rotation = worldRotation;
  switch (shape.kind) {
    case ShapeKind::Box:
      s.halfExtents = {std::fabs(shape.size.x) * 0.5f, std::fabs(shape.size.y) * 0.5f,
                       std::fabs(shape.size.z) * 0.5f};
      break;
    case ShapeKind::Sphere:
      s.radius = std::fabs(shape.radius);
      break;
    case ShapeKind::Capsule: {
      s.radius = std::fabs(shape.radius);
      // Height 2 with radius 0.5 leaves 0.5 from the centre to each cap's centre. A height below
      // twice the radius gives 0, which makes the capsule a sphere.
      float half = std::max(0.0f, std::fabs(shape.height) * 0.5f - s.radius);
      s.halfSegment = worldRotation * (AxisOf(shape.direction) * half);
      break;
    }
    default:
      break;
  }
  return s;
}

bool SphereTouches(const OverlapShape& s, Vec3 c, float r) {
  switch (s.kind) {
    case ShapeKind::Sphere: {
      float reach = s.radius + r;
      return (c - s.centre).LengthSquared() <= reach * reach;
    }
    case ShapeKind::Box: {
      // In the box's own frame the nearest point is a clamp per axis; a centre inside clamps to
      // itself, at distance 0.
      Vec3 local = s.rotation.Inverse() * (c - s.centre);
      Vec3 nearest{Clamp(local.x, -s.halfExtents.x, s.halfExtents.x),
                   Clamp(local.y, -s.halfExtents.y, s.halfExtents.y),
                   Clamp(local.z, -s.halfExtents.z, s.halfExtents.z)};
      return (local - nearest).LengthSquared() <= r * r;
    }
    case ShapeKind::Capsule: {
      Vec3 a = s.centre - s.halfSegment;
      Vec3 ab = s.halfSegment * 2.0f;
      float len2 = ab.LengthSquared();
      // A capsule with no segment would divide by zero here; t = 0 tests it as a sphere.
      float t = len2 > 0 ? Clamp01(Dot(c - a, ab) / len2) : 0.0f;
      float reach = s.radius + r;
      return (c - (a + ab * t)).LengthSquared() <= reach * reach;
    }
    default:
      return false;
  }
}

}  // namespace sc
