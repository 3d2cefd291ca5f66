// The chase placement the vehicle cameras share: behind a target by `distance` metres and
// `height` metres above it, swinging round after a wanted yaw and easing its height, looking
// at a point `lookHeight` above the target. The rig keeps its own smoothed state.
#pragma once

#include "engine/core/core.h"

namespace sc::pkg {

struct ChaseRig {
  float distance = 6;    // m
  float height = 2;      // m
  float lookHeight = 1;  // m
  float rotationDamping = 3;
  float heightDamping = 2;

  // Places `camera` for this frame (dt seconds); `snap` jumps straight to the wanted pose.
  void Place(SceneObject& camera, const SceneObject& target, float wantedYaw, float dt, bool snap);

 private:
  float yaw_ = 0;
  float height_ = 0;
};

}  // namespace sc::pkg
