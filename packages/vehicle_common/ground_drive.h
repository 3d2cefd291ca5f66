// Moving a ground vehicle (tank, bike) by a forward speed and a yaw rate: a live dynamic
// body gets the matching velocities (gravity keeps its vertical part), anything else moves
// its pose on flat ground.
#pragma once

#include "engine/core/core.h"
#include "engine/physics/rigid_body.h"

namespace sc::pkg {

// `speed` in m/s along the object's forward axis, `yawRateDeg` in degrees per second.
void DriveOnGround(SceneObject& self, RigidBody* body, float speed, float yawRateDeg, float dt);

}  // namespace sc::pkg
