/*
 * Appends walkable triangles and obstacle boxes to the lists the mesh build reads.
 */
#include "engine/nav/nav_build_input.h"

namespace sc {

void NavMeshBuildInput::AddQuad(float minX, float minZ, float maxX, float maxZ, float y) {
  // Taken before the corners are added, so the new indices point past the vertices already there.
  const auto base = static_cast<int32_t>(vertices.size());
  vertices.push_back({minX, y, minZ});
  vertices.push_back({minX, y, maxZ});
  vertices.push_back({maxX, y, maxZ});
  vertices.push_back({maxX, y, minZ});
  // Both halves share the diagonal from corner 0 to corner 2 and face up when min is below max.
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void NavMeshBuildInput::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
  const auto base = static_cast<int32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  indices.insert(indices.end(), {base, base + 1, base + 2});
}

void NavMeshBuildInput::AddObstacle(Vec3 center, Vec3 halfExtents, float yawDeg) {
  obstacles.push_back({center, halfExtents, yawDeg});
}

void NavMeshBuildInput::Clear() {
  vertices.clear();
  indices.clear();
  obstacles.clear();
}

}  // namespace sc
