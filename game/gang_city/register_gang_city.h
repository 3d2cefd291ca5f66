// Registration of the gang city's components.
#pragma once

namespace sc {
class Registry;
}

namespace sc::game {

void RegisterGangCityTypes(sc::Registry& registry);

}  // namespace sc::game
