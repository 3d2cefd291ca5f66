// Input checks, the tile grid and the per-tile buckets of triangles and obstacles.
#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include <recastnavigation/Recast.h>

#include "engine/nav/nav_tile_builder.h"

namespace sc::nav_internal {
namespace {

// Detour packs tile and polygon ids into 22 bits of a 32-bit reference.
constexpr int kMaxTileBits = 16;

// Reports the first setting out of range. The float tests are negated so that NaN, which fails
// ordered comparisons, is rejected too.
bool CheckSettings(const NavBuildSettings& s, std::string& error) {
  if (!(s.cellSize >= 0.05f && s.cellSize <= 2.0f)) {
    error = fmt::format("cell size {} is outside 0.05..2", s.cellSize);
  } else if (!(s.cellHeight >= 0.05f && s.cellHeight <= 1.0f)) {
    error = fmt::format("cell height {} is outside 0.05..1", s.cellHeight);
  } else if (!(s.agentRadius >= 0 && s.agentHeight > 0 && s.maxClimb >= 0)) {
    error = "agent radius, height and climb must not be negative";
  } else if (!(s.maxSlopeDeg >= 0 && s.maxSlopeDeg < 90)) {
    error = fmt::format("max slope {} is outside 0..89 degrees", s.maxSlopeDeg);
  } else if (s.tileCells < 16 || s.tileCells > 1024) {
    error = fmt::format("tile size {} cells is outside 16..1024", s.tileCells);
  }
  // Success is read from the string, so it must come in empty.
  return error.empty();
}

bool CopyTriangles(const NavMeshBuildInput& input, PreparedInput& out, std::string& error) {
  const auto vertexCount = static_cast<int64_t>(input.vertices.size());
  if (input.indices.empty()) {
    error = "the input has no triangles";
    return false;
  }
  if (input.indices.size() % 3 != 0) {
    error = fmt::format("{} indices do not make whole triangles", input.indices.size());
    return false;
  }
  // The later steps index the vertex array without checks, so each index is proved in range here.
  for (int32_t index : input.indices) {
    if (index < 0 || index >= vertexCount) {
      error = fmt::format("index {} is outside the {} vertices", index, vertexCount);
      return false;
    }
  }
  // Recast takes flat floats, so vertex i starts at i * 3 from here on.
  out.vertices.reserve(input.vertices.size() * 3);
  for (Vec3 v : input.vertices) out.vertices.insert(out.vertices.end(), {v.x, v.y, v.z});
  out.indices.assign(input.indices.begin(), input.indices.end());
  return true;
}

// Faces may come wound either way (colliders do not agree), so the slope test is two-sided.
// Steep faces stay in as solid: they are walls and still cut headroom.
void MarkAreas(PreparedInput& p) {
  // The upward part of a unit normal is the cosine of the slope: at 45 degrees the limit is 0.707,
  // so a 30 degree face (0.866) is walkable and a 60 degree one (0.5) is not.
  const float minUp = std::cos(p.settings.maxSlopeDeg * kDeg2Rad);
  const size_t triCount = p.indices.size() / 3;
  p.areas.assign(triCount, RC_NULL_AREA);
  for (size_t t = 0; t < triCount; ++t) {
    const float* a = &p.vertices[p.indices[t * 3] * 3];
    const float* b = &p.vertices[p.indices[t * 3 + 1] * 3];
    const float* c = &p.vertices[p.indices[t * 3 + 2] * 3];
    const Vec3 n = Cross(Vec3(b[0] - a[0], b[1] - a[1], b[2] - a[2]),
                         Vec3(c[0] - a[0], c[1] - a[1], c[2] - a[2]));
    const float len = n.Length();
    // A triangle without area has no normal; the length test avoids dividing by zero and leaves it
    // unwalkable.
    if (len > 0 && std::fabs(n.y) / len >= minUp) p.areas[t] = RC_WALKABLE_AREA;
  }
}

bool LayOutGrid(PreparedInput& p, std::string& error) {
  float bmin[3], bmax[3];
  rcCalcBounds(p.vertices.data(), static_cast<int>(p.vertices.size() / 3), bmin, bmax);
  TileGrid& g = p.grid;
  g.tileWidth = static_cast<float>(p.settings.tileCells) * p.settings.cellSize;
  g.origin[0] = bmin[0];
  // Half a cell below the lowest floor, so that floors on round heights fall mid-cell.
  g.origin[1] = bmin[1] - p.settings.cellHeight * 0.5f;
  g.origin[2] = bmin[2];
  // Headroom above the highest floor is part of the field, or the top floor reads as blocked.
  g.maxY = bmax[1] + p.settings.agentHeight;
  // Rounded up so that a partly filled last tile counts: 100 m over 38.4 m is 2.6, hence 3. The
  // minimum of 1 covers geometry with no extent along an axis.
  g.tilesX = std::max(1, static_cast<int>(std::ceil((bmax[0] - bmin[0]) / g.tileWidth)));
  g.tilesZ = std::max(1, static_cast<int>(std::ceil((bmax[2] - bmin[2]) / g.tileWidth)));
  // Multiplied in 64 bits, since the product of two int counts can overflow. The limit is 65536
  // tiles.
  const int64_t tiles = static_cast<int64_t>(g.tilesX) * g.tilesZ;
  if (tiles > (int64_t{1} << kMaxTileBits)) {
    error = fmt::format("{} × {} tiles are too many; raise the tile size", g.tilesX, g.tilesZ);
    return false;
  }
  // Recast stores span heights in 13 bits, at most 8191 cells; at 0.2 m per cell that is about
  // 1638 m, headroom included.
  if ((g.maxY - g.origin[1]) / p.settings.cellHeight >= RC_SPAN_MAX_HEIGHT) {
    error = fmt::format("the geometry is {} m tall, too tall for cell height {}",
                        g.maxY - g.origin[1], p.settings.cellHeight);
    return false;
  }
  return true;
}

ObstacleFootprint MakeFootprint(const NavObstacleBox& box, float agentHeight) {
  ObstacleFootprint f;
  const float yaw = box.yawDeg * kDeg2Rad;
  const float c = std::cos(yaw), s = std::sin(yaw);
  // The corners run round the edge in order, so they outline a convex shape without crossing.
  const float local[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  f.minX = f.minZ = INFINITY;
  f.maxX = f.maxZ = -INFINITY;
  // Floors from an agent's height below the box up to a step above its top are covered:
  // nobody fits under it, and its roof is not ground.
  f.minY = box.center.y - box.halfExtents.y - agentHeight;
  f.maxY = box.center.y + box.halfExtents.y;
  for (int i = 0; i < 4; ++i) {
    // With half extents 2 and 1 and a yaw of 90 degrees, the corner (2, 1) lands at (1, -2) from
    // the centre, so the bounds swap their extents.
    const float lx = local[i][0] * box.halfExtents.x, lz = local[i][1] * box.halfExtents.z;
    // Positive yaw turns +z towards +x, as Quat::Euler(0, yaw, 0) does.
    const float x = box.center.x + lx * c + lz * s;
    const float z = box.center.z - lx * s + lz * c;
    f.corners[i * 3] = x;
    f.corners[i * 3 + 1] = box.center.y;
    f.corners[i * 3 + 2] = z;
    f.minX = std::min(f.minX, x);
    f.maxX = std::max(f.maxX, x);
    f.minZ = std::min(f.minZ, z);
    f.maxZ = std::max(f.maxZ, z);
  }
  return f;
}

// Tiles whose field (tile plus border) overlaps [minX, maxX] × [minZ, maxZ].
template <class F>
void ForEachTileTouching(const PreparedInput& p, float minX, float minZ, float maxX, float maxZ,
                         F&& visit) {
  const TileGrid& g = p.grid;
  // Neighbouring fields overlap by the border, so one item can go to several tiles: with a 1.5 m
  // border and 38.4 m tiles, a span from 30 to 38 m reaches 39.5 and visits tiles 0 and 1.
  const float border = static_cast<float>(BorderCells(p.settings)) * p.settings.cellSize;
  auto toTile = [&](float v, float origin) {
    // floor, not a plain cast, puts positions just before the origin at -1 instead of in tile 0.
    return static_cast<int>(std::floor((v - origin) / g.tileWidth));
  };
  // Clamping leaves an empty range, and so no visits, for an obstacle well outside the grid.
  const int x0 = std::max(0, toTile(minX - border, g.origin[0]));
  const int x1 = std::min(g.tilesX - 1, toTile(maxX + border, g.origin[0]));
  const int z0 = std::max(0, toTile(minZ - border, g.origin[2]));
  const int z1 = std::min(g.tilesZ - 1, toTile(maxZ + border, g.origin[2]));
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) visit(x + z * g.tilesX);
  }
}

// Triangles are added in index order, so the ids in each bucket ascend.
void BucketTriangles(PreparedInput& p) {
  p.tileTriangles.assign(static_cast<size_t>(p.grid.tilesX) * p.grid.tilesZ, {});
  const int triCount = static_cast<int>(p.indices.size() / 3);
  for (int t = 0; t < triCount; ++t) {
    float minX = INFINITY, minZ = INFINITY, maxX = -INFINITY, maxZ = -INFINITY;
    for (int k = 0; k < 3; ++k) {
      const float* v = &p.vertices[p.indices[t * 3 + k] * 3];
      minX = std::min(minX, v[0]);
      maxX = std::max(maxX, v[0]);
      minZ = std::min(minZ, v[2]);
      maxZ = std::max(maxZ, v[2]);
    }
    ForEachTileTouching(p, minX, minZ, maxX, maxZ,
                        [&](int tile) { p.tileTriangles[tile].push_back(t); });
  }
}

void BucketObstacles(const NavMeshBuildInput& input, PreparedInput& p) {
  // The tile count comes from the triangle buckets, which must therefore be filled first.
  p.tileObstacles.assign(p.tileTriangles.size(), {});
  for (const NavObstacleBox& box : input.obstacles) {
    const auto id = static_cast<int>(p.obstacles.size());
    p.obstacles.push_back(MakeFootprint(box, p.settings.agentHeight));
    // This reference is good until the next push_back, which may move the array.
    const ObstacleFootprint& f = p.obstacles.back();
    ForEachTileTouching(p, f.minX, f.minZ, f.maxX, f.maxZ,
                        [&](int tile) { p.tileObstacles[tile].push_back(id); });
  }
}

}  // namespace

// For a radius of 0.5 and cells of 0.3 this is ceil(1.67) + 3 = 5 cells, or 1.5 m.
int BorderCells(const NavBuildSettings& s) {
  return static_cast<int>(std::ceil(s.agentRadius / s.cellSize)) + 3;
}

bool PrepareInput(const NavMeshBuildInput& input, PreparedInput& out, std::string& error) {
  // Starts afresh, because the obstacle step appends to its list.
  out = PreparedInput{};
  out.settings = input.settings;
  // Settings are checked first because the cell sizes become divisors further on.
  if (!CheckSettings(out.settings, error) || !CopyTriangles(input, out, error)) return false;
  for (const NavObstacleBox& box : input.obstacles) {
    if (!(box.halfExtents.x > 0 && box.halfExtents.y > 0 && box.halfExtents.z > 0)) {
      error = "an obstacle box has a half extent that is not positive";
      return false;
    }
  }
  MarkAreas(out);
  if (!LayOutGrid(out, error)) return false;
  BucketTriangles(out);
  BucketObstacles(input, out);
  return true;
}

}  // namespace sc::nav_internal
