// Turning collider shapes into navigation build input. Shapes come as the physics layer
// describes them (final world sizes, scale baked in) with their world pose.
#pragma once

#include "engine/core/math.h"
#include "engine/nav/nav_build_input.h"
#include "engine/physics/physics_types.h"

namespace sc {

// Ground: boxes give their six faces, meshes their triangles (convex meshes their box);
// spheres and capsules their box. Up-facing faces become walkable, steep ones walls.
void AddWalkableShape(const ShapeDesc& shape, Vec3 position, Quat rotation, NavMeshBuildInput& out);

// An obstacle box: a box turned only about +y keeps its own footprint and yaw; anything
// else (tilted boxes, spheres, capsules, meshes) is cut out as its world-aligned bounds.
void AddObstacleShape(const ShapeDesc& shape, Vec3 position, Quat rotation, NavMeshBuildInput& out);

}  // namespace sc
