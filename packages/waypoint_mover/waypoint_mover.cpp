/*
 * Walks an object along a path's waypoints, with currentPoint as the only progress kept between
 * frames. SetPath puts the object on waypoint 0, so the next Update with a positive frame time
 * finds it reached and moves on to waypoint 1.
 */
#include "packages/waypoint_mover/waypoint_mover.h"

#include "engine/core/type_info.h"

namespace sc::pkg {

Vec3 PathManager::WaypointPosition(int i) const {
  if (i < 0 || i >= Count() || !waypoints[static_cast<size_t>(i)]) return Object().Position();
  return waypoints[static_cast<size_t>(i)]->Position();
}

void SplineMove::SetPath(PathManager* path) {
  pathContainer = path;
  currentPoint = 0;
  if (path && path->Count() > 0) Object().SetPosition(path->WaypointPosition(0));
}

void SplineMove::Update() {
  const PathManager* path = pathContainer.Get();
  if (!path || path->Count() < 2 || currentPoint >= path->Count()) return;
  const Vec3 to = path->WaypointPosition(currentPoint);
  const Vec3 at = Object().Position();
  const Vec3 next = MoveTowards(at, to, speed * GetWorld().Time().DeltaTime());
  // On the waypoint itself there is no direction to face, so the old heading stays.
  if ((to - at).LengthSquared() > 0) Object().SetForward(to - at);
  Object().SetPosition(next);
  if ((to - next).LengthSquared() > 1e-6f) return;
  ++currentPoint;
  // Without loop the index stays at Count(), which makes later updates return early.
  if (currentPoint >= path->Count() && loop) currentPoint = 0;
}

void RegisterWaypointMover(Registry& registry) {
  registry.Add<PathManager>();
  registry.Add<SplineMove>();
}

}  // namespace sc::pkg
