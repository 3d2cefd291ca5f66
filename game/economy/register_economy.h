#pragma once

namespace sc {
class Registry;
}

namespace sc::game {

// The economy's components: wallets, achievements, the reward store, pickups and counters.
void RegisterEconomyTypes(sc::Registry& registry);

}  // namespace sc::game
