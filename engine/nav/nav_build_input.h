// What a navigation mesh is built from: walkable triangles, obstacle boxes that carve holes
// into them, and the agent and voxel settings. All lengths are in metres, world space
// (+y up). The input is only read during NavMesh::Build; the mesh keeps no pointer to it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace sc {

struct NavBuildSettings {
  // Voxel size across the ground (x/z) and in height. Smaller is finer and slower.
  // Ranges: cellSize 0.05..2, cellHeight 0.05..1.
  float cellSize = 0.3f;
  float cellHeight = 0.2f;
  // The agent every path is made for: corners keep `agentRadius` from walls and obstacles,
  // ceilings lower than `agentHeight` block, steps up to `maxClimb` and slopes up to
  // `maxSlopeDeg` (0..89 degrees) are walkable.
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float maxClimb = 0.4f;
  float maxSlopeDeg = 45.0f;
  // Tiles are square, this many cells wide (16..1024). Large cities build tile by tile, so a
  // tile bounds the memory of one build step.
  int tileCells = 128;
  // Worker threads for the tile builds: 0 picks up to 4 from the machine. The result does
  // not depend on the count.
  int buildThreads = 0;
};

// A solid box that no agent may enter, as a building or a parked truck. Rotated about +y.
struct NavObstacleBox {
  Vec3 center;
  Vec3 halfExtents;  // metres, each > 0
  float yawDeg = 0;  // rotation about +y, degrees
};

struct NavMeshBuildInput {
  // Walkable surfaces: world-space vertices and three indices per triangle. Triangles
  // steeper than maxSlopeDeg are kept as solid (they still block headroom) but not walked.
  std::vector<Vec3> vertices;
  std::vector<int32_t> indices;
  std::vector<NavObstacleBox> obstacles;
  NavBuildSettings settings;

  // Appends a flat rectangle at height y covering [minX, maxX] × [minZ, maxZ].
  void AddQuad(float minX, float minZ, float maxX, float maxZ, float y);
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
  void AddObstacle(Vec3 center, Vec3 halfExtents, float yawDeg = 0);
  void Clear();
};

}  // namespace sc
