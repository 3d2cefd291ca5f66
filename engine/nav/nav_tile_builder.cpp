// One tile through the Recast pipeline: rasterise, filter, carve, partition, polygonise,
// then pack it as Detour tile data.
#include "engine/nav/nav_tile_builder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace sc::nav_internal {
namespace {

// Every walkable polygon passes the default query filter.
constexpr unsigned short kWalkFlag = 1;
// Caps only the automatic choice; a positive thread count from the caller is not held to it.
constexpr int kMaxAutoThreads = 4;

// Keeps Recast's error lines for the caller; warnings and progress are dropped.
class TileContext : public rcContext {
 public:
  // Logging must be on for doLog to be reached; the timers are not needed.
  TileContext() : rcContext(true) { enableTimer(false); }
  std::string errors;

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category != RC_LOG_ERROR) return;
    if (!errors.empty()) errors += "; ";
    errors.append(msg, static_cast<size_t>(len));
  }
};

// Owns every intermediate result of one tile, so any early exit frees them all. Copying is
// disabled because two owners would free the same pointers twice.
struct RecastFields {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polys = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  RecastFields() = default;
  RecastFields(const RecastFields&) = delete;
  RecastFields& operator=(const RecastFields&) = delete;
  ~RecastFields() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

rcConfig MakeConfig(const PreparedInput& p, int tileX, int tileZ) {
  const NavBuildSettings& s = p.settings;
  rcConfig c{};
  c.cs = s.cellSize;
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.maxSlopeDeg;
  // Recast needs at least 3 cells of clearance, whatever the cell height.
  c.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / s.cellHeight)));
  c.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  c.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
  c.maxSimplificationError = 1.3f;
  // Both areas are in cells: isolated regions under 64 are dropped, and those under 400 are merged
  // into a neighbour where possible. With 0.25 cells that is 4 and 25 square units.
  c.minRegionArea = 8 * 8;
  c.mergeRegionArea = 20 * 20;
  // Detour rejects polygons with more vertices than this.
  c.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  c.detailSampleDist = 6.0f * s.cellSize;
  c.detailSampleMaxError = s.cellHeight;
  c.tileSize = s.tileCells;
  c.borderSize = BorderCells(s);
  // The field covers the tile plus its border on both sides. With 64 cells of 0.25 and a border of
  // 5, it is 74 cells wide; tile 1 of a grid starting at 0 then spans 14.75 to 33.25.
  c.width = c.tileSize + c.borderSize * 2;
  c.height = c.width;
  const TileGrid& g = p.grid;
  const float pad = static_cast<float>(c.borderSize) * c.cs;
  c.bmin[0] = g.origin[0] + static_cast<float>(tileX) * g.tileWidth - pad;
  c.bmin[1] = g.origin[1];
  c.bmin[2] = g.origin[2] + static_cast<float>(tileZ) * g.tileWidth - pad;
  c.bmax[0] = c.bmin[0] + g.tileWidth + pad * 2;
  c.bmax[1] = g.maxY;
  c.bmax[2] = c.bmin[2] + g.tileWidth + pad * 2;
  return c;
}

bool Rasterize(TileContext& ctx, const PreparedInput& p, int tile, const rcConfig& c,
               RecastFields& f) {
  if (!rcCreateHeightfield(&ctx, *f.solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) {
    return false;
  }
  const int vertexCount = static_cast<int>(p.vertices.size() / 3);
  // The ids of a tile are scattered through the index array, so triangles go in one at a time,
  // each with its own area.
  for (int t : p.tileTriangles[tile]) {
    const int* tri = &p.indices[static_cast<size_t>(t) * 3];
    if (!rcRasterizeTriangles(&ctx, p.vertices.data(), vertexCount, tri, &p.areas[t], 1, *f.solid,
                              c.walkableClimb)) {
      return false;
    }
  }
  // This filter can make spans walkable again, so it must run before the ledge and headroom
  // filters or it would undo their removals.
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *f.solid);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *f.solid);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *f.solid);
  return rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *f.solid, *f.compact);
}

// Obstacles are marked before erosion, so the agent radius is kept from them as from walls.
bool CarveAndPartition(TileContext& ctx, const PreparedInput& p, int tile, const rcConfig& c,
                       RecastFields& f) {
  for (int id : p.tileObstacles[tile]) {
    const ObstacleFootprint& o = p.obstacles[id];
    rcMarkConvexPolyArea(&ctx, o.corners, 4, o.minY, o.maxY, RC_NULL_AREA, *f.compact);
  }
  // The order is fixed: erosion changes which cells are walkable, the distance field measures what
  // is left, and the regions are grown from that field.
  if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *f.compact)) return false;
  if (!rcBuildDistanceField(&ctx, *f.compact)) return false;
  return rcBuildRegions(&ctx, *f.compact, c.borderSize, c.minRegionArea, c.mergeRegionArea);
}

bool Polygonize(TileContext& ctx, const rcConfig& c, RecastFields& f) {
  if (!rcBuildContours(&ctx, *f.compact, c.maxSimplificationError, c.maxEdgeLen, *f.contours)) {
    return false;
  }
  // No contours means no walkable ground, which is a success: the polygon count stays zero and
  // BuildTile skips packing.
  if (f.contours->nconts == 0) return true;
  if (!rcBuildPolyMesh(&ctx, *f.contours, c.maxVertsPerPoly, *f.polys)) return false;
  return rcBuildPolyMeshDetail(&ctx, *f.polys, *f.compact, c.detailSampleDist,
                               c.detailSampleMaxError, *f.detail);
}

