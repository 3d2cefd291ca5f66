// Gathering the navigation build input from a World's scene: every active object with a
// NavArea contributes the colliders on itself and on descendants that have no NavArea of
// their own (the nearest NavArea up the hierarchy decides a collider's kind). Disabled and
// trigger colliders are skipped.
#pragma once

#include "engine/nav/nav_build_input.h"

namespace sc {

class World;

// Appends to `out` (its settings are left alone).
void CollectNavInput(const World& world, NavMeshBuildInput& out);

}  // namespace sc
