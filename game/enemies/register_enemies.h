// The enemies subsystem's types: the damage receiver, the robot-city enemies and their bars.
#pragma once

#include "engine/core/type_info.h"

namespace sc::game {

void RegisterEnemiesTypes(sc::Registry& registry);

}  // namespace sc::game
