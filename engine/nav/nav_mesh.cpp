/*
 * Joins separately built tiles into one Detour mesh and answers path and nearest-point queries on
 * it. A build checks the input, builds the tiles, sizes Detour from the fullest of them and hands
 * over their data; a failure on the way empties the mesh again. A path query snaps both ends to
 * polygons, searches the corridor of polygons between them and pulls it straight into corners,
 * passing results along in the shared scratch.
 */
#include "engine/nav/nav_mesh.h"

#include <fmt/format.h>
#include <algorithm>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/log.h"
#include "engine/nav/nav_tile_builder.h"

namespace sc {
namespace {

int NextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

}  // namespace

struct NavMesh::Scratch {
  dtPolyRef startRef = 0;
  dtPolyRef endRef = 0;
  float startPoint[3] = {0, 0, 0};
  float endPoint[3] = {0, 0, 0};
  std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(kMaxPathPolygons);
  // A straight path has at most one corner per polygon plus the end.
  std::vector<float> corners = std::vector<float>((kMaxPathPolygons + 1) * 3);
};

void NavMesh::DetourDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMesh::DetourDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMesh::NavMesh() : filter_(std::make_unique<dtQueryFilter>()) {}
// Defined here, where Scratch and the Detour types are complete, as unique_ptr needs to destroy
// them.
NavMesh::~NavMesh() = default;

void NavMesh::Clear() {
  // The query holds a pointer to the mesh, so it goes first.
  query_.reset();
  navMesh_.reset();
  scratch_.reset();
  tileCount_ = 0;
  polygonCount_ = 0;
}

bool NavMesh::Fail(const std::string& reason) {
  Log::Error(fmt::format("Navigation mesh build failed: {}", reason));
  Clear();
  return false;
}

bool NavMesh::Build(const NavMeshBuildInput& input) {
  Clear();
  nav_internal::PreparedInput prepared;
  std::string error;
  if (!nav_internal::PrepareInput(input, prepared, error)) return Fail(error);
  std::vector<nav_internal::TileResult> tiles;
  nav_internal::BuildAllTiles(prepared, input.settings.buildThreads, tiles);
  int maxPolys = 0;
  for (const nav_internal::TileResult& t : tiles) {
    if (!t.error.empty()) return Fail(t.error);
    // Detour has one polygon limit for all tiles, so the fullest tile sets it.
    maxPolys = std::max(maxPolys, t.polyCount);
  }
  if (maxPolys == 0) return Fail("the input has no walkable area");
  const nav_internal::TileGrid& grid = prepared.grid;
  if (!InitDetour(grid.tilesX * grid.tilesZ, maxPolys, grid.origin, grid.tileWidth)) {
    return Fail(fmt::format("{} tiles of up to {} polygons do not fit Detour's 22-bit ids",
                            grid.tilesX * grid.tilesZ, maxPolys));
  }
  for (nav_internal::TileResult& t : tiles) {
    if (!t.data) continue;
    // Ownership passes only once addTile succeeds; on refusal the tile result still holds the
    // data.
    if (dtStatusFailed(navMesh_->addTile(t.data.get(), t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      return Fail("Detour refused a tile");
    }
    t.data.release();  // the Detour mesh owns it now
    ++tileCount_;
    polygonCount_ += t.polyCount;
  }
  settings_ = input.settings;
  return true;
}

bool NavMesh::InitDetour(int tiles, int maxTilePolys, const float origin[3], float tileWidth) {
  navMesh_.reset(dtAllocNavMesh());
  query_.reset(dtAllocNavMeshQuery());
  if (!navMesh_ || !query_) return false;
  dtNavMeshParams params{};
  params.orig[0] = origin[0];
  params.orig[1] = origin[1];
  params.orig[2] = origin[2];
  params.tileWidth = tileWidth;
  // Detour's tileHeight is the tile's extent along z, not its height.
  params.tileHeight = tileWidth;
  // Ids are packed in whole bits: 300 tiles round up to 512 and take 9 of the 22, which leaves 13
  // bits, or 8192 polygons per tile.
  params.maxTiles = NextPowerOfTwo(tiles);
  params.maxPolys = NextPowerOfTwo(maxTilePolys);
  if (dtStatusFailed(navMesh_->init(&params))) return false;
  if (dtStatusFailed(query_->init(navMesh_.get(), kMaxSearchNodes))) return false;
  scratch_ = std::make_unique<Scratch>();
  return true;
}

bool NavMesh::FindEnds(Vec3 from, Vec3 to) const {
  const float extents[3] = {kPathSearchExtents.x, kPathSearchExtents.y, kPathSearchExtents.z};
  const float start[3] = {from.x, from.y, from.z};
  const float end[3] = {to.x, to.y, to.z};
  Scratch& s = *scratch_;
  // A lookup that fails early may not write its ref, so stale ones from the last query are
  // cleared; 0 is Detour's null reference.
  s.startRef = s.endRef = 0;
  query_->findNearestPoly(start, extents, filter_.get(), &s.startRef, s.startPoint);
  if (s.startRef == 0) return false;
  query_->findNearestPoly(end, extents, filter_.get(), &s.endRef, s.endPoint);
  return s.endRef != 0;
}

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, NavPath& out) const {
  // Cleared before the first check so that each failing return leaves it empty.
  out.Clear();
  if (!IsBuilt() || !FindEnds(from, to)) return false;
  Scratch& s = *scratch_;
  int polyCount = 0;
  dtStatus status = query_->findPath(s.startRef, s.endRef, s.startPoint, s.endPoint, filter_.get(),
                                     s.polys.data(), &polyCount, kMaxPathPolygons);
  // Detour reports success even for a path that ends at the polygon nearest the goal, so partial
  // results are refused explicitly; the last-polygon test also catches a corridor cut off at the
  // buffer's end.
  if (dtStatusFailed(status) || dtStatusDetail(status, DT_PARTIAL_RESULT) || polyCount == 0 ||
      s.polys[polyCount - 1] != s.endRef) {
    return false;
  }
  int cornerCount = 0;
  status = query_->findStraightPath(s.startPoint, s.endPoint, s.polys.data(), polyCount,
                                    s.corners.data(), nullptr, nullptr, &cornerCount,
                                    kMaxPathPolygons + 1, 0);
  if (dtStatusFailed(status) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || cornerCount == 0) {
    return false;
  }
  for (int i = 0; i < cornerCount; ++i) {
    const float* c = &s.corners[static_cast<size_t>(i) * 3];
    out.Add({c[0], c[1], c[2]});
  }
  return true;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) const {
  if (!IsBuilt() || !(maxDistance >= 0)) return std::nullopt;
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  const float center[3] = {point.x, point.y, point.z};
  dtPolyRef ref = 0;
  float nearest[3];
  query_->findNearestPoly(center, extents, filter_.get(), &ref, nearest);
  if (ref == 0) return std::nullopt;
  const Vec3 found{nearest[0], nearest[1], nearest[2]};
  // The search volume is a box, so its corners reach too far: with a limit of 1, a point 0.9 away
  // on both x and z is 1.27 away.
  if (Distance(found, point) > maxDistance) return std::nullopt;
  return found;
}

}  // namespace sc
