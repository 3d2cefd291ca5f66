// Path queries across a 1 km² street grid: the engine's NavMesh::CalculatePath against the
// same Detour calls made by hand on the same mesh, over the same fixed-seed start and end
// pairs. The mesh is built once, outside every timed loop.
#include <benchmark/benchmark.h>

#include <vector>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/random.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/street_grid.h"

namespace {

constexpr int kPairCount = 512;
// Fixed, so both path benchmarks and repeated runs ask for the same routes.
constexpr uint64_t kPairSeed = 20240611;

// from[i] and to[i] form one query. Both are drawn from the same generator in turn, so changing
// the order of the calls changes the pairs.
struct CityScene {
  sc::StreetGridLayout layout;
  sc::NavMesh mesh;
  std::vector<sc::Vec3> from, to;

  CityScene() {
    layout.size = 1000.0f;
    mesh.Build(sc::MakeStreetGridInput(layout));
    sc::Random random(kPairSeed);
    for (int i = 0; i < kPairCount; ++i) {
      from.push_back(sc::RandomStreetPoint(layout, random));
      to.push_back(sc::RandomStreetPoint(layout, random));
    }
  }
};

// Built on the first call and then shared. The callers fetch it before their timed loops, so the
// build is not measured.
CityScene& City() {
  static CityScene scene;
  return scene;
}

void BM_PathQuery_City(benchmark::State& state) {
  CityScene& city = City();
  sc::NavPath path;
  // Reserved up front to keep growth of the corner storage out of the timing. A path through n
  // polygons crosses n - 1 shared edges, so with its two ends it has at most n + 1 corners: 4 for
  // 3 polygons.
  path.Reserve(sc::NavMesh::kMaxPathPolygons + 1);
  int i = 0, found = 0;
  for (auto _ : state) {
    found += city.mesh.CalculatePath(city.from[i], city.to[i], path) ? 1 : 0;
    benchmark::DoNotOptimize(path.Corners().data());
    i = (i + 1) % kPairCount;
  }
  // Averaged over the iterations, this is the share of queries that found a path: 1 means all did.
  state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
  state.counters["polys"] = city.mesh.PolygonCount();
}
BENCHMARK(BM_PathQuery_City)->Unit(benchmark::kMicrosecond);

void BM_PathQuery_RawDetour(benchmark::State& state) {
  CityScene& city = City();
  // One query object serves the whole loop, so allocating its node pool is not timed. Its node
  // limit, search box and path length come from the engine's constants to keep the comparison
  // even.
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  query->init(city.mesh.DetourMesh(), sc::NavMesh::kMaxSearchNodes);
  const dtQueryFilter filter;
  const sc::Vec3 e = sc::NavMesh::kPathSearchExtents;
  const float extents[3] = {e.x, e.y, e.z};
  std::vector<dtPolyRef> polys(sc::NavMesh::kMaxPathPolygons);
  std::vector<float> corners((sc::NavMesh::kMaxPathPolygons + 1) * 3);
  int i = 0, found = 0;
  for (auto _ : state) {
    const float start[3] = {city.from[i].x, city.from[i].y, city.from[i].z};
    const float end[3] = {city.to[i].x, city.to[i].y, city.to[i].z};
    dtPolyRef startRef = 0, endRef = 0;
    float startPoint[3], endPoint[3];
    // Snaps each end to the mesh. If nothing lies within the box the reference stays 0, the
    // searches below fail and cornerCount remains 0, so the pair counts as not found.
    query->findNearestPoly(start, extents, &filter, &startRef, startPoint);
    query->findNearestPoly(end, extents, &filter, &endRef, endPoint);
    int polyCount = 0, cornerCount = 0;
    query->findPath(startRef, endRef, startPoint, endPoint, &filter, polys.data(), &polyCount,
                    sc::NavMesh::kMaxPathPolygons);
    query->findStraightPath(startPoint, endPoint, polys.data(), polyCount, corners.data(), nullptr,
                            nullptr, &cornerCount, sc::NavMesh::kMaxPathPolygons + 1);
    found += cornerCount > 0 ? 1 : 0;
    benchmark::DoNotOptimize(corners.data());
    i = (i + 1) % kPairCount;
  }
  dtFreeNavMeshQuery(query);
  state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PathQuery_RawDetour)->Unit(benchmark::kMicrosecond);

// The city of the load screen: an 800 m square built from scratch, once per iteration, on
// the given number of build threads.
void BM_NavMeshBuild_City800(benchmark::State& state) {
  sc::StreetGridLayout layout;
  layout.size = 800.0f;
  // Prepared once outside the loop; the mesh is created inside it, so its construction and
  // destruction are timed along with the build.
  sc::NavMeshBuildInput input = sc::MakeStreetGridInput(layout);
  input.settings.buildThreads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    sc::NavMesh mesh;
    benchmark::DoNotOptimize(mesh.Build(input));
    state.counters["polys"] = mesh.PolygonCount();
    state.counters["tiles"] = mesh.TileCount();
  }
}
// The arguments are thread counts, read through range(0). Real time is used because the default
// CPU time covers the main thread only and would miss work done on the others.
BENCHMARK(BM_NavMeshBuild_City800)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
