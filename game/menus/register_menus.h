// Registration of the hub menu's components: the main menu, its companions, the daily-reward
// panel and the robot selection.
#pragma once

namespace sc {
class Registry;
}

namespace sc::game {

void RegisterMenusTypes(sc::Registry& registry);

}  // namespace sc::game
