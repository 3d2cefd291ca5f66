// The navigation mesh: built once from walkable triangles and obstacle boxes, then queried
// for paths and for the nearest walkable point. Backed by a tiled Detour mesh.
//
// Queries share one scratch state inside the mesh: call them from one thread at a time
// (the game thread), and never while Build or Clear runs. Queries do not allocate, except
// that a NavPath grows when a path is longer than any it held before.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_build_input.h"
#include "engine/nav/nav_path.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace sc {

class NavMesh {
 public:
  // How far CalculatePath looks for the mesh around its two points, as half extents in
  // metres (x, y, z). Wide enough for a point against a wall, where the mesh stops an agent
  // radius short, or on a kerb; low enough not to jump to the floor of another storey.
  static constexpr Vec3 kPathSearchExtents{2.0f, 3.0f, 2.0f};
  // Longest path in polygons; a longer one counts as unreachable.
  static constexpr int kMaxPathPolygons = 4096;
  // A* search nodes; Detour's node indices are 16-bit, so this is the most it can hold.
  static constexpr int kMaxSearchNodes = 65535;

  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Replaces the mesh. False (with the reason logged as an error) when the input cannot be
  // built; the mesh is then empty. Takes seconds for a large city: call at load time.
  bool Build(const NavMeshBuildInput& input);
  void Clear();
  bool IsBuilt() const { return navMesh_ != nullptr; }

  // A path over every area from `from` to `to`, both snapped onto the mesh within
  // kPathSearchExtents. True and `out` holds the corners, start first, when the whole way
  // is walkable. False and `out` is emptied when either point has no mesh near it or the
  // search cannot reach the end polygon (a partial path is not returned): a caller that
  // wants to keep showing its last line keeps its own copy.
  bool CalculatePath(Vec3 from, Vec3 to, NavPath& out) const;

  // The nearest point on the mesh no farther than `maxDistance` metres (>= 0) from `point`,
  // or nothing.
  std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) const;

  // Counts of the last successful build.
  int TileCount() const { return tileCount_; }
  int PolygonCount() const { return polygonCount_; }
  const NavBuildSettings& Settings() const { return settings_; }

  // The underlying Detour mesh, for debug drawing and benchmarks; null when not built. The
  // mesh owns it; it dies with the next Build or Clear.
  const dtNavMesh* DetourMesh() const { return navMesh_.get(); }

 private:
  struct DetourDeleter {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtNavMeshQuery* query) const;
  };
  bool Fail(const std::string& reason);
  bool InitDetour(int tiles, int maxTilePolys, const float origin[3], float tileWidth);
  // Snaps both ends onto the mesh into the scratch; false when either has no polygon near.
  bool FindEnds(Vec3 from, Vec3 to) const;

  std::unique_ptr<dtNavMesh, DetourDeleter> navMesh_;
  std::unique_ptr<dtNavMeshQuery, DetourDeleter> query_;
  std::unique_ptr<dtQueryFilter> filter_;
  NavBuildSettings settings_;
  int tileCount_ = 0;
  int polygonCount_ = 0;

  // Query scratch, sized once per build.
  struct Scratch;
  std::unique_ptr<Scratch> scratch_;
};

}  // namespace sc
