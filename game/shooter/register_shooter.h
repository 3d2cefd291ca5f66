// Registration of the shooter matches' component types.
#pragma once

namespace sc {
class Registry;
}

namespace sc::game {

void RegisterShooterTypes(sc::Registry& registry);

}  // namespace sc::game
