/*
 * Converts posed shapes into triangles for ground or boxes for carving. Both entry points reduce a
 * shape to its own triangles, its oriented box or its world bounds, then append the result to the
 * build input. Bounds are gathered point by point, and a shape without vertices adds nothing.
 */
#include "engine/nav/nav_shapes.h"

#include <algorithm>
#include <cmath>

namespace sc {
namespace {

// A box counts as turned only about +y when its up axis leans less than this.
constexpr float kUprightCosine = 0.9999f;

// Meshes get zero extents here; callers measure those from their vertices instead.
Vec3 LocalHalfExtents(const ShapeDesc& s) {
  switch (s.kind) {
    case ShapeKind::Box:
      return s.size * 0.5f;
    case ShapeKind::Sphere:
      return {s.radius, s.radius, s.radius};
    case ShapeKind::Capsule: {
      Vec3 h{s.radius, s.radius, s.radius};
      // The height includes both caps, so half of it cannot be less than the radius: radius 0.5
      // with height 0.6 gives 0.5, with height 2 gives 1.
      const float half = std::fmax(s.height * 0.5f, s.radius);
      (s.direction == 0 ? h.x : s.direction == 2 ? h.z : h.y) = half;
      return h;
    }
    case ShapeKind::TriangleMesh:
    case ShapeKind::ConvexMesh:
      break;
  }
  return {};
}

// Starts inside out, so the first point added sets both corners and an untouched box reports
// itself empty.
struct WorldBox {
  Vec3 min{INFINITY, INFINITY, INFINITY};
  Vec3 max{-INFINITY, -INFINITY, -INFINITY};
  void Add(Vec3 p) {
    min = {std::fmin(min.x, p.x), std::fmin(min.y, p.y), std::fmin(min.z, p.z)};
    max = {std::fmax(max.x, p.x), std::fmax(max.y, p.y), std::fmax(max.z, p.z)};
  }
  bool IsEmpty() const { return !(min.x <= max.x); }
};

void AddBoxCorners(Vec3 half, Vec3 position, Quat rotation, Vec3 corners[8]) {
  for (int i = 0; i < 8; ++i) {
    const Vec3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                     (i & 4) ? half.z : -half.z};
    corners[i] = position + rotation * local;
  }
}

// For shapes other than meshes this bounds the turned local box: a 2 x 2 x 2 box yawed by 45
// degrees gets half extents of about 1.41 on x and z.
WorldBox BoundsOf(const ShapeDesc& s, Vec3 position, Quat rotation) {
  WorldBox box;
  if (s.kind == ShapeKind::TriangleMesh || s.kind == ShapeKind::ConvexMesh) {
    for (Vec3 v : s.vertices) box.Add(position + rotation * v);
    return box;
  }
  Vec3 corners[8];
  AddBoxCorners(LocalHalfExtents(s), position, rotation, corners);
  for (Vec3 c : corners) box.Add(c);
  return box;
}

void AddBoxFaces(const Vec3 c[8], NavMeshBuildInput& out) {
  // Corner i has +x when bit 0 is set, +y for bit 1, +z for bit 2. The build reads faces
  // from both sides, so their winding does not matter.
  static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                       {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  // Each face lists its corners around the rim, so the two triangles share a diagonal and cover it
  // exactly.
  for (const auto& f : kFaces) {
    out.AddTriangle(c[f[0]], c[f[1]], c[f[2]]);
    out.AddTriangle(c[f[0]], c[f[2]], c[f[3]]);
  }
}

void AddMeshTriangles(const ShapeDesc& s, Vec3 position, Quat rotation, NavMeshBuildInput& out) {
  // Taken before the vertices are appended, because mesh indices count from zero: with 100
  // vertices already present, triangle (0, 1, 2) becomes (100, 101, 102).
  const auto base = static_cast<int32_t>(out.vertices.size());
  for (Vec3 v : s.vertices) out.vertices.push_back(position + rotation * v);
  const size_t count = s.vertices.size();
  // An incomplete triple at the end is ignored, and a triangle with an index out of range is
  // skipped whole.
  for (size_t t = 0; t + 2 < s.indices.size(); t += 3) {
    const uint32_t* tri = &s.indices[t];
    if (tri[0] >= count || tri[1] >= count || tri[2] >= count) continue;
    for (int k = 0; k < 3; ++k) out.indices.push_back(base + static_cast<int32_t>(tri[k]));
  }
}

// Flat shapes still carve: a box needs some thickness to be an obstacle.
Vec3 AtLeastThin(Vec3 half) {
  constexpr float kMinHalf = 0.01f;
  return {std::fmax(half.x, kMinHalf), std::fmax(half.y, kMinHalf), std::fmax(half.z, kMinHalf)};
}

}  // namespace

void AddWalkableShape(const ShapeDesc& shape, Vec3 position, Quat rotation,
                      NavMeshBuildInput& out) {
  if (shape.kind == ShapeKind::TriangleMesh) {
    AddMeshTriangles(shape, position, rotation, out);
    return;
  }
  Vec3 corners[8];
  if (shape.kind == ShapeKind::ConvexMesh) {
    const WorldBox box = BoundsOf(shape, position, rotation);
    if (box.IsEmpty()) return;
    // The bounds are already in world space, hence the identity rotation.
    AddBoxCorners((box.max - box.min) * 0.5f, (box.min + box.max) * 0.5f, Quat::Identity(),
                  corners);
  } else {
    AddBoxCorners(LocalHalfExtents(shape), position, rotation, corners);
  }
  AddBoxFaces(corners, out);
}

void AddObstacleShape(const ShapeDesc& shape, Vec3 position, Quat rotation,
                      NavMeshBuildInput& out) {
  const Vec3 up = rotation * Vec3::Up();
  // The limit allows a lean of about 0.8 degrees. An upside-down box has up.y near -1 and takes
  // the bounds path below.
  if (shape.kind == ShapeKind::Box && up.y >= kUprightCosine) {
    const Vec3 forward = rotation * Vec3::Forward();
    // Yaw is measured from +z towards +x: a forward of (1, 0, 0) gives 90 degrees.
    const float yawDeg = std::atan2(forward.x, forward.z) * kRad2Deg;
    out.AddObstacle(position, AtLeastThin(shape.size * 0.5f), yawDeg);
    return;
  }
  const WorldBox box = BoundsOf(shape, position, rotation);
  if (box.IsEmpty()) return;
  out.AddObstacle((box.min + box.max) * 0.5f, AtLeastThin((box.max - box.min) * 0.5f));
}

}  // namespace sc
