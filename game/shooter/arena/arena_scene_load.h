// Scene loads the arena's buttons ask for. A button may be pressed between frames, where the
// scene manager switches scenes at once, and the switch would destroy the button while its
// click is still running; so the load is asked for from the next frame, which the scene
// manager finishes at that frame's end. The wait counts frames, not game time, so it also
// ends under a frozen result screen.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

// Run it as a routine of a component that stays until the load (the load ends it).
sc::Routine LoadBuildIndexNextFrame(sc::World& world, int buildIndex);

}  // namespace sc::game
