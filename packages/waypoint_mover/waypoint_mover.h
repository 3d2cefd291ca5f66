// The waypoint-mover package: a path of waypoint objects and a mover that walks an object
// along one at a constant speed, facing where it goes. Without a path (or with fewer than two
// waypoints) the mover holds still; at the last waypoint it stops, or starts again with `loop`.
#pragma once

#include <vector>

#include "engine/core/core.h"

namespace sc::pkg {

class PathManager : public Component {
  SC_COMPONENT(PathManager, Component)
 public:
  std::vector<Ref<SceneObject>> waypoints;

  // World position of waypoint `i`; the path's own position when it has none there.
  Vec3 WaypointPosition(int i) const;
  int Count() const { return static_cast<int>(waypoints.size()); }

  static void Describe(TypeBuilder<PathManager>& t) { SC_FIELD(t, waypoints); }
};

class SplineMove : public Component {
  SC_COMPONENT(SplineMove, Component)
 public:
  Ref<PathManager> pathContainer;
  float speed = 5;  // m/s, >= 0
  bool loop = false;
  int currentPoint = 0;  // the waypoint being walked to

  // Follows `path` from its first waypoint.
  void SetPath(PathManager* path);
  void Update() override;

  static void Describe(TypeBuilder<SplineMove>& t) {
    SC_FIELD(t, pathContainer);
    SC_FIELD(t, speed);
    SC_FIELD(t, loop);
    SC_FIELD(t, currentPoint);
  }
};

void RegisterWaypointMover(Registry& registry);

}  // namespace sc::pkg
