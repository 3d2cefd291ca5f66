// Registration of the arena deathmatch: the match manager, clock, scoreboard, gun sets and
// menu panel, and the arena's fighters, guns and bots.
#pragma once

namespace sc {
class Registry;
}

namespace sc::game {

void RegisterArenaTypes(sc::Registry& registry);

}  // namespace sc::game
