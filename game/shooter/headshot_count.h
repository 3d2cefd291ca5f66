// One headshot counts once on each match manager that exists: the shooter's and the gang
// city's twin. Every place that registers a headshot counts it here, and the headshot sound
// only plays.
#pragma once

namespace sc::game {

void CountHeadshotOnEachManager();

}  // namespace sc::game
