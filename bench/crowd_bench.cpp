// 48 agents steering round each other on a 300 m street grid: one frame of the navigation
// service's crowd (agents as scene objects, their transforms written back) against a raw
// Detour crowd with the same agents, parameters, mesh and targets, in the same run. Each
// agent that comes within 2 m of its target takes the next one from a fixed-seed list.
#include <benchmark/benchmark.h>

#include <vector>

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/core.h"
#include "engine/core/random.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_service.h"
#include "engine/nav/street_grid.h"

namespace {

constexpr int kAgents = 48;
constexpr int kTargets = 256;
constexpr float kArrived = 2.0f;  // metres
constexpr float kDt = 1.0f / 60.0f;

struct CrowdCity {
  sc::StreetGridLayout layout;
  std::vector<sc::Vec3> starts, targets;
  // Starts and targets come from one generator in sequence, so changing the number of starts or
  // the order of the loops changes the targets as well.
  CrowdCity() {
    layout.size = 300.0f;
    sc::Random random(77);
    for (int i = 0; i < kAgents; ++i) starts.push_back(sc::RandomStreetPoint(layout, random));
    for (int i = 0; i < kTargets; ++i) targets.push_back(sc::RandomStreetPoint(layout, random));
  }
};

// Built on first use and then shared, so both benchmarks get identical starts and targets.
const CrowdCity& City() {
  static CrowdCity city;
  return city;
}

void BM_Crowd_Update_48(benchmark::State& state) {
  const CrowdCity& city = City();
  sc::World world;
  sc::NavigationService& nav = sc::InstallNavigation(world);
  nav.Mesh().Build(sc::MakeStreetGridInput(city.layout));
  std::vector<sc::NavMeshAgent*> agents;
  for (int i = 0; i < kAgents; ++i) {
    sc::SceneObject& o = world.CreateObject("agent");
    o.SetPosition(city.starts[i]);
    auto* a = o.AddComponent<sc::NavMeshAgent>();
    a->avoidOthers = true;
    a->SetDestination(city.targets[i]);
    agents.push_back(a);
  }
  // Targets 0 to 47 were handed out during set-up, so the next is 48. After 255 the index wraps to
  // 0, which keeps it in range however long the benchmark runs.
  int next = kAgents;
  for (auto _ : state) {
    world.Step(kDt);
    for (sc::NavMeshAgent* a : agents) {
      if (a->RemainingDistance() < kArrived) {
        a->SetDestination(city.targets[next]);
        next = (next + 1) % kTargets;
      }
    }
  }
  // Shows how many agents were active in the crowd at the end, as a check that the timed work
  // really covered them.
  state.counters["in_crowd"] = nav.Crowd().ActiveCount();
}
BENCHMARK(BM_Crowd_Update_48)->Unit(benchmark::kMicrosecond);

// The braces zero the fields not set here, so obstacleAvoidanceType is 0 and selects the parameter
// set that the raw benchmark adjusts. With a radius of 0.5 the query range is 6 m and the path
// optimization range 15 m.
dtCrowdAgentParams SameParams() {
  dtCrowdAgentParams p{};
  p.radius = 0.5f;
  p.height = 2.0f;
  p.maxSpeed = 3.5f;
  p.maxAcceleration = 8.0f;
  p.collisionQueryRange = p.radius * 12;
  p.pathOptimizationRange = p.radius * 30;
  p.separationWeight = 2;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  return p;
}

// Detour wants a polygon and a point on it, so the target is first moved to the nearest polygon
// within the search extents. If there is none, ref stays 0 and the agent's current target is left
// alone.
bool RequestMove(dtCrowd& crowd, int index, sc::Vec3 target) {
  const float p[3] = {target.x, target.y, target.z};
  const sc::Vec3 e = sc::NavMesh::kPathSearchExtents;
  const float extents[3] = {e.x, e.y, e.z};
  float nearest[3];
  dtPolyRef ref = 0;
  crowd.getNavMeshQuery()->findNearestPoly(p, extents, crowd.getFilter(0), &ref, nearest);
  return ref != 0 && crowd.requestMoveTarget(index, ref, nearest);
}

// Adds the straight legs from the agent through its known corners: from (0,0,0) by (3,0,0) to
// (3,0,4) gives 3 + 4 = 7. Detour keeps only the next few corners, so a long path is measured in
// part. With no corners the result is 0, which the loop below counts as arrived.
float Remaining(const dtCrowdAgent& a) {
  float total = 0;
  const float* from = a.npos;
  for (int i = 0; i < a.ncorners; ++i) {
    const float* c = &a.cornerVerts[i * 3];
    total += sc::Distance(sc::Vec3{from[0], from[1], from[2]}, sc::Vec3{c[0], c[1], c[2]});
    from = c;
  }
  return total;
}

void BM_Crowd_Update_48_Raw(benchmark::State& state) {
  const CrowdCity& city = City();
  sc::NavMesh mesh;
  mesh.Build(sc::MakeStreetGridInput(city.layout));
  dtCrowd* crowd = dtAllocCrowd();
  crowd->init(sc::NavCrowd::kMaxAgents, sc::NavCrowd::kMaxAgentRadius,
              const_cast<dtNavMesh*>(mesh.DetourMesh()));
  // Starts from the crowd's own set 0, so the fields not changed here keep Detour's defaults. The
  // edited copy has no effect until it is set back.
  dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
  avoid.velBias = 0.5f;
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 1;
  crowd->setObstacleAvoidanceParams(0, &avoid);
  const dtCrowdAgentParams params = SameParams();
  std::vector<int> ids;
  for (int i = 0; i < kAgents; ++i) {
    const float p[3] = {city.starts[i].x, city.starts[i].y, city.starts[i].z};
    float nearest[3];
    dtPolyRef ref = 0;
    // An agent needs a place on the mesh, so the start point is moved to the nearest polygon
    // first.
    crowd->getNavMeshQuery()->findNearestPoly(p, crowd->getQueryHalfExtents(), crowd->getFilter(0),
                                              &ref, nearest);
    int id = crowd->addAgent(nearest, &params);
    RequestMove(*crowd, id, city.targets[i]);
    ids.push_back(id);
  }
  int next = kAgents;
  for (auto _ : state) {
    // The null argument means no debug information is collected, which would add to the measured
    // time.
    crowd->update(kDt, nullptr);
    for (int id : ids) {
      if (Remaining(*crowd->getAgent(id)) < kArrived) {
        RequestMove(*crowd, id, city.targets[next]);
        next = (next + 1) % kTargets;
      }
    }
  }
  // The crowd refers to the mesh's data, so it is freed while mesh is still alive.
  dtFreeCrowd(crowd);
}
BENCHMARK(BM_Crowd_Update_48_Raw)->Unit(benchmark::kMicrosecond);

}  // namespace
