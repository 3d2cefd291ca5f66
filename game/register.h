// Adds every game component type (and the packages' stand-ins) to a registry.
#pragma once

namespace sc {
class Registry;
}

namespace game {
void RegisterGameTypes(sc::Registry& registry);
}
