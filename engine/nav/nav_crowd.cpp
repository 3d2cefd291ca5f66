/*
 * Wraps a Detour crowd so the rest of the engine handles agents by plain index and Vec3. Init must
 * succeed on a built mesh before agents can be added; until then the calls do nothing or return
 * -1, false or zero. Indexed calls pass through Valid first, so a stale or negative index is
 * harmless unless its slot has been given to another agent. Points from callers are snapped to a
 * polygon before Detour sees them, and Update then moves the agents whose state the getters read.
 */
#include "engine/nav/nav_crowd.h"

#include <cmath>

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/nav/nav_mesh.h"

namespace sc {

namespace {

// Radius and height fall back to 0.5 and 2.0 when not positive, while negative speeds become 0.
// The ranges scale with the radius: 0.5 gives 6 m for neighbours and 15 m for shortcuts.
dtCrowdAgentParams ToDetour(const NavCrowdAgentParams& p) {
  dtCrowdAgentParams d{};
  d.radius = p.radius > 0 ? p.radius : 0.5f;
  d.height = p.height > 0 ? p.height : 2.0f;
  d.maxSpeed = p.maxSpeed > 0 ? p.maxSpeed : 0;
  d.maxAcceleration = p.maxAcceleration > 0 ? p.maxAcceleration : 0;
  // Detour's own sample ranges: neighbours within 12 radii, shortcuts within 30.
  d.collisionQueryRange = d.radius * 12;
  d.pathOptimizationRange = d.radius * 30;
  d.separationWeight = 2;
  d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  // Slot 0 is the avoidance set that Init tunes, so the two must stay in step.
  d.obstacleAvoidanceType = 0;
  d.queryFilterType = 0;
  return d;
}

float Distance(const float* a, const float* b) {
  float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

void NavCrowd::Deleter::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

NavCrowd::NavCrowd() : crowd_(dtAllocCrowd()) {}
NavCrowd::~NavCrowd() = default;

bool NavCrowd::Init(const NavMesh& mesh) {
  // Cleared first, so a failed Init leaves the crowd unusable instead of half bound to an earlier
  // mesh.
  ready_ = false;
  if (!mesh.IsBuilt()) return false;
  // The crowd only reads the mesh; Detour's signature asks for a mutable one.
  auto* detour = const_cast<dtNavMesh*>(mesh.DetourMesh());
  if (!crowd_->init(kMaxAgents, kMaxAgentRadius, detour)) return false;
  // Medium quality of Detour's adaptive sampling: good avoidance at a fraction of the cost.
  dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
  avoid.velBias = 0.5f;
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 1;
  crowd_->setObstacleAvoidanceParams(0, &avoid);
  ready_ = true;
  return true;
}

// Swaps in a fresh, uninitialised crowd, so indices handed out earlier mean nothing and Init has
// to run again.
void NavCrowd::Clear() {
  crowd_.reset(dtAllocCrowd());
  ready_ = false;
}

bool NavCrowd::Valid(int index) const {
  // The order matters: the agent slots exist only after Init, and getAgent may be called only with
  // an index in range.
  return ready_ && index >= 0 && index < kMaxAgents && crowd_->getAgent(index)->active;
}

int NavCrowd::AddAgent(Vec3 position, const NavCrowdAgentParams& params) {
  if (!ready_) return -1;
  const float p[3] = {position.x, position.y, position.z};
  float nearest[3];
  dtPolyRef ref = 0;
  const dtNavMeshQuery* query = crowd_->getNavMeshQuery();
  query->findNearestPoly(p, crowd_->getQueryHalfExtents(), crowd_->getFilter(0), &ref, nearest);
  // The query can succeed without finding a polygon, so the zero reference is the test for "no
  // mesh here".
  if (ref == 0) return -1;
  dtCrowdAgentParams d = ToDetour(params);
  return crowd_->addAgent(nearest, &d);
}

void NavCrowd::RemoveAgent(int index) {
  if (Valid(index)) crowd_->removeAgent(index);
}

void NavCrowd::SetParams(int index, const NavCrowdAgentParams& params) {
  if (!Valid(index)) return;
  dtCrowdAgentParams d = ToDetour(params);
  crowd_->updateAgentParameters(index, &d);
}

bool NavCrowd::RequestMove(int index, Vec3 target) {
  if (!Valid(index)) return false;
  const float p[3] = {target.x, target.y, target.z};
  const float extents[3] = {NavMesh::kPathSearchExtents.x, NavMesh::kPathSearchExtents.y,
                            NavMesh::kPathSearchExtents.z};
  float nearest[3];
  dtPolyRef ref = 0;
  crowd_->getNavMeshQuery()->findNearestPoly(p, extents, crowd_->getFilter(0), &ref, nearest);
  // Returning before the request is what keeps the old target when the new one has no mesh near
  // it.
  if (ref == 0) return false;
  return crowd_->requestMoveTarget(index, ref, nearest);
}

void NavCrowd::ResetMove(int index) {
  if (Valid(index)) crowd_->resetMoveTarget(index);
}

void NavCrowd::Update(float dt) {
  if (ready_ && dt > 0) crowd_->update(dt, nullptr);
}

Vec3 NavCrowd::Position(int index) const {
  if (!Valid(index)) return {};
  const float* p = crowd_->getAgent(index)->npos;
  return {p[0], p[1], p[2]};
}

Vec3 NavCrowd::Velocity(int index) const {
  if (!Valid(index)) return {};
  const float* v = crowd_->getAgent(index)->vel;
  return {v[0], v[1], v[2]};
}

// Adds up the legs from the agent through its known corners. If the last corner is not the path's
// end, the straight line to the target is added: legs of 3 m and 4 m with the target 5 m further
// on give 12 m. With no corners it is just the straight line.
float NavCrowd::RemainingDistance(int index) const {
  if (!Valid(index)) return 0;
  const dtCrowdAgent* a = crowd_->getAgent(index);
  if (a->targetState == DT_CROWDAGENT_TARGET_NONE) return 0;
  const float* from = a->npos;
  float total = 0;
  for (int i = 0; i < a->ncorners; ++i) {
    total += Distance(from, &a->cornerVerts[i * 3]);
    from = &a->cornerVerts[i * 3];
  }
  bool reachesEnd = a->ncorners > 0 && (a->cornerFlags[a->ncorners - 1] & DT_STRAIGHTPATH_END);
  if (!reachesEnd) total += Distance(from, a->targetPos);
  return total;
}

bool NavCrowd::IsPartial(int index) const { return Valid(index) && crowd_->getAgent(index)->partial; }

int NavCrowd::ActiveCount() const {
  if (!ready_) return 0;
  int count = 0;
  for (int i = 0; i < kMaxAgents; ++i) count += crowd_->getAgent(i)->active ? 1 : 0;
  return count;
}

}  // namespace sc
