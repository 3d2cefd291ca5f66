// Engine-internal: turns a NavMeshBuildInput into Detour tile data, one square tile at a
// time. NavMesh::Build is the only user; nothing here is part of the public interface.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nav/nav_build_input.h"

namespace sc::nav_internal {

// The tile grid laid over the walkable geometry's bounds, in world units.
struct TileGrid {
  float origin[3] = {0, 0, 0};  // minimum corner of tile (0, 0); y is the lowest vertex
  float maxY = 0;
  float tileWidth = 0;  // tileCells × cellSize
  int tilesX = 0;
  int tilesZ = 0;
};

// An obstacle's footprint: its four corners on the ground plane plus the height band whose
// floors it removes.
struct ObstacleFootprint {
  float corners[12];  // x, y, z × 4, in order around the box
  float minX, minZ, maxX, maxZ;
  float minY, maxY;
};

// The input flattened for Recast, with the triangles and obstacles that touch each tile.
struct PreparedInput {
  NavBuildSettings settings;
  TileGrid grid;
  std::vector<float> vertices;       // x, y, z per vertex
  std::vector<int> indices;          // three per triangle
  std::vector<unsigned char> areas;  // one per triangle: walkable or solid
  std::vector<ObstacleFootprint> obstacles;
  std::vector<std::vector<int>> tileTriangles;  // per tile (x + z × tilesX): triangle ids
  std::vector<std::vector<int>> tileObstacles;  // per tile: obstacle ids
};

struct DetourDataDeleter {
  void operator()(unsigned char* data) const;
};
using DetourData = std::unique_ptr<unsigned char, DetourDataDeleter>;

struct TileResult {
  DetourData data;  // null for a tile with no walkable polygon
  int size = 0;
  int polyCount = 0;
  std::string error;  // non-empty when the tile failed to build
};

// Cells of padding around each tile's field, so that erosion and regions see across the
// tile edge and neighbouring tiles meet.
int BorderCells(const NavBuildSettings& settings);

// Checks the input and lays out the tile grid; false with `error` set when it cannot be
// built (no triangles, bad indices, settings out of range).
bool PrepareInput(const NavMeshBuildInput& input, PreparedInput& out, std::string& error);

// Builds one tile. Safe to call for different tiles from several threads at once.
TileResult BuildTile(const PreparedInput& input, int tileX, int tileZ);

// Builds every tile on up to `threads` workers; results are indexed x + z × tilesX and do
// not depend on the thread count.
void BuildAllTiles(const PreparedInput& input, int threads, std::vector<TileResult>& out);

}  // namespace sc::nav_internal