// Recast puts a floor on the top of its voxel, up to a cell above the real surface; half a
// cell down centres that error, and floors on round heights come out exact.
void LowerHalfACell(const rcConfig& c, RecastFields& f) {
  const float drop = c.ch * 0.5f;
  // Polygon vertices are stored as cell offsets from bmin, so moving the bounds moves them; detail
  // vertices are absolute and are moved one by one.
  f.polys->bmin[1] -= drop;
  f.polys->bmax[1] -= drop;
  for (int i = 0; i < f.detail->nverts; ++i) f.detail->verts[i * 3 + 1] -= drop;
}

bool Pack(const PreparedInput& p, const rcConfig& c, int tileX, int tileZ, RecastFields& f,
          TileResult& out) {
  // Must come before the bounds and vertices are handed to the parameters below.
  LowerHalfACell(c, f);
  rcPolyMesh& pm = *f.polys;
  // Recast leaves the flags at zero, and a polygon with no flag set is refused by the query
  // filter.
  for (int i = 0; i < pm.npolys; ++i) pm.flags[i] = pm.areas[i] == RC_NULL_AREA ? 0 : kWalkFlag;
  dtNavMeshCreateParams params{};
  params.verts = pm.verts;
  params.vertCount = pm.nverts;
  params.polys = pm.polys;
  params.polyAreas = pm.areas;
  params.polyFlags = pm.flags;
  params.polyCount = pm.npolys;
  params.nvp = pm.nvp;
  params.detailMeshes = f.detail->meshes;
  params.detailVerts = f.detail->verts;
  params.detailVertsCount = f.detail->nverts;
  params.detailTris = f.detail->tris;
  params.detailTriCount = f.detail->ntris;
  // Detour wants these three in world units, not the voxel counts held in the config.
  params.walkableHeight = p.settings.agentHeight;
  params.walkableRadius = p.settings.agentRadius;
  params.walkableClimb = p.settings.maxClimb;
  params.tileX = tileX;
  // Detour calls the second grid axis y; here it is the z index.
  params.tileY = tileZ;
  rcVcopy(params.bmin, pm.bmin);
  rcVcopy(params.bmax, pm.bmax);
  params.cs = c.cs;
  params.ch = c.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  if (!dtCreateNavMeshData(&params, &data, &out.size)) return false;
  // Detour allocated the block, so ownership passes to a pointer whose deleter calls dtFree.
  out.data.reset(data);
  out.polyCount = pm.npolys;
  return true;
}

}  // namespace

void DetourDataDeleter::operator()(unsigned char* data) const { dtFree(data); }

// A result has one of three forms: data, an error, or neither for a tile without walkable ground.
// The working state is local to the call and the input is only read, which lets tiles be built in
// parallel.
TileResult BuildTile(const PreparedInput& p, int tileX, int tileZ) {
  TileResult result;
  const int tile = tileX + tileZ * p.grid.tilesX;
  if (p.tileTriangles[tile].empty()) return result;
  TileContext ctx;
  RecastFields fields;
  const rcConfig config = MakeConfig(p, tileX, tileZ);
  bool ok = Rasterize(ctx, p, tile, config, fields) &&
            CarveAndPartition(ctx, p, tile, config, fields) && Polygonize(ctx, config, fields);
  if (ok && fields.polys->npolys > 0) ok = Pack(p, config, tileX, tileZ, fields, result);
  if (!ok) {
    char where[48];
    std::snprintf(where, sizeof where, "tile (%d, %d): ", tileX, tileZ);
    // Detour's packing does not log through the context, so an empty log gets a fixed text, as in
    // "tile (2, 0): packing failed".
    result.error = where + (ctx.errors.empty() ? std::string("packing failed") : ctx.errors);
  }
  return result;
}

void BuildAllTiles(const PreparedInput& p, int threads, std::vector<TileResult>& out) {
  const int count = p.grid.tilesX * p.grid.tilesZ;
  out.clear();
  // Sized before any thread starts and not resized after, so each worker can write its own element
  // without a lock.
  out.resize(static_cast<size_t>(count));
  if (threads <= 0) {
    // hardware_concurrency may return 0 when the count is unknown; that becomes 1.
    threads = std::min<int>(kMaxAutoThreads, std::max(1u, std::thread::hardware_concurrency()));
  }
  threads = std::min(threads, count);
  std::atomic<int> next{0};
  auto work = [&] {
    // The atomic counter hands out each tile once, and a quick worker simply takes more. With 5
    // tiles per row, index 7 is tile (2, 1).
    for (int i = next++; i < count; i = next++) {
      out[i] = BuildTile(p, i % p.grid.tilesX, i / p.grid.tilesX);
    }
  };
  std::vector<std::thread> workers;
  // Starts at 1 because the calling thread does a share of the work too.
  for (int t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  // The workers hold references to locals of this function, so it must not return before they
  // finish.
  for (std::thread& w : workers) w.join();
}

}  // namespace sc::nav_internal
