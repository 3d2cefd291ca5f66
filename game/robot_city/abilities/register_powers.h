// The robot's powers: kung-fu, the octopus form, arm guns, pick-and-throw, the body helpers
// and the camera lock and orbit camera. Called from the robot city's registration.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

void RegisterRobotPowersTypes(sc::Registry& registry);

}  // namespace sc::game
