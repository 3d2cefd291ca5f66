// Registration of the robot city's components: the minimap, GPS route and map line, and the
// play scene's speedometer.
#pragma once

namespace sc {
class Registry;
}

namespace sc::game {

void RegisterRobotCityTypes(sc::Registry& registry);

}  // namespace sc::game
